#pragma once

#include "game/data/SaveDataEnums.h"

// Told when a character card shows a character the player holds.
class MubboDetailListener {
 public:
  virtual ~MubboDetailListener() = default;
  virtual void onShowMubboDetail(EItemMubbo mubbo) = 0;
};
