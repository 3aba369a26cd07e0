/*
 * Works out regained hearts from a time stamp in the save data instead of a running timer. spend()
 * sets the stamp on leaving full, recover() turns whole periods into hearts and moves the stamp
 * on, and lifeTimeText() only reads.
 */
#include "game/minigames/miniGameTamagoHeart.h"

#include <algorithm>
#include <cstdio>

#include "game/data/SaveData.h"

namespace {

bool isFull(const SaveData* save) {
  return save->getMiniGameHeart() >= SaveData::kMiniGameHeartMax;
}

}  // namespace

void miniGameTamagoHeart::spend() {
  SaveData* save = SaveData::getInstance();
  save->delMiniGameHeart(1);
  // Later spends leave the stamp alone, so time already waited towards the next heart is kept.
  if (save->getMiniGameHeart() == SaveData::kMiniGameHeartMax - 1) save->setMiniGameLastTime(Clock::now());
}

void miniGameTamagoHeart::refill() {
  SaveData* save = SaveData::getInstance();
  save->addMiniGameHeart(SaveData::kMiniGameHeartMax);
  save->setMiniGameLastTime(Clock::now());
}

bool miniGameTamagoHeart::recover() {
  SaveData* save = SaveData::getInstance();
  if (isFull(save)) return false;
  const time64 now = Clock::now();
  const time64 elapsed = now - save->getMiniGameLastTime();
  if (elapsed < 0) {
    save->setMiniGameLastTime(now);
    return false;
  }
  const time64 periods = elapsed / kRecoverySeconds;
  if (periods == 0) return false;
  save->addMiniGameHeart(static_cast<int>(std::min<time64>(periods, SaveData::kMiniGameHeartMax)));
  // The remainder carries over: 1500 s elapsed gives 2 hearts and moves the stamp by 1200 s,
  // leaving 300 s counted.
  save->setMiniGameLastTime(save->getMiniGameLastTime() + periods * kRecoverySeconds);
  return true;
}

std::string miniGameTamagoHeart::lifeTimeText() {
  const SaveData* save = SaveData::getInstance();
  if (isFull(save)) return "MAX";
  const time64 elapsed =
      std::clamp<time64>(Clock::now() - save->getMiniGameLastTime(), 0, kRecoverySeconds - 1);
  const int left = static_cast<int>(kRecoverySeconds - 1 - elapsed);
  char text[16];  // room for any int, so the compiler sees no truncation
  std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
  return text;
}
