#pragma once

#include <string>
#include <vector>

#include "game/rules/SendNotificationData.h"
#include "game/util/Clock.h"

// Builds the local notification schedule from the save data: boil-done notices of eggs with the notice
// salt and, when the player wants them, the farm's notices.
class NotificationScheduleBuilder {
 public:
  // The notifications a rebuild at now would schedule, in ascending time (equal times in order of
  // arrival). everyEgg: one notice per egg instead of one per egg kind; dueSoon: also notices due within
  // 60 s.
  static std::vector<PlatformIF::SendNotificationData> build(time64 now, bool everyEgg, bool dueSoon);
  // The text shown for a notification; "" for an unknown farm notice.
  static std::string message(const PlatformIF::SendNotificationData& data);
};
