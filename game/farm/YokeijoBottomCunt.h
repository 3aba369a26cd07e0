#pragma once

#include "engine/node/Sprite.h"

// One digit of the harvest counter: a plate whose upper and lower halves flip forward one digit at a time
// (0.1 s each half, 9 wrapping to 0) until it shows its target.
class YokeijoBottomCunt : public engine::Sprite {
 public:
  static constexpr float kHalfFlipDuration = 0.1f;

  // A plate showing `digit` (0-9) and aiming at it.
  static YokeijoBottomCunt* create(int digit);

  void setTarget(int digit) { mTarget = digit; }
  int getTarget() const { return mTarget; }
  // The digit the upper half shows.
  int getDigit() const { return mUpper->getTag(); }
  bool isFlipping() const { return mFlipping; }
  engine::Sprite* getUpper() const { return mUpper; }
  engine::Sprite* getLower() const { return mLower; }

  // Starts a one-step flip when the slot is idle and not at its target.
  void flip();

 protected:
  YokeijoBottomCunt() = default;
  bool initWithDigit(int digit);

 private:
  engine::Sprite* makeUpper(int digit) const;
  engine::Sprite* makeLower(int digit) const;
  // Second half of a flip: the new lower half unfolds over the old one.
  void flipLower(int next);

  engine::Sprite* mUpper = nullptr;
  engine::Sprite* mLower = nullptr;
  int mTarget = 0;
  bool mFlipping = false;
};
