#pragma once

#include "game/data/SaveDataEnums.h"

// Which character an egg hatches: draws over the characters of the pot in use (SaveData's boiling pot).
// Holdings are read from the main set, or from the hidden set for a rotten egg.
class BoilEggHatch {
 public:
  // True for a character of rarity 3, which hatches with the special look.
  static bool isSpecial(int mubbo);

  // A weighted draw by the pot's drop weights, special characters' weights times goldMultiplier. Kind 6
  // draws among the specials only, kind 7 among the characters not held (all of them once every one is
  // held), other kinds among all. The pot's first character when the draw reaches none.
  static EItemMubbo decide(EItemTamago kind, float goldMultiplier, bool hiddenSet);

  // A new character that is not `current`: kind 7 as decide; other kinds a uniform pick among the held,
  // not special characters other than `current`, or the pot's first character when there is none.
  static EItemMubbo redecide(EItemTamago kind, int current, float goldMultiplier, bool hiddenSet);
};
