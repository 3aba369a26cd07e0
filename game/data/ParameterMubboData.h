#pragma once

#include "game/data/SaveDataEnums.h"

// The character table: 112 rows of the main set and 112 of the hidden set. Rows 84-111 of each set
// belong to pots without characters. Getters answer 0 or empty text for a row outside 0-111.
class ParameterMubboData {
 public:
  // Coins the character pays when peeled.
  static int getPrice(EItemMubbo mubbo);
  // 0 ordinary, 1 one row, 3 special (hatches with the special look).
  static int getRare(EItemMubbo mubbo);
  // Voice row played for the character.
  static int getVoice(EItemMubbo mubbo);
  // 0 or 2; read by the peeling scene.
  static int getOrientation(EItemMubbo mubbo);
  static int getSpecial(EItemMubbo mubbo);
  // Profile text of the character card (UTF-8, at most 1023 bytes), from the profile resource table;
  // empty text when the table or its row is missing, never null.
  static const char* getComment(EItemMubbo mubbo);

  // The same columns of the hidden set (row 112 + mubbo).
  static int getPriceUra(EItemMubbo mubbo);
  static int getRareUra(EItemMubbo mubbo);
  static int getVoiceUra(EItemMubbo mubbo);
  static int getOrientationUra(EItemMubbo mubbo);
  static int getSpecialUra(EItemMubbo mubbo);
  static const char* getCommentUra(EItemMubbo mubbo);

  // The character's name; empty text for rows 84-111 and outside 0-111, never null.
  static const char* getMubboName(EItemMubbo mubbo);
  static const char* getUraMubboName(EItemMubbo mubbo);

  // Resource file of the profile texts: one line per character and set, "set<TAB>row<TAB>text" with set 0
  // (main) or 1 (hidden), row 0-111, "\n" in the text for a line break; '#' starts a comment line.
  static constexpr const char* kCommentFile = "mubbo_profile.txt";
  // Parses such a table into the profile texts, replacing all of them. Malformed lines are skipped (and
  // logged); returns the number of rows taken.
  static int loadComments(const char* text);
};
