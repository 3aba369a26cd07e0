package com.vantrel.brindo2;

import java.nio.file.Path;
import java.util.List;

/**
 * In-app purchases answered by the "store.outcome" setting. A bought product waits in "purchases.txt"
 * until the game has its answer, so one purchase is reported exactly once, even across a restart.
 */
final class Store {
  static final String PURCHASES_FILE = "purchases.txt";
  static final String PURCHASE_LOG = "purchases.log";

  private final Path pendingFile;
  private final Path logFile;
  private final Settings settings;

  Store(Path dataDir, Settings settings) {
    this.pendingFile = dataDir.resolve(PURCHASES_FILE);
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
        AppInterface.onPurchaseFinished(productId, 0);
        consume(productId);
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
      boolean owned;
      synchronized (this) {
        owned = DataFiles.readLines(pendingFile).contains(productId);
      }
      AppInterface.onInventoryFinished(productId, owned ? 1 : 0);
      if (owned) consume(productId);
    });
  }

  /** Removes one undelivered purchase of the product once the game has its answer. */
  private synchronized void consume(String productId) {
    List<String> pending = DataFiles.readLines(pendingFile);
    if (pending.remove(productId)) DataFiles.writeLines(pendingFile, pending);
  }
}
