#pragma once

#include <string>

#include "game/platform/CallbackHolder.h"

namespace PlatformIF {

class LineCallback;
class TweetCallback;

// Network checks and posting to LINE and Twitter.
class SnsIF {
 public:
  static bool checkNetwork();
  static bool checkLineApp();
  static bool checkTweetApp();

  // Store the callback, then post; the end comes through onLineFinised.
  static void postImageToLine(LineCallback* callback, const std::string& imagePath);
  static void postImageToLine(LineCallback* callback, int layout, const std::string& path1,
                              const std::string& path2, const std::string& path3, const std::string& path4);
  static void postTextToLine(const std::string& text);
  static void showLineStamp();
  static void showTwitterPage();
  static void showFacebookPage();
  // Store the callback, then post; the end comes through onTweetFinised.
  static void postTweet(TweetCallback* callback, const std::string& text, const std::string& imagePath);
  static void postTweet(TweetCallback* callback, const std::string& text, int layout,
                        const std::string& path1, const std::string& path2, const std::string& path3,
                        const std::string& path4);

  // Deliver once to the matching holder (cleared before the call); dropped when none is stored.
  static void onLineFinised(bool success);
  static void onTweetFinised(bool success);
  // Forget the stored callback only when it is still owner.
  static void clearLineCallback(LineCallback* owner);
  static void clearTweetCallback(TweetCallback* owner);

 private:
  static CallbackHolder<LineCallback> sLineCallback;
  static CallbackHolder<TweetCallback> sTweetCallback;
};

}  // namespace PlatformIF
