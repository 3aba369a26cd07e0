#include "engine/action/MoveTo.h"

#include "engine/node/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  MoveTo* a = new MoveTo();
  a->initWithDuration(duration);
  a->mEnd = position;
  a->autorelease();
  return a;
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mStart = target->getPosition();
}

void MoveTo::update(float t) {
  if (mTarget) mTarget->setPosition(mStart + (mEnd - mStart) * t);
}

}  // namespace engine
