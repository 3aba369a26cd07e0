/*
 * Fixes the signed turn at start, then interpolates along it.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
  return createWith(new RotateTo(), [&](RotateTo* a) {
    a->initWithDuration(duration);
    a->mEnd = degrees;
  });
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mStart = target->getRotation();
  // fmod leaves a value within 360 either way, so one correction is enough: from 350 to 10 gives
  // -340, then 20, and the rotation ends at 370.
  float diff = std::fmod(mEnd - mStart, 360.0f);
  if (diff > 180) diff -= 360;
  if (diff <= -180) diff += 360;
  mDiff = diff;
}

void RotateTo::update(float t) {
  if (mTarget) mTarget->setRotation(mStart + mDiff * t);
}

RotateTo* RotateTo::clone() const {
  return create(mDuration, mEnd);
}

}  // namespace engine
