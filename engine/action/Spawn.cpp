/*
 * Turns the shared progress into elapsed time, and that into a local progress for each child,
 * which update starts, advances and stops. create retains the children and the destructor releases
 * them. mState runs parallel to mActions and is reset on every start, so the action can run again.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace engine {

namespace {
const double kTimeEpsilon = 1e-6;
}  // namespace

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return createWith(new Spawn(), [&](Spawn* s) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
      if (!a) continue;
      a->retain();
      s->mActions.push_back(a);
      longest = std::max(longest, a->getDuration());
    }
    if (s->mActions.empty()) return false;
    s->mState.assign(s->mActions.size(), 0);
    s->initWithDuration(longest);
    return true;
  });
}

Spawn::~Spawn() {
  for (FiniteTimeAction* a : mActions) a->release();
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mState.assign(mActions.size(), 0);
}

void Spawn::stop() {
  // Only running children are stopped here; finished ones already got their stop in update.
  for (size_t i = 0; i < mActions.size(); ++i)
    if (mState[i] == 1) mActions[i]->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  // Holds a reference so that a child releasing this action cannot destroy it in mid-loop.
  retain();
  double now = t >= 1 ? mDuration : t * static_cast<double>(mDuration);
  Node* target = mTarget;
  for (size_t i = 0; i < mActions.size(); ++i) {
    if (mState[i] == 2) continue;
    FiniteTimeAction* action = mActions[i];
    if (mState[i] == 0) {
      action->startWithTarget(target);
      mState[i] = 1;
    }
    double duration = action->getDuration();
    float local = 1;
    // With durations 2 and 4, t = 0.5 gives now = 2: the first child gets 1 and ends, the second
    // gets 0.5.
    if (duration > 0 && now + kTimeEpsilon < duration) local = static_cast<float>(now / duration);
    action->update(local);
    if (local >= 1) {
      action->stop();
      mState[i] = 2;
    }
  }
  release();
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const FiniteTimeAction* a : mActions) copies.push_back(a->clone());
  return create(copies);
}

}  // namespace engine
