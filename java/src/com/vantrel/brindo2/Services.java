package com.vantrel.brindo2;

/**
 * What the application offers behind the bridge. Methods that promise an answer post it through
 * {@link AppInterface#post}, so that it reaches the game on the engine thread.
 */
public interface Services {
  String getAppVersion();
  String getExpansionFilePath();
  String getExpansionFileName();
  boolean copyExpansionFile();
  boolean removeCopyExpansionFile(String path);
  void showExpansionFileCopyFailedDialog();

  void requestPurchase(String productId);
  void checkInventory(String productId);

  boolean checkNetwork();
  boolean checkLineApp();
  void postImageToLine(String imagePath);
  void postImageToLine(int layout, String path1, String path2, String path3, String path4);
  void postTextToLine(String text);
  void showLineStamp();
  boolean checkTweetApp();
  void postTweet(String text, String imagePath);
  void postTweet(String text, int layout, String path1, String path2, String path3, String path4);
  void showTwitterPage();
  void showFacebookPage();

  void showAd();
  void hideAd();
  void moveAdLayoutUpper();
  void showGameFeat();
  void showGameFeatPopup();
  void showExitGameFeatPopup();
  void showAdCrops();
  void showTapjoy();
  void showTapjoyDirectPlay(String eventName);
  void updateTapjoyPoint();

  boolean existPlayData();
  boolean writePlayData(byte[] data);
  byte[] readPlayData();

  void addNotifyBoil(int[] date, String message);
  void clrNotifyBoil();

  void finishSplash();
  void showReviewPage();
  void showVantrelApp();
  void showLobiChat();
  void getLobiRanking();
  void sendLobiRanking(int score);
  void showLobiRanking();
  boolean getLobiReady();
  void showFinishDialog();
  void saveWallPaper(String fullPath);

  void trackPageView(String screenName);
  void trackButtonEvent(String label);

  void createAdView(String apiKey, String spotId, float width, float height, float x, float y);
  void setAdPosition(float x, float y);
}
