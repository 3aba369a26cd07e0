/*
 * Each stored count or flag goes through SaveSetFlag on the shared store, even when the value is
 * unchanged.
 */
#include "game/data/SaveDataMubbo.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/data/SaveData.h"

void SaveDataMubbo::setHoldrNum(int num) {
  mNum = num;
  SaveData::getInstance()->SaveSetFlag();
}

void SaveDataMubbo::addHoldrNum(int n) {
  // Added in 64 bits so a large n cannot overflow before the clamp; 990 + 20 stores 999.
  std::int64_t sum = std::int64_t{mNum} + n;
  setHoldrNum(static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, 999)));
}

bool SaveDataMubbo::getFlg(ESaveDataMubbo flag) const {
  return flag >= 0 && flag < ESaveDataMubbo_Max && mFlg[flag];
}

void SaveDataMubbo::setFlg(ESaveDataMubbo flag, bool on) {
  if (flag < 0 || flag >= ESaveDataMubbo_Max) return;
  mFlg[flag] = on;
  SaveData::getInstance()->SaveSetFlag();
}
