#pragma once

#include "game/data/SaveDataEnums.h"

class SaveDataBoilEgg;

// How fast an egg boils: the time factor of its speed salts scales its just time (not its over time).
class BoilEggSpeed {
 public:
  static constexpr float kFactorNormal = 1.0f;
  static constexpr float kFactorSpeed = 0.75f;
  static constexpr float kFactorSpeedL = 0.5f;

  // kFactorSpeedL with Speed_L, else kFactorSpeed with Speed, else kFactorNormal.
  static float getTimeFactor(bool speed, bool speedL);
  static float getTimeFactor(const SaveDataBoilEgg& egg);
  // Seconds until done: justTime x factor in single precision, truncated toward zero.
  static int scaleJustTime(int justTime, float factor);
  // The egg's just time (by its kind) scaled by its speed salts; 0 for a record without a valid kind.
  static int getScaledJustTime(const SaveDataBoilEgg& egg);
};
