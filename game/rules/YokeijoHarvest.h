#pragma once

#include "game/data/SaveDataYokeijo.h"

// Collecting an egg laid on a farm floor: into the egg stock, or into coins when the stock of its kind is
// full.
class YokeijoHarvest {
 public:
  // Takes the egg off the floor (its record is destroyed), adds it to the stock or, at a full stock, pays
  // its coins, and counts one harvest. True when it was paid in coins. An egg not on the floor is ignored
  // (false).
  static bool collect(SaveDataYokeijo& floor, SaveDataNiwatoriEgg* egg);
  // Coins an egg of that kind pays at a full stock; 0 for a kind outside 0-7.
  static int coinsFor(int kind);
};
