#pragma once

#include "engine/math/Vec2.h"
#include "game/data/SaveDataEnums.h"

// One pot's row: characters it holds, held characters needed for the next pot, two screen positions.
struct PotData {
  int mubboMaxNum;
  int nextPotNum;
  engine::Vec2 positionA;
  engine::Vec2 positionB;
};

// Pot sizes and where each character sits in its pot picture. Getters answer 0 or a zero vector for a
// pot or character row outside the tables.
class ParameterPotData {
 public:
  // Characters in the pot.
  static int getPotMubboMaxNum(EItemPot pot);
  // Held characters of the pot that open the next pot.
  static int getNextPotNum(EItemPot pot);
  // The pot's two screen positions in design coordinates.
  static engine::Vec2 getPotAPosition(EItemPot pot);
  static engine::Vec2 getPotBPosition(EItemPot pot);
  // First character row of the pot: the sum of the character counts of the pots before it.
  static int getStartMubboIndex(EItemPot pot);
  // Position, drawing order and rotation (degrees) of a character row (0-111) in its pot picture.
  static engine::Vec2 getPotMubboPos(EItemMubbo mubbo);
  static float getPotMubboZorder(EItemMubbo mubbo);
  static float getPotMubboRotate(EItemMubbo mubbo);
};
