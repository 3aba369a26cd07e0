#pragma once

#include <mutex>
#include <string>

namespace PlatformIF {

// Serialises the rebuilding of local notifications.
extern std::mutex _mutexNotification;

// The local notification schedule, rebuilt from the save data on every call (NotificationScheduleBuilder)
// and handed to the Java side.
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
