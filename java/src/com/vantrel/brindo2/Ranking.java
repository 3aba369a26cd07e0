package com.vantrel.brindo2;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** The local ranking, one "score<TAB>name" line per player; the player is the "ranking.name" setting. */
final class Ranking {
  static final String RANKING_FILE = "ranking.txt";

  private final Path file;
  private final Settings settings;

  Ranking(Path dataDir, Settings settings) {
    this.file = dataDir.resolve(RANKING_FILE);
    this.settings = settings;
  }

  /** Sets the player's score. */
  synchronized void send(int score) {
    Map<String, Integer> table = read();
    table.put(playerName(), score);
    List<String> lines = new ArrayList<>();
    for (Map.Entry<String, Integer> e : table.entrySet()) lines.add(e.getValue() + "\t" + e.getKey());
    DataFiles.writeLines(file, lines);
  }

  /** Answers every row, best score first and numbered from 0, then the end of the ranking. */
  synchronized void get() {
    List<Map.Entry<String, Integer>> rows = new ArrayList<>(read().entrySet());
    rows.sort((a, b) -> Integer.compare(b.getValue(), a.getValue()));
    String me = playerName();
    for (int i = 0; i < rows.size(); ++i) {
      int position = i;
      String name = rows.get(i).getKey();
      String score = Integer.toString(rows.get(i).getValue());
      String rank = Integer.toString(i + 1);
      int self = name.equals(me) ? 1 : 0;
      AppInterface.post(() -> AppInterface.onResultRanking(position, self, name, score, rank, ""));
    }
    AppInterface.post(() -> AppInterface.onResultFinished(0));
  }

  private String playerName() {
    return settings.get("ranking.name", "Player");
  }

  /** Name to score; malformed lines are skipped. */
  private Map<String, Integer> read() {
    Map<String, Integer> table = new LinkedHashMap<>();
    for (String line : DataFiles.readLines(file)) {
      int tab = line.indexOf('\t');
      if (tab <= 0) continue;
      try {
        table.put(line.substring(tab + 1), Integer.parseInt(line.substring(0, tab)));
      } catch (NumberFormatException e) {
        // skipped
      }
    }
    return table;
  }
}
