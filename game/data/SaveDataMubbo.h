#pragma once

#include "game/data/SaveDataEnums.h"

// Holdings of one character: how many are held and four flags.
class SaveDataMubbo {
 public:
  int getHoldrNum() const { return mNum; }
  // Stores the count as given (no clamp).
  void setHoldrNum(int num);
  // count + n, at most 999 (and not below the int range), through setHoldrNum.
  void addHoldrNum(int n);
  // False for flags outside 0-3; the setter ignores them.
  bool getFlg(ESaveDataMubbo flag) const;
  void setFlg(ESaveDataMubbo flag, bool on);

 private:
  int mNum = 0;
  bool mFlg[ESaveDataMubbo_Max] = {};
};
