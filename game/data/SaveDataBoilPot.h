#pragma once

#include "game/data/SaveDataEnums.h"
#include "game/util/Clock.h"

// The boiling pot in use: pot, skin, the salts on the whole pot and the power level.
class SaveDataBoilPot {
 public:
  int getPot() const { return mPot; }
  // Pots outside 0-9 are ignored.
  void setPot(EItemPot pot);
  int getSkinKind() const { return mSkin; }
  // Skins outside 0-5 are ignored.
  void setSkinKind(EItemSkin skin);
  // Effects outside 0-4 read false / 0 and are ignored by the setters.
  bool getSaltEffect(EItemSioEffectPot effect) const;
  void setSaltEffect(EItemSioEffectPot effect, bool on);
  time64 getInTimeSaltEffect(EItemSioEffectPot effect) const;
  void setInTimeSaltEffect(EItemSioEffectPot effect, time64 t);
  int getPower() const { return mPower; }
  // Levels outside 0-5 are ignored.
  void setPower(ESaveDataPower power);
  // How many eggs the pot holds: power + 5.
  int getPowerEggNum() const { return mPower + 5; }

 private:
  int mPot = EItem_Pot_Max;
  int mSkin = EItemSkin_Max;
  bool mSalt[EItemSioEffectPot_Max] = {};
  time64 mSaltTime[EItemSioEffectPot_Max] = {};
  int mPower = ESaveDataPower_Max;
};
