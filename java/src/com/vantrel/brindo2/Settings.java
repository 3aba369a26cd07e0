package com.vantrel.brindo2;

import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/**
 * Desktop settings: "settings.properties" in the data directory, each key overridable by the system
 * property "brindo2." + key.
 */
final class Settings {
  private final Properties file = new Properties();

  Settings(Path path) {
    if (Files.isRegularFile(path)) {
      try (Reader in = Files.newBufferedReader(path, StandardCharsets.UTF_8)) {
        file.load(in);
      } catch (IOException | IllegalArgumentException e) {
        DataFiles.log("settings unreadable, using defaults: " + e.getMessage());
      }
    }
  }

  String get(String key, String fallback) {
    String value = System.getProperty("brindo2." + key);
    if (value == null) value = file.getProperty(key);
    return value == null ? fallback : value.trim();
  }

  int getInt(String key, int fallback) {
    try {
      return Integer.parseInt(get(key, Integer.toString(fallback)));
    } catch (NumberFormatException e) {
      return fallback;
    }
  }
}
