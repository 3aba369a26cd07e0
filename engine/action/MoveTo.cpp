/*
 * Interpolates between a position read at start and a fixed end.
 */
#include "engine/action/MoveTo.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createWith(new MoveTo(), [&](MoveTo* a) {
    a->initWithDuration(duration);
    a->mEnd = position;
  });
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mStart = target->getPosition();
}

void MoveTo::update(float t) {
  // Overwrites the position, so moves made between steps are lost; t above 1 carries the target
  // past the end.
  if (mTarget) mTarget->setPosition(mStart + (mEnd - mStart) * t);
}

MoveTo* MoveTo::clone() const {
  return create(mDuration, mEnd);
}

}  // namespace engine
