#include "engine/action/MoveBy.h"

#include "engine/node/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  MoveBy* a = new MoveBy();
  a->initWithDuration(duration);
  a->mDelta = delta;
  a->autorelease();
  return a;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mApplied = Vec2::ZERO;
}

void MoveBy::update(float t) {
  if (!mTarget) return;
  Vec2 now = mDelta * t;
  mTarget->setPosition(mTarget->getPosition() + (now - mApplied));
  mApplied = now;
}

}  // namespace engine
