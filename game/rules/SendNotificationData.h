#pragma once

#include "game/util/Clock.h"

namespace PlatformIF {

// One local notification to schedule.
struct SendNotificationData {
  static constexpr int kKindFarm = 8;
  // Farm notices (kind kKindFarm).
  static constexpr int kFarmEggs = 0;
  static constexpr int kFarmFull = 1;
  static constexpr int kFarmFood = 2;

  // Wall-clock second at which it is shown.
  time64 time = 0;
  // The egg kind 0-7 of a boil notice, or kKindFarm.
  int kind = 0;
  // Which farm notice; meaningful for kKindFarm only.
  int notice = 0;
};

}  // namespace PlatformIF
