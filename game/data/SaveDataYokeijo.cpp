/*
 * Changes one farm floor's records and flags the save after each change made here. Chickens and
 * eggs are owned through unique_ptr, so the raw pointers from the add methods stay valid while the
 * lists grow, and die when the record is deleted or init clears the list. An add over the cap or a
 * delete of a foreign record changes nothing and leaves the save flag alone.
 */
#include "game/data/SaveDataYokeijo.h"

#include <algorithm>

#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"

namespace {
void markDirty() {
  SaveData::getInstance()->SaveSetFlag();
}

template <typename T>
void removeOwned(std::vector<std::unique_ptr<T>>& list, T* item) {
  auto it =
      std::find_if(list.begin(), list.end(), [item](const std::unique_ptr<T>& p) { return p.get() == item; });
  if (it == list.end()) return;
  // Destroys the record and moves later entries down one index: deleting chicken 1 of four turns
  // chicken 2 into 1. Scheduled lays name chickens by index.
  list.erase(it);
  markDirty();
}
}  // namespace

void SaveDataYokeijo::setFood(EYokeijoFood food) {
  // EYokeijoFood_Max itself passes, because it stands for no feed.
  if (food < 0 || food > EYokeijoFood_Max) return;
  mFood = food;
  markDirty();
}

void SaveDataYokeijo::setFoodTime(time64 t) {
  mFoodTime = t;
  markDirty();
}

time64 SaveDataYokeijo::getFoodEndTime() const {
  return mFoodTime + ParameterNiwatoriData::getFoodEnabledTime(static_cast<EYokeijoFood>(mFood));
}

SaveDataNiwatori* SaveDataYokeijo::addNiwatori() {
  if (mNiwatori.size() >= kMaxNiwatori) return nullptr;
  mNiwatori.push_back(std::make_unique<SaveDataNiwatori>());
  markDirty();
  return mNiwatori.back().get();
}

void SaveDataYokeijo::delNiwatori(SaveDataNiwatori* niwatori) {
  removeOwned(mNiwatori, niwatori);
}

SaveDataNiwatoriEgg* SaveDataYokeijo::addNiwatoriEgg() {
  if (mEggs.size() >= kMaxNiwatoriEgg) return nullptr;
  mEggs.push_back(std::make_unique<SaveDataNiwatoriEgg>());
  markDirty();
  return mEggs.back().get();
}

void SaveDataYokeijo::delNiwatoriEgg(SaveDataNiwatoriEgg* egg) {
  removeOwned(mEggs, egg);
}

void SaveDataYokeijo::init() {
  const time64 now = Clock::now();
  setFood(EYokeijoFood_Type2);
  setFoodTime(now);
  // Emptying the list first keeps addNiwatori under its cap, so the pointer used unchecked below
  // is not null.
  mNiwatori.clear();
  SaveDataNiwatori* niwatori = addNiwatori();
  niwatori->setType(static_cast<ENiwatoriType>(0));
  niwatori->setAge(ENiwatoriAge_20);
  niwatori->setAgeThreshold(ENiwatoriAge_20, now);
  const ENiwatoriType breed = static_cast<ENiwatoriType>(0);
  niwatori->setAgeThreshold(ENiwatoriAge_40,
                            now + ParameterNiwatoriData::getAgeThreshold(breed, ENiwatoriAge_40));
  // Builds on the 40 time, not on now: with now 1000 and spans 500 and 300, the stages fall at
  // 1500 and 1800.
  niwatori->setAgeThreshold(ENiwatoriAge_60,
                            niwatori->getAgeThreshold(ENiwatoriAge_40) +
                                ParameterNiwatoriData::getAgeThreshold(breed, ENiwatoriAge_60));
  mEggs.clear();
  markDirty();
}
