#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Sixtieths of a second do not add up exactly in floating point; an action due within this margin ends.
const double kTimeEpsilon = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
  mDuration = std::max(0.0f, duration);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  mElapsed = 0;
  mFirstStep = true;
  mDone = false;
}

void ActionInterval::step(float dt) {
  if (mFirstStep)
    mFirstStep = false;
  else
    mElapsed += dt;
  float t = 1;
  if (mDuration > 0 && mElapsed + kTimeEpsilon < mDuration) t = static_cast<float>(mElapsed / mDuration);
  if (t >= 1) mDone = true;
  update(std::min(1.0f, std::max(0.0f, t)));
}

bool ActionInterval::isDone() const {
  return mDone;
}

}  // namespace engine
