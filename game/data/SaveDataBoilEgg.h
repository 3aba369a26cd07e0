#pragma once

#include "game/data/SaveDataEnums.h"
#include "game/util/Clock.h"

// One egg in the boiling pot; owned by the store's egg list.
class SaveDataBoilEgg {
 public:
  int getKind() const { return mKind; }
  // Kinds outside 0-7 are ignored.
  void setKind(EItemTamago kind);
  int getStatus() const { return mStatus; }
  // States outside 0-8 are ignored.
  void setStatus(EEggState status);
  int getMubbo() const { return mMubbo; }
  // Characters outside 0-111 are ignored.
  void setMubbo(EItemMubbo mubbo);
  // False for effects outside 0-9; the setter ignores them and marks dirty only on change.
  bool getSaltEffect(EItemSioEffectEgg effect) const;
  void setSaltEffect(EItemSioEffectEgg effect, bool on);
  time64 getInTime() const { return mInTime; }
  void setInTime(time64 t);
  time64 getNewTime() const { return mNewTime; }
  void setNewTime(time64 t);

 private:
  int mKind = EItem_Tamago_Max;
  int mStatus = EEggState_Max;
  int mMubbo = EItemMubbo_Max;
  bool mSalt[EItemSioEffectEgg_Max] = {};
  time64 mInTime = 0;
  time64 mNewTime = 0;
};
