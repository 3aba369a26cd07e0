/*
 * Commits a changed floor: the schedule is rebuilt first, so saving and notification planning come
 * after the new due times.
 */
#include "game/farm/YokeijoChange.h"

#include "game/data/SaveData.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "game/util/Clock.h"

void YokeijoChange::commit(SaveDataYokeijo& floor) {
  YokeijoLaySchedule::rebuild(floor, Clock::now());
  SaveData::getInstance()->SaveDataDoIfFlag();
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, true);
}
