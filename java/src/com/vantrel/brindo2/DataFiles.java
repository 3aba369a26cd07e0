package com.vantrel.brindo2;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;

/** The line files of the desktop services, and their log. */
final class DataFiles {
  private DataFiles() {}

  static void log(String line) {
    System.err.println("brindo2-java: " + line);
  }

  /** The file's non-empty lines; none when it cannot be read. */
  static List<String> readLines(Path file) {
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

  /** Replaces the file atomically with the lines; a failure is logged and leaves the old file. */
  static void writeLines(Path file, List<String> lines) {
    StringBuilder text = new StringBuilder();
    for (String line : lines) text.append(line).append('\n');
    try {
      AtomicFile.write(file, text.toString().getBytes(StandardCharsets.UTF_8));
    } catch (IOException e) {
      log("not written: " + file + ": " + e.getMessage());
    }
  }

  /** Appends one line, creating the file and its folder when needed. */
  static synchronized void appendLine(Path file, String line) {
    try {
      Files.createDirectories(file.getParent());
      Files.write(file, (line + "\n").getBytes(StandardCharsets.UTF_8), StandardOpenOption.CREATE,
          StandardOpenOption.APPEND);
    } catch (IOException e) {
      log("not written: " + file + ": " + e.getMessage());
    }
  }
}
