#pragma once

#include "game/data/SaveDataEnums.h"

// One egg lying on a farm floor; owned by its floor.
class SaveDataNiwatoriEgg {
 public:
  int getTamago() const { return mTamago; }
  // Kinds outside 0-8 (8 = not set) are ignored.
  void setTamago(EItemTamago kind);
  float getAngle() const { return mAngle; }
  void setAngle(float degrees);
  // Horizontal position on the floor.
  float getWidth() const { return mWidth; }
  void setWigth(float x);

 private:
  int mTamago = EItem_Tamago_Max;
  float mAngle = 0.0f;
  float mWidth = 0.0f;
};
