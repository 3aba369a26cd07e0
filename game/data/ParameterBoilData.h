#pragma once

#include "game/data/SaveDataEnums.h"

// Boil times, spoil rates and hatch weights of the egg kinds and pots. Getters answer 0 for a kind, pot or
// place outside the tables.
class ParameterBoilData {
 public:
  // Seconds of boiling until an egg of the kind is done.
  static int getJustTime(EItemTamago egg);
  // Seconds of boiling until it is over-boiled.
  static int getOverTime(EItemTamago egg);
  // Chance factor with which an over-boiled egg rots.
  static float getBadPer(EItemTamago egg);

  // Weight of the pot's place when an egg of the kind hatches there, levelled over the characters held
  // (getMubboDropPerChange).
  static float getMubboDropPer(EItemPot pot, EItemTamago egg, int place);
  // weights: one weight per place of the pot. Returns weights[place] when the place's character is
  // special or not held, else the mean weight of the held, not special places.
  static float getMubboDropPerChange(const float* weights, EItemPot pot, int place);
  // Number of weights in the pot's row for the kind (the pot's character count).
  static int getMubboDropRowSize(EItemPot pot, EItemTamago egg);
};
