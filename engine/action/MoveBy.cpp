/*
 * Moves the target by differences, remembering in mApplied how much of the delta it has already
 * added.
 */
#include "engine/action/MoveBy.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createWith(new MoveBy(), [&](MoveBy* a) {
    a->initWithDuration(duration);
    a->mDelta = delta;
  });
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mApplied = Vec2::ZERO;
}

void MoveBy::update(float t) {
  if (!mTarget) return;
  Vec2 now = mDelta * t;
  // With delta x = 10, going from t = 0.3 to 0.5 adds 5 - 3 = 2.
  mTarget->setPosition(mTarget->getPosition() + (now - mApplied));
  mApplied = now;
}

MoveBy* MoveBy::clone() const {
  return create(mDuration, mDelta);
}

}  // namespace engine
