package com.vantrel.brindo2;

import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The application's services on a Linux desktop, composed of one object per service. Everything lives
 * under one data directory (by default the XDG data home's "brindo2"); every answer is queued for the
 * engine thread.
 */
public class DesktopServices implements Services {
  private final Path dataDir;
  private final SaveStorage save;
  private final ExpansionArchive expansion;
  private final Store store;
  private final Outbox outbox;
  private final OfferWall offerWall;
  private final Notifications notifications;
  private final Ranking ranking;
  private final Analytics analytics;
  private final Network network;
  private final Dialogs dialogs;

  public DesktopServices() {
    this(defaultDataDir());
  }

  public DesktopServices(String dataDir) {
    this(Paths.get(dataDir));
  }

  public DesktopServices(Path dataDir) {
    this.dataDir = dataDir.toAbsolutePath();
    Settings settings = new Settings(this.dataDir.resolve("settings.properties"));
    this.save = new SaveStorage(this.dataDir);
    this.expansion = new ExpansionArchive(this.dataDir, settings);
    this.store = new Store(this.dataDir, settings);
    this.outbox = new Outbox(this.dataDir);
    this.offerWall = new OfferWall(this.dataDir, settings);
    this.notifications = new Notifications(this.dataDir);
    this.ranking = new Ranking(this.dataDir, settings);
    this.analytics = new Analytics(this.dataDir);
    this.network = new Network(settings);
    this.dialogs = new Dialogs(settings);
  }

  /** The system property "brindo2.dataDir", else $XDG_DATA_HOME/brindo2, else ~/.local/share/brindo2. */
  public static Path defaultDataDir() {
    String explicit = System.getProperty("brindo2.dataDir");
    if (explicit != null && !explicit.isEmpty()) return Paths.get(explicit);
    String xdg = System.getenv("XDG_DATA_HOME");
    if (xdg != null && xdg.startsWith("/")) return Paths.get(xdg, "brindo2");
    return Paths.get(System.getProperty("user.home"), ".local", "share", "brindo2");
  }

  public Path dataDir() {
    return dataDir;
  }

  // Save file.

  @Override
  public boolean existPlayData() {
    return save.exists();
  }

  @Override
  public boolean writePlayData(byte[] data) {
    return save.write(data);
  }

  @Override
  public byte[] readPlayData() {
    return save.read();
  }

  // Application information and the expansion archive.

  @Override
  public String getAppVersion() {
    return BuildInfo.VERSION;
  }

  @Override
  public String getExpansionFileName() {
    return expansion.fileName();
  }

  @Override
  public String getExpansionFilePath() {
    return expansion.filePath();
  }

  @Override
  public boolean copyExpansionFile() {
    return expansion.copy();
  }

  @Override
  public boolean removeCopyExpansionFile(String path) {
    return expansion.remove(path);
  }

  @Override
  public void showExpansionFileCopyFailedDialog() {
    dialogs.show("the expansion archive could not be copied");
  }

  // Store.

  @Override
  public void requestPurchase(String productId) {
    store.requestPurchase(productId);
  }

  @Override
  public void checkInventory(String productId) {
    store.checkInventory(productId);
  }

  // Network and posting.

  @Override
  public boolean checkNetwork() {
    return network.isUp();
  }

  @Override
  public boolean checkLineApp() {
    return true;
  }

  @Override
  public boolean checkTweetApp() {
    return true;
  }

  @Override
  public void postImageToLine(String imagePath) {
    outbox.postImageToLine(imagePath);
  }

  @Override
  public void postImageToLine(int layout, String path1, String path2, String path3, String path4) {
    outbox.postImageToLine(layout, path1, path2, path3, path4);
  }

  @Override
  public void postTextToLine(String text) {
    outbox.postTextToLine(text);
  }

  @Override
  public void postTweet(String text, String imagePath) {
    outbox.postTweet(text, imagePath);
  }

  @Override
  public void postTweet(String text, int layout, String path1, String path2, String path3, String path4) {
    outbox.postTweet(text, layout, path1, path2, path3, path4);
  }

  @Override
  public void saveWallPaper(String fullPath) {
    outbox.saveWallPaper(fullPath);
  }

  @Override
  public void showLineStamp() {
    DataFiles.log("open: LINE stickers");
  }

  @Override
  public void showTwitterPage() {
    DataFiles.log("open: Twitter page");
  }

  @Override
  public void showFacebookPage() {
    DataFiles.log("open: Facebook page");
  }

  @Override
  public void showReviewPage() {
    DataFiles.log("open: review page");
  }

  @Override
  public void showVantrelApp() {
    DataFiles.log("open: app catalogue");
  }

  // Ads and the offer wall.

  @Override
  public void showAd() {
    DataFiles.log("banner: shown");
  }

  @Override
  public void hideAd() {
    DataFiles.log("banner: hidden");
  }

  @Override
  public void moveAdLayoutUpper() {
    DataFiles.log("banner: moved up");
  }

  @Override
  public void showGameFeat() {
    DataFiles.log("ad wall: GameFeat");
  }

  @Override
  public void showGameFeatPopup() {
    DataFiles.log("ad wall: GameFeat popup");
  }

  @Override
  public void showExitGameFeatPopup() {
    dialogs.show("exit offer");
  }

  @Override
  public void showAdCrops() {
    DataFiles.log("ad wall: AdCrops");
  }

  @Override
  public void showTapjoy() {
    offerWall.show("shown");
  }

  @Override
  public void showTapjoyDirectPlay(String eventName) {
    offerWall.show("direct play " + eventName);
  }

  @Override
  public void updateTapjoyPoint() {
    offerWall.updatePoints();
  }

  @Override
  public void createAdView(String apiKey, String spotId, float width, float height, float x, float y) {
    DataFiles.log(String.format("nend banner: spot %s, %.1fx%.1f at %.1f,%.1f", spotId, width, height, x, y));
  }

  @Override
  public void setAdPosition(float x, float y) {
    DataFiles.log(String.format("nend banner: moved to %.1f,%.1f", x, y));
  }

  // Notifications.

  @Override
  public void addNotifyBoil(int[] date, String message) {
    notifications.add(date, message);
  }

  @Override
  public void clrNotifyBoil() {
    notifications.clear();
  }

  // Ranking.

  @Override
  public void showLobiChat() {
    DataFiles.log("open: community chat");
  }

  @Override
  public void sendLobiRanking(int score) {
    ranking.send(score);
  }

  @Override
  public void getLobiRanking() {
    ranking.get();
  }

  @Override
  public void showLobiRanking() {
    DataFiles.log("open: ranking");
  }

  @Override
  public boolean getLobiReady() {
    return true;
  }

  // Dialogs, splash and analytics.

  @Override
  public void showFinishDialog() {
    dialogs.show("quit the game?");
  }

  @Override
  public void finishSplash() {
    DataFiles.log("splash finished");
  }

  @Override
  public void trackPageView(String screenName) {
    analytics.pageView(screenName);
  }

  @Override
  public void trackButtonEvent(String label) {
    analytics.buttonEvent(label);
  }
}
