#pragma once

#include "engine/math/Size.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveDataEnums.h"

// Where a thrown egg of the catching game is.
enum EMiniGameYokeijo : int { EMiniGameYokeijo_Fall, EMiniGameYokeijo_Catch, EMiniGameYokeijo_Miss };

// One egg of the catching game: a sprite without a picture holding the raw egg of its kind, centred on it,
// with its own drift, fall speed and spin in pixels (degrees) per frame.
class miniGameYokeijoEgg : public engine::Sprite {
 public:
  // Autoreleased; a kind outside 0-7 gives null.
  static miniGameYokeijoEgg* create(EItemTamago kind);

  int getStatus() const { return mStatus; }
  void setStatus(EMiniGameYokeijo status) { mStatus = status; }
  // Now and then one of eight voices, then always the catch effect.
  void setSE();

  EItemTamago getKind() const { return mKind; }
  // The egg picture's size.
  engine::Size getEggSize() const;
  int getDrift() const { return mDrift; }
  void setDrift(int drift) { mDrift = drift; }
  int getFallSpeed() const { return mFallSpeed; }
  void setFallSpeed(int speed) { mFallSpeed = speed; }
  int getSpin() const { return mSpin; }
  void setSpin(int spin) { mSpin = spin; }

 protected:
  miniGameYokeijoEgg() = default;
  bool initWithKind(EItemTamago kind);

 private:
  int mDrift = 0;
  int mFallSpeed = 0;
  int mSpin = 0;
  int mStatus = EMiniGameYokeijo_Fall;
  EItemTamago mKind = EItem_Tamago_00;
  engine::Sprite* mEgg = nullptr;
};
