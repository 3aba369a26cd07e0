/*
 * Keeps three flags for each theater episode and turns an episode into its save key. The getters
 * and setters go through the file-local helpers, so a single range check guards reads and writes,
 * and a setter that passes it also flags the save through SaveData.
 */
#include "game/data/SaveDataTheater.h"

#include "game/data/SaveData.h"
#include "game/data/SaveKeys.h"

namespace {
bool valid(ETheater episode) {
  return episode >= 0 && episode < ETheater_Max;
}
bool get(const bool (&flags)[ETheater_Max], ETheater episode) {
  return valid(episode) && flags[episode];
}
// Flags the save even when the value does not change; a rejected episode leaves the save flag
// alone.
void set(bool (&flags)[ETheater_Max], ETheater episode, bool on) {
  if (!valid(episode)) return;
  flags[episode] = on;
  SaveData::getInstance()->SaveSetFlag();
}
}  // namespace

bool SaveDataTheater::getTheater(ETheater episode) const {
  return get(mObtained, episode);
}
void SaveDataTheater::setTheater(ETheater episode, bool on) {
  set(mObtained, episode, on);
}
bool SaveDataTheater::getTheaterUpdate(ETheater episode) const {
  return get(mUpdate, episode);
}
void SaveDataTheater::setTheaterUpdate(ETheater episode, bool on) {
  set(mUpdate, episode, on);
}
bool SaveDataTheater::getTheaterAppear(ETheater episode) const {
  return get(mAppear, episode);
}
void SaveDataTheater::setTheaterAppear(ETheater episode, bool on) {
  set(mAppear, episode, on);
}

std::string SaveDataTheater::getStringToTheater(ETheater episode) {
  return valid(episode) ? SaveKeys::kTheaterKey[episode] : "";
}
