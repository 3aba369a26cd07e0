/*
 * Turns the target by differences, with mApplied holding the part already added, so other rotation
 * changes survive.
 */
#include "engine/action/RotateBy.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
  return createWith(new RotateBy(), [&](RotateBy* a) {
    a->initWithDuration(duration);
    a->mDelta = degrees;
  });
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mApplied = 0;
}

void RotateBy::update(float t) {
  if (!mTarget) return;
  float now = mDelta * t;
  // With a delta of 90, going from t = 0.5 to 0.75 adds 67.5 - 45 = 22.5.
  mTarget->setRotation(mTarget->getRotation() + (now - mApplied));
  mApplied = now;
}

RotateBy* RotateBy::clone() const {
  return create(mDuration, mDelta);
}

}  // namespace engine
