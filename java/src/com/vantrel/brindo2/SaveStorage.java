package com.vantrel.brindo2;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The save file, "playdata.xml", replaced atomically on every write. */
final class SaveStorage {
  static final String SAVE_FILE = "playdata.xml";

  private final Path file;
  private final Object lock = new Object();

  SaveStorage(Path dataDir) {
    this.file = dataDir.resolve(SAVE_FILE);
  }

  boolean exists() {
    try {
      // A stored file of zero bytes is no save.
      return Files.isRegularFile(file) && Files.size(file) > 0;
    } catch (IOException e) {
      return false;
    }
  }

  boolean write(byte[] data) {
    if (data == null) return false;
    synchronized (lock) {
      try {
        AtomicFile.write(file, data);
        return true;
      } catch (IOException e) {
        DataFiles.log("save not written: " + e.getMessage());
        return false;
      }
    }
  }

  /** The stored bytes, or null when there are none or they cannot be read. */
  byte[] read() {
    synchronized (lock) {
      try {
        return Files.readAllBytes(file);
      } catch (IOException e) {
        return null;
      }
    }
  }
}
