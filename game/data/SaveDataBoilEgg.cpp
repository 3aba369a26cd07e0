/*
 * Holds the state of one egg and reports changes to the SaveData singleton, so the setters need
 * that instance to exist. A rejected value changes nothing and marks nothing.
 */
#include "game/data/SaveDataBoilEgg.h"

#include "game/data/SaveData.h"

namespace {
void markDirty() {
  SaveData::getInstance()->SaveSetFlag();
}
}  // namespace

void SaveDataBoilEgg::setKind(EItemTamago kind) {
  // A new egg holds 8 here, one past the last valid kind, and 8 is refused, so a kind once set
  // can't go back to unset.
  if (kind < 0 || kind >= EItem_Tamago_Max) return;
  mKind = kind;
  markDirty();
}

void SaveDataBoilEgg::setStatus(EEggState status) {
  if (status < 0 || status >= EEggState_Max) return;
  mStatus = status;
  markDirty();
}

void SaveDataBoilEgg::setMubbo(EItemMubbo mubbo) {
  if (mubbo < 0 || mubbo >= EItemMubbo_Max) return;
  mMubbo = mubbo;
  markDirty();
}

bool SaveDataBoilEgg::getSaltEffect(EItemSioEffectEgg effect) const {
  return effect >= 0 && effect < EItemSioEffectEgg_Max && mSalt[effect];
}

void SaveDataBoilEgg::setSaltEffect(EItemSioEffectEgg effect, bool on) {
  if (effect < 0 || effect >= EItemSioEffectEgg_Max || mSalt[effect] == on) return;
  mSalt[effect] = on;
  markDirty();
}

void SaveDataBoilEgg::setInTime(time64 t) {
  mInTime = t;
  markDirty();
}

void SaveDataBoilEgg::setNewTime(time64 t) {
  mNewTime = t;
  markDirty();
}
