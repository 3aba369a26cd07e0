#pragma once

#include "game/data/SaveDataNiwatori.h"
#include "game/util/Clock.h"

// The age stages of a chicken over its record and the clock: stage 0 from hatching, stages 1 and 2 from
// the times drawn for them when it hatched.
class NiwatoriAge {
 public:
  // Sets up a chicken hatched at now: breed, stage 0, and stage times drawn from the breed's spans.
  static void hatch(SaveDataNiwatori& chicken, int breed, time64 now);
  // The stage the chicken's times give at t: 0 before its stage-1 time, 1 before its stage-2 time, else 2.
  static int ageAt(const SaveDataNiwatori& chicken, time64 t);
  // Moves the recorded stage on by at most one when the next stage's time is earlier than now; true when
  // it moved.
  static bool advance(SaveDataNiwatori& chicken, time64 now);
  // Chance that a chicken of that stage is asleep when its floor is built.
  static float startAsleepChance(int age);
};
