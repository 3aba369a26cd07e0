/*
 * Forwards network checks, page openings and social posts to the Java side. Posts that report back
 * park their callback in one of two static holders, one for LINE and one for Twitter, so a pending
 * post on one channel does not disturb the other. The result later goes through the matching
 * holder, and an owner that goes away first withdraws itself with the matching clear call.
 */
#include "game/platform/SnsIF.h"

#include "game/platform/AppInterface.h"
#include "game/platform/LineCallback.h"
#include "game/platform/TweetCallback.h"

namespace PlatformIF {

// One slot per channel: a second image post to LINE takes the slot from a pending one.
CallbackHolder<LineCallback> SnsIF::sLineCallback;
CallbackHolder<TweetCallback> SnsIF::sTweetCallback;

bool SnsIF::checkNetwork() {
  return android::AppInterface::checkNetwork();
}
bool SnsIF::checkLineApp() {
  return android::AppInterface::checkLineApp();
}
bool SnsIF::checkTweetApp() {
  return android::AppInterface::checkTweetApp();
}

void SnsIF::postImageToLine(LineCallback* callback, const std::string& imagePath) {
  // The store comes first so that a result arriving during the Java call finds its receiver.
  sLineCallback.store(callback);
  android::AppInterface::postImageToLine(imagePath);
}

void SnsIF::postImageToLine(LineCallback* callback, int layout, const std::string& path1,
                            const std::string& path2, const std::string& path3, const std::string& path4) {
  sLineCallback.store(callback);
  android::AppInterface::postImageToLine(layout, path1, path2, path3, path4);
}

void SnsIF::postTextToLine(const std::string& text) {
  // Takes no callback and leaves the holder alone, so a pending image post keeps its receiver.
  android::AppInterface::postTextToLine(text);
}
void SnsIF::showLineStamp() {
  android::AppInterface::showLineStamp();
}
void SnsIF::showTwitterPage() {
  android::AppInterface::showTwitterPage();
}
void SnsIF::showFacebookPage() {
  android::AppInterface::showFacebookPage();
}

void SnsIF::postTweet(TweetCallback* callback, const std::string& text, const std::string& imagePath) {
  sTweetCallback.store(callback);
  android::AppInterface::postTweet(text, imagePath);
}

void SnsIF::postTweet(TweetCallback* callback, const std::string& text, int layout, const std::string& path1,
                      const std::string& path2, const std::string& path3, const std::string& path4) {
  sTweetCallback.store(callback);
  android::AppInterface::postTweet(text, layout, path1, path2, path3, path4);
}

void SnsIF::onLineFinised(bool success) {
  sLineCallback.deliver(&LineCallback::onLineFinised, success);
}

void SnsIF::onTweetFinised(bool success) {
  sTweetCallback.deliver(&TweetCallback::onTweetFinised, success);
}

void SnsIF::clearLineCallback(LineCallback* owner) {
  sLineCallback.clearIf(owner);
}

void SnsIF::clearTweetCallback(TweetCallback* owner) {
  sTweetCallback.clearIf(owner);
}

}  // namespace PlatformIF
