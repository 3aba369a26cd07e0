package com.vantrel.brindo2;

import java.nio.file.Path;
import java.util.List;

/**
 * The offer wall. The "tapjoy.points" setting is the total earned; "tapjoy.txt" keeps how many were
 * answered, so each point is answered once, like a wall that spends what it reported.
 */
final class OfferWall {
  static final String TAPJOY_FILE = "tapjoy.txt";

  private final Path answeredFile;
  private final Settings settings;

  OfferWall(Path dataDir, Settings settings) {
    this.answeredFile = dataDir.resolve(TAPJOY_FILE);
    this.settings = settings;
  }

  /** Opens the wall (or one offer of it); its closing is answered at once. */
  void show(String what) {
    DataFiles.log("offer wall: " + what);
    AppInterface.post(AppInterface::tapjoyFinised);
  }

  void updatePoints() {
    // Decided at delivery so that two queued updates cannot report the same points.
    AppInterface.post(() -> {
      int earned = settings.getInt("tapjoy.points", 0);
      int points;
      synchronized (this) {
        points = Math.max(0, earned - answered());
      }
      AppInterface.onTapjoyFinised(points);
      if (points > 0) {
        synchronized (this) {
          DataFiles.writeLines(answeredFile, List.of(Integer.toString(answered() + points)));
        }
      }
    });
  }

  private int answered() {
    List<String> lines = DataFiles.readLines(answeredFile);
    try {
      return lines.isEmpty() ? 0 : Math.max(0, Integer.parseInt(lines.get(0).trim()));
    } catch (NumberFormatException e) {
      return 0;
    }
  }
}
