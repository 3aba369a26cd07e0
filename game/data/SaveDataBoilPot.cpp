/*
 * Keeps the pot's state and marks the SaveData singleton after each accepted change, even when the
 * new value equals the old one. Rejected values leave both alone.
 */
#include "game/data/SaveDataBoilPot.h"

#include "game/data/SaveData.h"

namespace {
void markDirty() {
  SaveData::getInstance()->SaveSetFlag();
}
bool validEffect(EItemSioEffectPot effect) {
  return effect >= 0 && effect < EItemSioEffectPot_Max;
}
}  // namespace

void SaveDataBoilPot::setPot(EItemPot pot) {
  if (pot < 0 || pot >= EItem_Pot_Max) return;
  mPot = pot;
  markDirty();
}

void SaveDataBoilPot::setSkinKind(EItemSkin skin) {
  if (skin < 0 || skin >= EItemSkin_Max) return;
  mSkin = skin;
  markDirty();
}

bool SaveDataBoilPot::getSaltEffect(EItemSioEffectPot effect) const {
  return validEffect(effect) && mSalt[effect];
}

// The flag and its start time are stored apart: switching an effect off leaves mSaltTime as it
// was, so a caller that wants it cleared must call setInTimeSaltEffect too.
void SaveDataBoilPot::setSaltEffect(EItemSioEffectPot effect, bool on) {
  if (!validEffect(effect)) return;
  mSalt[effect] = on;
  markDirty();
}

time64 SaveDataBoilPot::getInTimeSaltEffect(EItemSioEffectPot effect) const {
  return validEffect(effect) ? mSaltTime[effect] : 0;
}

void SaveDataBoilPot::setInTimeSaltEffect(EItemSioEffectPot effect, time64 t) {
  if (!validEffect(effect)) return;
  mSaltTime[effect] = t;
  markDirty();
}

void SaveDataBoilPot::setPower(ESaveDataPower power) {
  if (power < 0 || power >= ESaveDataPower_Max) return;
  mPower = power;
  markDirty();
}
