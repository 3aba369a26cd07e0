/*
 * Interpolates x and y scale separately between values read at start and fixed ends; the uniform
 * overload just passes one value for both.
 */
#include "engine/action/ScaleTo.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createWith(new ScaleTo(), [&](ScaleTo* a) {
    a->initWithDuration(duration);
    a->mEndX = scaleX;
    a->mEndY = scaleY;
  });
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Reading the scale here lets the same action run again from the target's new scale.
  mStartX = target->getScaleX();
  mStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!mTarget) return;
  // From 1 to 3, t = 0.5 gives 2.
  mTarget->setScaleX(mStartX + (mEndX - mStartX) * t);
  mTarget->setScaleY(mStartY + (mEndY - mStartY) * t);
}

ScaleTo* ScaleTo::clone() const {
  return create(mDuration, mEndX, mEndY);
}

}  // namespace engine
