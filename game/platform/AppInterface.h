#pragma once

#include <string>

#include "game/platform/CallbackHolder.h"

namespace PlatformIF {
class AppFinishedCallback;
class ExpansionDownloadCallback;
}  // namespace PlatformIF

namespace android {

// Static calls into the Java bridge class "com/vantrel/brindo2/AppInterface", one per Java method.
// A method the Java side lacks makes a call do nothing and return a neutral result (false, "", null).
class AppInterface {
 public:
  static std::string getAppVersion();
  static std::string getExpansionFilePath();
  static std::string getExpansionFileName();
  static bool copyExpansionFile();
  static bool removeCopyExpansionFile(const std::string& path);
  // Stores both callbacks (even when the Java method is missing), then shows the copy-failed dialog.
  static void showExpansionFileCopyFailedDialog(PlatformIF::ExpansionDownloadCallback* download,
                                                PlatformIF::AppFinishedCallback* finished);

  static void requestPurchase(const std::string& productId);
  static void checkInventory(const std::string& productId);

  static bool checkNetwork();
  static bool checkLineApp();
  static void postImageToLine(const std::string& imagePath);
  static void postImageToLine(int layout, const std::string& path1, const std::string& path2,
                              const std::string& path3, const std::string& path4);
  static void postTextToLine(const std::string& text);
  static void showLineStamp();
  static bool checkTweetApp();
  static void postTweet(const std::string& text, const std::string& imagePath);
  static void postTweet(const std::string& text, int layout, const std::string& path1,
                        const std::string& path2, const std::string& path3, const std::string& path4);
  static void showTwitterPage();
  static void showFacebookPage();

  static void showAd();
  static void hideAd();
  static void moveAdLayoutUpper();
  static void showGameFeat();
  static void showGameFeatPopup();
  // Opens the exit offer popup; the callback is stored only when the Java method exists.
  static void showExitGameFeatPopup(PlatformIF::AppFinishedCallback* callback);
  static void showAdCrops();
  static void showTapjoy();
  static void showTapjoyDirectPlay(const std::string& eventName);
  static void updateTapjoyPoint();

  static bool existPlayData();
  // Hands length bytes to Java writePlayData; true only when Java answers true.
  static bool writePlayData(const char* bytes, int length);
  // A zero-terminated malloc'd copy of Java readPlayData's bytes ("" for zero bytes), or null when the
  // read failed (Java answered null or threw, or the method is missing); the caller frees it with free().
  static char* readPlayData();

  // Schedules one local notification; date is year, month 1-12, day, hour, minute, second in local time.
  static void addNotifyBoil(const int date[6], const std::string& message);
  static void clrNotifyBoil();

  static void finishSplash();
  static void showReviewPage();
  static void showVantrelApp();
  static void showLobiChat();
  static void getLobiRanking();
  static void sendLobiRanking(int score);
  static void showLobiRanking();
  static bool getLobiReady();
  // Opens the quit confirmation; the callback is stored only when the Java method exists.
  static void showFinishDialog(PlatformIF::AppFinishedCallback* callback);
  static void saveWallPaper(const std::string& fullPath);
  static void trackPageView(const std::string& screenName);
  static void trackButtonEvent(const std::string& label);

  // Deliver a quit answer once to the stored callback, clearing it first; nothing when none is stored.
  static void onAppFinished();
  static void onAppFinishedCancel();
  static void onClickHomeButton();
  // Forgets the stored quit-answer callback only when it is still owner.
  static void clearAppFinishedCallback(PlatformIF::AppFinishedCallback* owner);
  // Forgets the stored download callback only when it is still owner.
  static void clearExpansionDownloadCallback(PlatformIF::ExpansionDownloadCallback* owner);

  // Runs the Java side's queued answers on the calling (engine) thread; returns how many ran,
  // 0 when the Java side is unreachable.
  static int drainAnswers();

 private:
  static PlatformIF::CallbackHolder<PlatformIF::AppFinishedCallback> sAppFinishedCallback;
  // Stored by the copy-failed dialog; no answer delivers it.
  static PlatformIF::CallbackHolder<PlatformIF::ExpansionDownloadCallback> sExpansionDownloadCallback;
};

}  // namespace android
