#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "game/platform/SendNotificationData.h"
#include "game/util/Clock.h"

namespace PlatformIF {

// Serialises the rebuilding of local notifications.
extern std::mutex _mutexNotification;

// The local notification schedule: boil-done notices of eggs with the notice salt and (when wanted) the
// farm's notices, rebuilt from the save data on every call and handed to the Java side.
class LocalNotificationIF {
 public:
  // The mutex is statically initialised; kept for callers that initialise it explicitly.
  static void Init();
  // Cancels every scheduled notification and schedules the current set, in time order; a lone cancel when
  // there is none. everyEgg: one notice per egg instead of one per egg kind; dueSoon: also notices due
  // within 60 s.
  static void sendBoilNotification(bool everyEgg, bool dueSoon);
  // Schedules one notification; date is year, month 1-12, day, hour, minute, second in local time.
  static void addNotifyBoil(const int date[6], const std::string& message);
  // Cancels every scheduled notification.
  static void ClearNotifyBoil();

  // The notifications a rebuild at now would schedule, in ascending time.
  static std::vector<SendNotificationData> buildSchedule(time64 now, bool everyEgg, bool dueSoon);
  // The text shown for a notification.
  static std::string getMessage(const SendNotificationData& data);

  // Where the schedule goes. The default reaches the Java side; tests install a recording one.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void clear() = 0;
    virtual void add(const int date[6], const std::string& message) = 0;
  };
  // Replaces the sink (not owned); null restores the Java side.
  static void setSinkForTest(Sink* sink);
};

}  // namespace PlatformIF
