package com.vantrel.brindo2;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The local ranking, one "score<TAB>name[<TAB>icon]" line per player; the player is the "ranking.name"
 * setting. A row without an icon address gets the game server's generated icon for its name, a path that
 * the game joins to its server address.
 */
final class Ranking {
  static final String RANKING_FILE = "ranking.txt";
  static final String ICON_PATH = "/ranking/icon/";

  private static final class Row {
    final int score;
    final String icon;

    Row(int score, String icon) {
      this.score = score;
      this.icon = icon;
    }
  }

  private final Path file;
  private final Settings settings;

  Ranking(Path dataDir, Settings settings) {
    this.file = dataDir.resolve(RANKING_FILE);
    this.settings = settings;
  }

  /** Sets the player's score; the player's icon column is kept. */
  synchronized void send(int score) {
    Map<String, Row> table = read();
    Row old = table.get(playerName());
    table.put(playerName(), new Row(score, old == null ? "" : old.icon));
    List<String> lines = new ArrayList<>();
    for (Map.Entry<String, Row> e : table.entrySet()) {
      String icon = e.getValue().icon;
      lines.add(e.getValue().score + "\t" + e.getKey() + (icon.isEmpty() ? "" : "\t" + icon));
    }
    DataFiles.writeLines(file, lines);
  }

  /** Answers every row, best score first and numbered from 0, then the end of the ranking. */
  synchronized void get() {
    List<Map.Entry<String, Row>> rows = new ArrayList<>(read().entrySet());
    rows.sort((a, b) -> Integer.compare(b.getValue().score, a.getValue().score));
    String me = playerName();
    for (int i = 0; i < rows.size(); ++i) {
      int position = i;
      String name = rows.get(i).getKey();
      String score = Integer.toString(rows.get(i).getValue().score);
      String rank = Integer.toString(i + 1);
      String icon = iconFor(name, rows.get(i).getValue().icon);
      int self = name.equals(me) ? 1 : 0;
      AppInterface.post(() -> AppInterface.onResultRanking(position, self, name, score, rank, icon));
    }
    AppInterface.post(() -> AppInterface.onResultFinished(0));
  }

  static String iconFor(String name, String icon) {
    if (!icon.isEmpty()) return icon;
    return ICON_PATH + URLEncoder.encode(name, StandardCharsets.UTF_8).replace("+", "%20") + ".png";
  }

  private String playerName() {
    return settings.get("ranking.name", "Player");
  }

  /** Name to row; malformed lines are skipped. */
  private Map<String, Row> read() {
    Map<String, Row> table = new LinkedHashMap<>();
    for (String line : DataFiles.readLines(file)) {
      String[] fields = line.split("\t", -1);
      if (fields.length < 2 || fields.length > 3 || fields[0].isEmpty() || fields[1].isEmpty()) continue;
      try {
        table.put(fields[1], new Row(Integer.parseInt(fields[0]), fields.length == 3 ? fields[2] : ""));
      } catch (NumberFormatException e) {
        // skipped
      }
    }
    return table;
  }
}
