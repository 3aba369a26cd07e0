#pragma once

#include "game/data/SaveDataEnums.h"

// Type and additive value of each pot skin.
class ParameterSkinData {
 public:
  // The skin's type; 0 for a skin outside 0-5.
  static int getType(EItemSkin skin);
  // The skin's additive value; 0 for a skin outside 0-5.
  static float getAdd(EItemSkin skin);
};
