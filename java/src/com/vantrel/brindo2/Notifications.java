package com.vantrel.brindo2;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** The scheduled local notifications, one "YYYY-MM-DD hh:mm:ss<TAB>message" line each. */
final class Notifications {
  static final String NOTIFICATIONS_FILE = "notifications.txt";

  private final Path file;

  Notifications(Path dataDir) {
    this.file = dataDir.resolve(NOTIFICATIONS_FILE);
  }

  /** Adds one; date is year, month 1-12, day, hour, minute, second. Malformed requests are ignored. */
  synchronized void add(int[] date, String message) {
    if (date == null || date.length != 6 || message == null) return;
    String when = String.format("%04d-%02d-%02d %02d:%02d:%02d", date[0], date[1], date[2], date[3], date[4],
        date[5]);
    List<String> lines = DataFiles.readLines(file);
    lines.add(when + "\t" + message.replace("\\", "\\\\").replace("\n", "\\n"));
    DataFiles.writeLines(file, lines);
    DataFiles.log("notification at " + when + ": " + message);
  }

  synchronized void clear() {
    DataFiles.writeLines(file, new ArrayList<>());
    DataFiles.log("notifications cleared");
  }
}
