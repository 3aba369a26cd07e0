package com.vantrel.brindo2;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;

/** LINE and Twitter posts and wallpapers, kept under "outbox/"; each post is answered once. */
final class Outbox {
  static final String OUTBOX_DIR = "outbox";

  private final Path dir;
  private int serial;

  Outbox(Path dataDir) {
    this.dir = dataDir.resolve(OUTBOX_DIR);
  }

  void postImageToLine(String imagePath) {
    boolean ok = write("line", null, imagePath);
    AppInterface.post(() -> AppInterface.onLineFinised(ok ? 1 : 0));
  }

  void postImageToLine(int layout, String path1, String path2, String path3, String path4) {
    boolean ok = write("line", "layout " + layout, path1, path2, path3, path4);
    AppInterface.post(() -> AppInterface.onLineFinised(ok ? 1 : 0));
  }

  void postTextToLine(String text) {
    write("line", text);
  }

  void postTweet(String text, String imagePath) {
    boolean ok = write("tweet", text, imagePath);
    AppInterface.post(() -> AppInterface.onTweetFinised(ok ? 1 : 0));
  }

  void postTweet(String text, int layout, String path1, String path2, String path3, String path4) {
    boolean ok = write("tweet", text + "\nlayout " + layout, path1, path2, path3, path4);
    AppInterface.post(() -> AppInterface.onTweetFinised(ok ? 1 : 0));
  }

  void saveWallPaper(String fullPath) {
    boolean ok = write("wallpaper", null, fullPath);
    AppInterface.post(() -> AppInterface.onFinishedWallPaperSave(ok ? 1 : 0));
  }

  /**
   * Writes one entry: the text (when given) as "NAME.txt" and a copy of each image as
   * "NAME-i-basename". False when the text or any image could not be written.
   */
  private synchronized boolean write(String kind, String text, String... images) {
    String name = String.format("%d-%04d-%s", System.currentTimeMillis(), ++serial, kind);
    boolean ok = true;
    try {
      Files.createDirectories(dir);
      if (text != null) Files.write(dir.resolve(name + ".txt"), text.getBytes(StandardCharsets.UTF_8));
    } catch (IOException e) {
      DataFiles.log("outbox: " + e.getMessage());
      return false;
    }
    for (int i = 0; i < images.length; ++i) {
      String image = images[i];
      try {
        Path source = Paths.get(image == null ? "" : image);
        if (!Files.isRegularFile(source)) throw new IOException("not a file");
        Files.copy(source, dir.resolve(name + "-" + i + "-" + source.getFileName()),
            StandardCopyOption.REPLACE_EXISTING);
      } catch (IOException | RuntimeException e) {
        DataFiles.log("outbox: image not copied: " + image);
        ok = false;
      }
    }
    DataFiles.log("outbox: " + name);
    return ok;
  }
}
