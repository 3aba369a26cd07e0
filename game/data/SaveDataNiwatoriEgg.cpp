/*
 * Accepted values mark the store dirty even when they equal the old ones.
 */
#include "game/data/SaveDataNiwatoriEgg.h"

#include "game/data/SaveData.h"

namespace {
void markDirty() {
  SaveData::getInstance()->SaveSetFlag();
}
}  // namespace

void SaveDataNiwatoriEgg::setTamago(EItemTamago kind) {
  // The upper bound is inclusive so that an egg can be set back to 8.
  if (kind < 0 || kind > EItem_Tamago_Max) return;
  mTamago = kind;
  markDirty();
}

void SaveDataNiwatoriEgg::setAngle(float degrees) {
  mAngle = degrees;
  markDirty();
}

void SaveDataNiwatoriEgg::setWigth(float x) {
  mWidth = x;
  markDirty();
}
