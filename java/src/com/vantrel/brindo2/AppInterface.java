package com.vantrel.brindo2;

/**
 * The bridge the native game library calls: one static method per service, each delegating to the
 * installed {@link Services}, and the natives through which answers go back to the library.
 */
public final class AppInterface {
  private static volatile Services services;
  private static final AnswerQueue answers = new AnswerQueue();

  private AppInterface() {}

  /** Installs the services behind the bridge; null goes back to the desktop services. */
  public static void setServices(Services s) {
    services = s;
  }

  public static Services services() {
    Services s = services;
    if (s == null) {
      synchronized (AppInterface.class) {
        if (services == null) services = new DesktopServices();
        s = services;
      }
    }
    return s;
  }

  /** Queues an answer for the engine thread. */
  public static void post(Runnable answer) {
    answers.post(answer);
  }

  public static AnswerQueue answers() {
    return answers;
  }

  /** Called on the engine thread: runs the queued answers and returns how many ran. */
  public static int drainAnswers() {
    return answers.drain();
  }

  public static String getAppVersion() { return services().getAppVersion(); }
  public static String getExpansionFilePath() { return services().getExpansionFilePath(); }
  public static String getExpansionFileName() { return services().getExpansionFileName(); }
  public static boolean copyExpansionFile() { return services().copyExpansionFile(); }
  public static boolean removeCopyExpansionFile(String path) { return services().removeCopyExpansionFile(path); }
  public static void showExpansionFileCopyFailedDialog() { services().showExpansionFileCopyFailedDialog(); }

  public static void requestPurchase(String productId) { services().requestPurchase(productId); }
  public static void checkInventory(String productId) { services().checkInventory(productId); }

  public static boolean checkNetwork() { return services().checkNetwork(); }
  public static boolean checkLineApp() { return services().checkLineApp(); }
  public static void postImageToLine(String imagePath) { services().postImageToLine(imagePath); }

  public static void postImageToLine(int layout, String path1, String path2, String path3, String path4) {
    services().postImageToLine(layout, path1, path2, path3, path4);
  }

  public static void postTextToLine(String text) { services().postTextToLine(text); }
  public static void showLineStamp() { services().showLineStamp(); }
  public static boolean checkTweetApp() { return services().checkTweetApp(); }
  public static void postTweet(String text, String imagePath) { services().postTweet(text, imagePath); }

  public static void postTweet(String text, int layout, String path1, String path2, String path3, String path4) {
    services().postTweet(text, layout, path1, path2, path3, path4);
  }

  public static void showTwitterPage() { services().showTwitterPage(); }
  public static void showFacebookPage() { services().showFacebookPage(); }

  public static void showAd() { services().showAd(); }
  public static void hideAd() { services().hideAd(); }
  public static void moveAdLayoutUpper() { services().moveAdLayoutUpper(); }
  public static void showGameFeat() { services().showGameFeat(); }
  public static void showGameFeatPopup() { services().showGameFeatPopup(); }
  public static void showExitGameFeatPopup() { services().showExitGameFeatPopup(); }
  public static void showAdCrops() { services().showAdCrops(); }
  public static void showTapjoy() { services().showTapjoy(); }
  public static void showTapjoyDirectPlay(String eventName) { services().showTapjoyDirectPlay(eventName); }
  public static void updateTapjoyPoint() { services().updateTapjoyPoint(); }

  public static boolean existPlayData() { return services().existPlayData(); }
  public static boolean writePlayData(byte[] data) { return services().writePlayData(data); }
  public static byte[] readPlayData() { return services().readPlayData(); }

  public static void addNotifyBoil(int[] date, String message) { services().addNotifyBoil(date, message); }
  public static void clrNotifyBoil() { services().clrNotifyBoil(); }

  public static void finishSplash() { services().finishSplash(); }
  public static void showReviewPage() { services().showReviewPage(); }
  public static void showVantrelApp() { services().showVantrelApp(); }
  public static void showLobiChat() { services().showLobiChat(); }
  public static void getLobiRanking() { services().getLobiRanking(); }
  public static void sendLobiRanking(int score) { services().sendLobiRanking(score); }
  public static void showLobiRanking() { services().showLobiRanking(); }
  public static boolean getLobiReady() { return services().getLobiReady(); }
  public static void showFinishDialog() { services().showFinishDialog(); }
  public static void saveWallPaper(String fullPath) { services().saveWallPaper(fullPath); }

  public static void trackPageView(String screenName) { services().trackPageView(screenName); }
  public static void trackButtonEvent(String label) { services().trackButtonEvent(label); }

  // Answers into the library; call them on the engine thread only (through the answer queue).
  public static native void onPurchaseFinished(String productId, int result);
  public static native void onInventoryFinished(String productId, int owned);
  public static native void onTweetFinised(int result);
  public static native void onLineFinised(int result);
  public static native void onAppFinished();
  public static native void onAppFinishedCancel();
  public static native void onClickHomeButton();
  public static native void tapjoyFinised();
  public static native void onTapjoyFinised(int points);
  public static native void onResultRanking(int position, int self, String name, String score, String rank,
      String iconUrl);
  public static native void onResultFinished(int result);
  public static native void onFinishedWallPaperSave(int result);
}
