package com.vantrel.brindo2;

import java.nio.file.Path;

/** Page views and button events, appended to "analytics.log" as "page|button<TAB>text". */
final class Analytics {
  static final String ANALYTICS_LOG = "analytics.log";

  private final Path file;

  Analytics(Path dataDir) {
    this.file = dataDir.resolve(ANALYTICS_LOG);
  }

  void pageView(String screenName) {
    DataFiles.appendLine(file, "page\t" + screenName);
  }

  void buttonEvent(String label) {
    DataFiles.appendLine(file, "button\t" + label);
  }
}
