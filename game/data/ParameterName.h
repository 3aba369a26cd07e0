#pragma once

#include "game/data/SaveDataEnums.h"

// Display names of the egg kinds.
class ParameterName {
 public:
  // The egg kind's name (UTF-8); empty text for a kind outside 0-7, never null.
  static const char* getEggName(EItemTamago egg);
};
