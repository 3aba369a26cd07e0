/*
 * Four parallel arrays indexed by quest share the get and set helpers, which do the range check
 * and the dirty marking. Achieved, update and appear writes mark the store dirty even when nothing
 * changes; server, review and SNS writes do so only on a change.
 */
#include "game/data/SaveDataQuest.h"

#include "game/data/SaveData.h"
#include "game/data/SaveKeys.h"

namespace {
void markDirty() {
  SaveData::getInstance()->SaveSetFlag();
}
bool valid(EQuest quest) {
  return quest >= 0 && quest < EQuest_Max;
}
// Taking the array by reference fixes its length at EQuest_Max, so the bound tested in valid
// always fits it.
bool get(const bool (&flags)[EQuest_Max], EQuest quest) {
  return valid(quest) && flags[quest];
}
void set(bool (&flags)[EQuest_Max], EQuest quest, bool on) {
  if (!valid(quest)) return;
  flags[quest] = on;
  markDirty();
}
}  // namespace

bool SaveDataQuest::getQuest(EQuest quest) const {
  return get(mAchieved, quest);
}
void SaveDataQuest::setQuest(EQuest quest, bool on) {
  set(mAchieved, quest, on);
}
bool SaveDataQuest::getQuestUpdate(EQuest quest) const {
  return get(mUpdate, quest);
}
void SaveDataQuest::setQuestUpdate(EQuest quest, bool on) {
  set(mUpdate, quest, on);
}
bool SaveDataQuest::getQuestAppear(EQuest quest) const {
  return get(mAppear, quest);
}
void SaveDataQuest::setQuestAppear(EQuest quest, bool on) {
  set(mAppear, quest, on);
}
bool SaveDataQuest::getQuestServer(EQuest quest) const {
  return get(mServer, quest);
}
void SaveDataQuest::setQuestServer(EQuest quest, bool on) {
  // The quest is checked here as well as in set, since mServer is read first.
  if (!valid(quest) || mServer[quest] == on) return;
  set(mServer, quest, on);
}

void SaveDataQuest::setReview(bool on) {
  if (mReview == on) return;
  mReview = on;
  markDirty();
}

void SaveDataQuest::setSns(bool on) {
  if (mSns == on) return;
  mSns = on;
  markDirty();
}

std::string SaveDataQuest::getStringToQuest(EQuest quest) {
  // Indexed by enum value, so kQuestKey must follow the order of EQuest.
  return valid(quest) ? SaveKeys::kQuestKey[quest] : "";
}
