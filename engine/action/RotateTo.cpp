#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/node/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
  RotateTo* a = new RotateTo();
  a->initWithDuration(duration);
  a->mEnd = degrees;
  a->autorelease();
  return a;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mStart = target->getRotation();
  float diff = std::fmod(mEnd - mStart, 360.0f);
  if (diff > 180) diff -= 360;
  if (diff <= -180) diff += 360;
  mDiff = diff;
}

void RotateTo::update(float t) {
  if (mTarget) mTarget->setRotation(mStart + mDiff * t);
}

}  // namespace engine
