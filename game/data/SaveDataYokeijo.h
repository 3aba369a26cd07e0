#pragma once

#include <memory>
#include <vector>

#include "game/data/SaveDataEnums.h"
#include "game/data/SaveDataNiwatori.h"
#include "game/data/SaveDataNiwatoriEgg.h"
#include "game/data/SaveDataYokeijoFutureSpawning.h"
#include "game/util/Clock.h"

// One farm floor: its feed, its chickens (at most 5), the eggs lying on it (at most 15) and its lay schedule.
class SaveDataYokeijo {
 public:
  static constexpr int kMaxNiwatori = 5;
  static constexpr int kMaxNiwatoriEgg = 15;
  static constexpr int kMaxFuture = 15;  // entries kept in the save

  int getFood() const { return mFood; }
  // Feeds outside 0-6 (6 = no feed) are ignored.
  void setFood(EYokeijoFood food);
  time64 getFoodTime() const { return mFoodTime; }
  void setFoodTime(time64 t);
  // When the feed runs out: food time + the feed's duration (0 for no feed).
  time64 getFoodEndTime() const;

  const std::vector<std::unique_ptr<SaveDataNiwatori>>& getNiwatori() const { return mNiwatori; }
  const std::vector<std::unique_ptr<SaveDataNiwatoriEgg>>& getNiwatoriEgg() const { return mEggs; }
  std::vector<SaveDataYokeijoFutureSpawning>& getFuture() { return mFuture; }
  const std::vector<SaveDataYokeijoFutureSpawning>& getFuture() const { return mFuture; }

  // A new chicken (breed 0, stage 0, times 0) owned by the floor, or null when it has 5.
  SaveDataNiwatori* addNiwatori();
  // Removes and destroys the chicken; one not on this floor is ignored.
  void delNiwatori(SaveDataNiwatori* niwatori);
  // A new laid egg (kind 8, angle 0, x 0) owned by the floor, or null when it has 15.
  SaveDataNiwatoriEgg* addNiwatoriEgg();
  void delNiwatoriEgg(SaveDataNiwatoriEgg* egg);

  // Starts the floor now: feed 1, a single breed-0 chicken hatched now, no laid eggs; the schedule stays.
  void init();

 private:
  int mFood = EYokeijoFood_Max;
  time64 mFoodTime = 0;
  std::vector<std::unique_ptr<SaveDataNiwatori>> mNiwatori;
  std::vector<std::unique_ptr<SaveDataNiwatoriEgg>> mEggs;
  std::vector<SaveDataYokeijoFutureSpawning> mFuture;
};
