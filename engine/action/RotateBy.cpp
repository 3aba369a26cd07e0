#include "engine/action/RotateBy.h"

#include "engine/node/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
  RotateBy* a = new RotateBy();
  a->initWithDuration(duration);
  a->mDelta = degrees;
  a->autorelease();
  return a;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mApplied = 0;
}

void RotateBy::update(float t) {
  if (!mTarget) return;
  float now = mDelta * t;
  mTarget->setRotation(mTarget->getRotation() + (now - mApplied));
  mApplied = now;
}

}  // namespace engine
