package com.vantrel.brindo2;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * In-app purchases answered by the "store.outcome" setting. A bought product waits in "purchases.txt"
 * until the game has its answer, so one purchase is reported exactly once, even across a restart.
 *
 * <p>A purchase found by an inventory check is credited by the game and committed with its next save. The
 * check therefore keeps it as "id TAB delivered TAB digest of the save at delivery": a later save (a
 * different digest) proves the credit was written and drops the line; an unchanged save after a restart
 * means the credit was lost with the process, and the purchase is reported again.
 */
final class Store {
  static final String PURCHASES_FILE = "purchases.txt";
  static final String PURCHASE_LOG = "purchases.log";

  private final Path pendingFile;
  private final Path logFile;
  private final Path saveFile;
  private final Settings settings;
  private final Set<String> deliveredThisRun = new HashSet<>();

  Store(Path dataDir, Settings settings) {
    this.pendingFile = dataDir.resolve(PURCHASES_FILE);
    this.saveFile = dataDir.resolve(SaveStorage.SAVE_FILE);
    this.logFile = dataDir.resolve(PURCHASE_LOG);
    this.settings = settings;
  }

  void requestPurchase(String productId) {
    String outcome = settings.get("store.outcome", "bought");
    DataFiles.appendLine(logFile, outcome + "\t" + productId);
    if (outcome.equals("bought")) {
      synchronized (this) {
        List<String> pending = DataFiles.readLines(pendingFile);
        pending.add(productId);
        DataFiles.writeLines(pendingFile, pending);
      }
      AppInterface.post(() -> {
        // Marked as delivered against the save as it is now: should the process end after the game has
        // committed its credit but before the purchase is consumed, the changed save drops the line at the
        // next check; should it end before the commit, the unchanged save reports the purchase again.
        String marked = markDelivered(productId);
        AppInterface.onPurchaseFinished(productId, 0);
        consume(marked);
      });
    } else {
      int result = outcome.equals("cancelled") ? 1 : 2;
      AppInterface.post(() -> AppInterface.onPurchaseFinished(productId, result));
    }
  }

  void checkInventory(String productId) {
    // Decided when the answer is delivered, so that two checks queued together, or a check queued behind
    // the purchase's own answer, cannot report one purchase twice.
    AppInterface.post(() -> {
      boolean owned = takeForCheck(productId);
      AppInterface.onInventoryFinished(productId, owned ? 1 : 0);
    });
  }

  /** Drops committed deliveries, then marks one reportable purchase of the product delivered. */
  private synchronized boolean takeForCheck(String productId) {
    String digest = saveDigest();
    List<String> kept = new ArrayList<>();
    boolean owned = false;
    for (String line : DataFiles.readLines(pendingFile)) {
      String[] parts = line.split("\t");
      boolean delivered = parts.length == 3 && parts[1].equals("delivered");
      if (delivered && !parts[2].equals(digest)) continue;  // a save since then holds the credit
      if (!owned && parts[0].equals(productId) && !(delivered && deliveredThisRun.contains(line))) {
        String marked = productId + "\tdelivered\t" + digest;
        deliveredThisRun.add(marked);
        kept.add(marked);
        owned = true;
      } else {
        kept.add(line);
      }
    }
    DataFiles.writeLines(pendingFile, kept);
    return owned;
  }

  private String saveDigest() {
    try {
      byte[] bytes = Files.isRegularFile(saveFile) ? Files.readAllBytes(saveFile) : new byte[0];
      StringBuilder hex = new StringBuilder();
      for (byte b : MessageDigest.getInstance("SHA-256").digest(bytes)) hex.append(String.format("%02x", b));
      return hex.toString();
    } catch (IOException | NoSuchAlgorithmException e) {
      return "unreadable";
    }
  }

  /** Marks one undelivered purchase of the product delivered; returns the line as it is now kept. */
  private synchronized String markDelivered(String productId) {
    List<String> pending = DataFiles.readLines(pendingFile);
    int at = pending.indexOf(productId);
    if (at < 0) return productId;
    String marked = productId + "\tdelivered\t" + saveDigest();
    pending.set(at, marked);
    deliveredThisRun.add(marked);
    DataFiles.writeLines(pendingFile, pending);
    return marked;
  }

  /** Removes the purchase's line once the game has had its answer. */
  private synchronized void consume(String line) {
    List<String> pending = DataFiles.readLines(pendingFile);
    if (pending.remove(line)) DataFiles.writeLines(pendingFile, pending);
  }
}
