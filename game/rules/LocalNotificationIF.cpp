/*
 * Turns the list from NotificationScheduleBuilder into one cancel followed by one add per notice,
 * sent to the installed sink or else to the Java side. The mutex covers the whole rebuild, so two
 * rebuilds cannot mix their cancels and adds.
 */
#include "game/rules/LocalNotificationIF.h"

#include <vector>

#include "game/platform/AppInterface.h"
#include "game/rules/NotificationScheduleBuilder.h"
#include "game/rules/SendNotificationData.h"
#include "game/util/Clock.h"

namespace PlatformIF {

std::mutex _mutexNotification;

namespace {

LocalNotificationIF::Sink* sSink = nullptr;

}  // namespace

void LocalNotificationIF::Init() {}

void LocalNotificationIF::sendBoilNotification(bool everyEgg, bool dueSoon) {
  std::lock_guard<std::mutex> lock(_mutexNotification);
  const std::vector<SendNotificationData> list =
      NotificationScheduleBuilder::build(Clock::now(), everyEgg, dueSoon);
  bool cleared = false;
  for (const SendNotificationData& data : list) {
    const std::tm tm = Clock::localTime(data.time);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    const int date[6] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    // Cancelling must come before the first add, and just once, or it would wipe notices added by
    // this loop.
    if (!cleared) ClearNotifyBoil();
    cleared = true;
    addNotifyBoil(date, NotificationScheduleBuilder::message(data));
  }
  if (!cleared) ClearNotifyBoil();
}

void LocalNotificationIF::addNotifyBoil(const int date[6], const std::string& message) {
  if (sSink) {
    sSink->add(date, message);
    return;
  }
  android::AppInterface::addNotifyBoil(date, message);
}

void LocalNotificationIF::ClearNotifyBoil() {
  if (sSink) {
    sSink->clear();
    return;
  }
  android::AppInterface::clrNotifyBoil();
}

void LocalNotificationIF::setSinkForTest(Sink* sink) {
  sSink = sink;
}

}  // namespace PlatformIF
