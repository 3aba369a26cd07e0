/*
 * The setters drop out-of-range input and unchanged values before storing, so repeating a call
 * with the same value does not mark the store dirty.
 */
#include "game/data/SaveDataNiwatori.h"

#include "game/data/SaveData.h"

namespace {
void markDirty() {
  SaveData::getInstance()->SaveSetFlag();
}
bool validAge(ENiwatoriAge age) {
  return age >= 0 && age < ENiwatoriAge_Max;
}
}  // namespace

void SaveDataNiwatori::setType(ENiwatoriType type) {
  if (type < 0 || type >= ENiwatoriType_Max || type == mType) return;
  mType = type;
  markDirty();
}

void SaveDataNiwatori::setAge(ENiwatoriAge age) {
  if (!validAge(age) || age == mAge) return;
  mAge = age;
  markDirty();
}

time64 SaveDataNiwatori::getAgeThreshold(ENiwatoriAge age) const {
  return validAge(age) ? mAgeTime[age] : 0;
}

void SaveDataNiwatori::setAgeThreshold(ENiwatoriAge age, time64 t) {
  // The range check has to come first, because it guards the array read beside it.
  if (!validAge(age) || mAgeTime[age] == t) return;
  mAgeTime[age] = t;
  markDirty();
}
