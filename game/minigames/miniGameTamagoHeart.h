#pragma once

#include <string>

#include "game/util/Clock.h"

// The memory game's hearts over the save data: one is spent per game and one comes back every
// kRecoverySeconds after the hearts first drop from full. Changes mark the save dirty without writing it.
class miniGameTamagoHeart {
 public:
  static constexpr time64 kRecoverySeconds = 600;

  // Spends a heart; going from full to one short starts the recovery clock now.
  static void spend();
  // Fills the hearts and restarts the recovery clock now.
  static void refill();
  // Gives back one heart per whole recovery period since the stamp and moves the stamp on by those
  // periods. A stamp in the future (the clock was set back) is moved to now. True when hearts came back.
  static bool recover();
  // "MAX" with full hearts, else the time to the next heart from "09:59" down to "00:00".
  static std::string lifeTimeText();
};
