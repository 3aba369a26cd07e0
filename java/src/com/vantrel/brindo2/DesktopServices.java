package com.vantrel.brindo2;

import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The application's services on a Linux desktop. Everything lives under one data directory (by default
 * the XDG data home's "brindo2"); every answer is queued for the engine thread.
 */
public class DesktopServices implements Services {
  static final String SAVE_FILE = "playdata.xml";
  static final String PURCHASES_FILE = "purchases.txt";
  static final String PURCHASE_LOG = "purchases.log";
  static final String RANKING_FILE = "ranking.txt";
  static final String NOTIFICATIONS_FILE = "notifications.txt";
  static final String ANALYTICS_LOG = "analytics.log";
  static final String TAPJOY_FILE = "tapjoy.txt";
  static final String OUTBOX_DIR = "outbox";
  static final String EXPANSION_DIR = "expansion";

  private final Path dataDir;
  private final Settings settings;
  private final Object saveLock = new Object();
  private int outboxSerial;

  public DesktopServices() {
    this(defaultDataDir());
  }

  public DesktopServices(String dataDir) {
    this(Paths.get(dataDir));
  }

  public DesktopServices(Path dataDir) {
    this.dataDir = dataDir.toAbsolutePath();
    this.settings = new Settings(this.dataDir.resolve("settings.properties"));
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

  static void log(String line) {
    System.err.println("brindo2-java: " + line);
  }

  // Save file.

  @Override
  public boolean existPlayData() {
    Path file = dataDir.resolve(SAVE_FILE);
    try {
      // A stored file of zero bytes is no save.
      return Files.isRegularFile(file) && Files.size(file) > 0;
    } catch (IOException e) {
      return false;
    }
  }

  @Override
  public boolean writePlayData(byte[] data) {
    if (data == null) return false;
    synchronized (saveLock) {
      try {
        AtomicFile.write(dataDir.resolve(SAVE_FILE), data);
        return true;
      } catch (IOException e) {
        log("save not written: " + e.getMessage());
        return false;
      }
    }
  }

  @Override
  public byte[] readPlayData() {
    synchronized (saveLock) {
      try {
        return Files.readAllBytes(dataDir.resolve(SAVE_FILE));
      } catch (IOException e) {
        return null;
      }
    }
  }

  // Application information and the expansion archive.

  @Override
  public String getAppVersion() {
    return BuildInfo.VERSION;
  }

  @Override
  public String getExpansionFileName() {
    return BuildInfo.EXPANSION_NAME;
  }

  @Override
  public String getExpansionFilePath() {
    return dataDir.resolve(EXPANSION_DIR).resolve(BuildInfo.EXPANSION_NAME).toString();
  }

  @Override
  public boolean copyExpansionFile() {
    Path source = Paths.get(settings.get("expansion.source", BuildInfo.EXPANSION_SOURCE));
    Path target = Paths.get(getExpansionFilePath());
    try {
      Files.createDirectories(target.getParent());
      Path tmp = target.resolveSibling(target.getFileName() + ".tmp");
      Files.copy(source, tmp, StandardCopyOption.REPLACE_EXISTING);
      Files.move(tmp, target, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
      return true;
    } catch (IOException e) {
      log("expansion archive not copied from " + source + ": " + e.getMessage());
      return false;
    }
  }

  @Override
  public boolean removeCopyExpansionFile(String path) {
    // Only the copy this side made is ever deleted.
    if (path == null || !Paths.get(path).toAbsolutePath().equals(Paths.get(getExpansionFilePath()))) return false;
    try {
      return Files.deleteIfExists(Paths.get(path));
    } catch (IOException e) {
      return false;
    }
  }

  @Override
  public void showExpansionFileCopyFailedDialog() {
    log("dialog: the expansion archive could not be copied");
    answerDialog();
  }

  // Store.

  @Override
  public void requestPurchase(String productId) {
    String outcome = settings.get("store.outcome", "bought");
    appendLine(dataDir.resolve(PURCHASE_LOG), outcome + "\t" + productId);
    if (outcome.equals("bought")) {
      synchronized (this) {
        List<String> pending = readLines(dataDir.resolve(PURCHASES_FILE));
        pending.add(productId);
        writeLines(dataDir.resolve(PURCHASES_FILE), pending);
      }
      AppInterface.post(() -> {
        AppInterface.onPurchaseFinished(productId, 0);
        consume(productId);
      });
    } else {
      int result = outcome.equals("cancelled") ? 1 : 2;
      AppInterface.post(() -> AppInterface.onPurchaseFinished(productId, result));
    }
  }

  @Override
  public void checkInventory(String productId) {
    // Decided when the answer is delivered, so that two checks queued together, or a check queued behind
    // the purchase's own answer, cannot report one purchase twice.
    AppInterface.post(() -> {
      boolean owned;
      synchronized (this) {
        owned = readLines(dataDir.resolve(PURCHASES_FILE)).contains(productId);
      }
      AppInterface.onInventoryFinished(productId, owned ? 1 : 0);
      if (owned) consume(productId);
    });
  }

  /** Removes one undelivered purchase of the product once the game has its answer. */
  private synchronized void consume(String productId) {
    List<String> pending = readLines(dataDir.resolve(PURCHASES_FILE));
    if (pending.remove(productId)) writeLines(dataDir.resolve(PURCHASES_FILE), pending);
  }

  // Network and posting.

  @Override
  public boolean checkNetwork() {
    String host = settings.get("server.host", "127.0.0.1");
    int port = settings.getInt("server.port", 80);
    int timeout = settings.getInt("server.timeoutMs", 1000);
    try (Socket socket = new Socket()) {
      socket.connect(new InetSocketAddress(host, port), timeout);
      return true;
    } catch (IOException | IllegalArgumentException e) {
      return false;
    }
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
    boolean ok = toOutbox("line", null, imagePath);
    AppInterface.post(() -> AppInterface.onLineFinised(ok ? 1 : 0));
  }

  @Override
  public void postImageToLine(int layout, String path1, String path2, String path3, String path4) {
    boolean ok = toOutbox("line", "layout " + layout, path1, path2, path3, path4);
    AppInterface.post(() -> AppInterface.onLineFinised(ok ? 1 : 0));
  }

  @Override
  public void postTextToLine(String text) {
    toOutbox("line", text);
  }

  @Override
  public void postTweet(String text, String imagePath) {
    boolean ok = toOutbox("tweet", text, imagePath);
    AppInterface.post(() -> AppInterface.onTweetFinised(ok ? 1 : 0));
  }

  @Override
  public void postTweet(String text, int layout, String path1, String path2, String path3, String path4) {
    boolean ok = toOutbox("tweet", text + "\nlayout " + layout, path1, path2, path3, path4);
    AppInterface.post(() -> AppInterface.onTweetFinised(ok ? 1 : 0));
  }

  @Override
  public void saveWallPaper(String fullPath) {
    boolean ok = toOutbox("wallpaper", null, fullPath);
    AppInterface.post(() -> AppInterface.onFinishedWallPaperSave(ok ? 1 : 0));
  }

  /**
   * Writes one outbox entry: the text (when given) as "NAME.txt" and a copy of each image as
   * "NAME-i-basename". False when the text or any image could not be written.
   */
  private synchronized boolean toOutbox(String kind, String text, String... images) {
    Path outbox = dataDir.resolve(OUTBOX_DIR);
    String name = String.format("%d-%04d-%s", System.currentTimeMillis(), ++outboxSerial, kind);
    boolean ok = true;
    try {
      Files.createDirectories(outbox);
      if (text != null) Files.write(outbox.resolve(name + ".txt"), text.getBytes(StandardCharsets.UTF_8));
    } catch (IOException e) {
      log("outbox: " + e.getMessage());
      return false;
    }
    for (int i = 0; i < images.length; ++i) {
      String image = images[i];
      try {
        Path source = Paths.get(image == null ? "" : image);
        if (!Files.isRegularFile(source)) throw new IOException("not a file");
        Files.copy(source, outbox.resolve(name + "-" + i + "-" + source.getFileName()),
            StandardCopyOption.REPLACE_EXISTING);
      } catch (IOException | RuntimeException e) {
        log("outbox: image not copied: " + image);
        ok = false;
      }
    }
    log("outbox: " + name);
    return ok;
  }

  @Override
  public void showLineStamp() {
    log("open: LINE stickers");
  }

  @Override
  public void showTwitterPage() {
    log("open: Twitter page");
  }

  @Override
  public void showFacebookPage() {
    log("open: Facebook page");
  }

  @Override
  public void showReviewPage() {
    log("open: review page");
  }

  @Override
  public void showVantrelApp() {
    log("open: app catalogue");
  }

  // Ads and the offer wall.

  @Override
  public void showAd() {
    log("banner: shown");
  }

  @Override
  public void hideAd() {
    log("banner: hidden");
  }

  @Override
  public void moveAdLayoutUpper() {
    log("banner: moved up");
  }

  @Override
  public void showGameFeat() {
    log("ad wall: GameFeat");
  }

  @Override
  public void showGameFeatPopup() {
    log("ad wall: GameFeat popup");
  }

  @Override
  public void showExitGameFeatPopup() {
    log("dialog: exit offer");
    answerDialog();
  }

  @Override
  public void showAdCrops() {
    log("ad wall: AdCrops");
  }

  @Override
  public void showTapjoy() {
    log("offer wall: shown");
    AppInterface.post(AppInterface::tapjoyFinised);
  }

  @Override
  public void showTapjoyDirectPlay(String eventName) {
    log("offer wall: direct play " + eventName);
    AppInterface.post(AppInterface::tapjoyFinised);
  }

  @Override
  public void updateTapjoyPoint() {
    // The setting is the total earned; each point is answered once, like a wall that spends what it
    // reported. Decided at delivery so that two queued updates cannot report the same points.
    AppInterface.post(() -> {
      int earned = settings.getInt("tapjoy.points", 0);
      int points;
      synchronized (this) {
        points = Math.max(0, earned - answeredTapjoyPoints());
      }
      AppInterface.onTapjoyFinised(points);
      if (points > 0) {
        synchronized (this) {
          String answered = Integer.toString(answeredTapjoyPoints() + points);
          writeLines(dataDir.resolve(TAPJOY_FILE), List.of(answered));
        }
      }
    });
  }

  private int answeredTapjoyPoints() {
    List<String> lines = readLines(dataDir.resolve(TAPJOY_FILE));
    try {
      return lines.isEmpty() ? 0 : Math.max(0, Integer.parseInt(lines.get(0).trim()));
    } catch (NumberFormatException e) {
      return 0;
    }
  }

  @Override
  public void createAdView(String apiKey, String spotId, float width, float height, float x, float y) {
    log(String.format("nend banner: spot %s, %.1fx%.1f at %.1f,%.1f", spotId, width, height, x, y));
  }

  @Override
  public void setAdPosition(float x, float y) {
    log(String.format("nend banner: moved to %.1f,%.1f", x, y));
  }

  // Notifications.

  @Override
  public synchronized void addNotifyBoil(int[] date, String message) {
    if (date == null || date.length != 6 || message == null) return;
    String when = String.format("%04d-%02d-%02d %02d:%02d:%02d", date[0], date[1], date[2], date[3], date[4],
        date[5]);
    List<String> lines = readLines(dataDir.resolve(NOTIFICATIONS_FILE));
    lines.add(when + "\t" + message.replace("\\", "\\\\").replace("\n", "\\n"));
    writeLines(dataDir.resolve(NOTIFICATIONS_FILE), lines);
    log("notification at " + when + ": " + message);
  }

  @Override
  public synchronized void clrNotifyBoil() {
    writeLines(dataDir.resolve(NOTIFICATIONS_FILE), new ArrayList<>());
    log("notifications cleared");
  }

  // Ranking.

  @Override
  public void showLobiChat() {
    log("open: community chat");
  }

  @Override
  public synchronized void sendLobiRanking(int score) {
    Map<String, Integer> table = readRanking();
    table.put(playerName(), score);
    List<String> lines = new ArrayList<>();
    for (Map.Entry<String, Integer> e : table.entrySet()) lines.add(e.getValue() + "\t" + e.getKey());
    writeLines(dataDir.resolve(RANKING_FILE), lines);
  }

  @Override
  public synchronized void getLobiRanking() {
    List<Map.Entry<String, Integer>> rows = new ArrayList<>(readRanking().entrySet());
    rows.sort((a, b) -> Integer.compare(b.getValue(), a.getValue()));
    String me = playerName();
    for (int i = 0; i < rows.size(); ++i) {
      int position = i;
      String name = rows.get(i).getKey();
      String score = Integer.toString(rows.get(i).getValue());
      String rank = Integer.toString(i + 1);
      int self = name.equals(me) ? 1 : 0;
      AppInterface.post(() -> AppInterface.onResultRanking(position, self, name, score, rank, ""));
    }
    AppInterface.post(() -> AppInterface.onResultFinished(0));
  }

  @Override
  public void showLobiRanking() {
    log("open: ranking");
  }

  @Override
  public boolean getLobiReady() {
    return true;
  }

  private String playerName() {
    return settings.get("ranking.name", "Player");
  }

  /** Name to score, from lines "score<TAB>name"; malformed lines are skipped. */
  private Map<String, Integer> readRanking() {
    Map<String, Integer> table = new LinkedHashMap<>();
    for (String line : readLines(dataDir.resolve(RANKING_FILE))) {
      int tab = line.indexOf('\t');
      if (tab <= 0) continue;
      try {
        table.put(line.substring(tab + 1), Integer.parseInt(line.substring(0, tab)));
      } catch (NumberFormatException e) {
        // skipped
      }
    }
    return table;
  }

  // Dialogs, splash and analytics.

  @Override
  public void showFinishDialog() {
    log("dialog: quit the game?");
    answerDialog();
  }

  /** Answers a quit-type dialog with the configured choice: finish (default), cancel or home. */
  private void answerDialog() {
    switch (settings.get("dialog.answer", "finish")) {
      case "cancel":
        AppInterface.post(AppInterface::onAppFinishedCancel);
        break;
      case "home":
        AppInterface.post(AppInterface::onClickHomeButton);
        break;
      default:
        AppInterface.post(AppInterface::onAppFinished);
        break;
    }
  }

  @Override
  public void finishSplash() {
    log("splash finished");
  }

  @Override
  public void trackPageView(String screenName) {
    appendLine(dataDir.resolve(ANALYTICS_LOG), "page\t" + screenName);
  }

  @Override
  public void trackButtonEvent(String label) {
    appendLine(dataDir.resolve(ANALYTICS_LOG), "button\t" + label);
  }

  // Files.

  private static List<String> readLines(Path file) {
    try {
      List<String> lines = new ArrayList<>();
      for (String line : Files.readAllLines(file, StandardCharsets.UTF_8)) {
        if (!line.isEmpty()) lines.add(line);
      }
      return lines;
    } catch (IOException e) {
      return new ArrayList<>();
    }
  }

  private static void writeLines(Path file, List<String> lines) {
    StringBuilder text = new StringBuilder();
    for (String line : lines) text.append(line).append('\n');
    try {
      AtomicFile.write(file, text.toString().getBytes(StandardCharsets.UTF_8));
    } catch (IOException e) {
      log("not written: " + file + ": " + e.getMessage());
    }
  }

  private static synchronized void appendLine(Path file, String line) {
    try {
      Files.createDirectories(file.getParent());
      Files.write(file, (line + "\n").getBytes(StandardCharsets.UTF_8), StandardOpenOption.CREATE,
          StandardOpenOption.APPEND);
    } catch (IOException e) {
      log("not written: " + file + ": " + e.getMessage());
    }
  }
}
