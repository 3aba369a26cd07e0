package com.vantrel.brindo2;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;

/** The copy of the expansion archive in the data directory, where the library unpacks it. */
final class ExpansionArchive {
  private final Path dataDir;
  private final Path copy;
  private final Settings settings;

  ExpansionArchive(Path dataDir, Settings settings) {
    this.dataDir = dataDir.toAbsolutePath();
    this.copy = this.dataDir.resolve(BuildInfo.EXPANSION_NAME);
    this.settings = settings;
  }

  String fileName() {
    return BuildInfo.EXPANSION_NAME;
  }

  /** The directory the copy lands in, ending in "/". */
  String filePath() {
    return dataDir.toString() + "/";
  }

  /** Copies the archive from the "expansion.source" setting into place, atomically. */
  boolean copy() {
    Path source = Paths.get(settings.get("expansion.source", BuildInfo.EXPANSION_SOURCE));
    try {
      Files.createDirectories(copy.getParent());
      Path tmp = copy.resolveSibling(copy.getFileName() + ".tmp");
      Files.copy(source, tmp, StandardCopyOption.REPLACE_EXISTING);
      Files.move(tmp, copy, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
      return true;
    } catch (IOException e) {
      DataFiles.log("expansion archive not copied from " + source + ": " + e.getMessage());
      return false;
    }
  }

  /** Deletes the copy; any other path is refused. */
  boolean remove(String path) {
    if (path == null || !Paths.get(path).toAbsolutePath().equals(copy)) return false;
    try {
      return Files.deleteIfExists(copy);
    } catch (IOException e) {
      return false;
    }
  }
}
