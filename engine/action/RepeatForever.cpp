/*
 * Drives a retained inner action from its own clock, overriding step because an endless action has
 * no overall progress.
 */
#include "engine/action/RepeatForever.h"

#include "engine/base/Create.h"

namespace engine {

namespace {
const double kTimeEpsilon = 1e-6;
}  // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  return createWith(new RepeatForever(), [&](RepeatForever* r) {
    action->retain();
    r->mInner = action;
  });
}

RepeatForever::~RepeatForever() {
  if (mInner) mInner->release();
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mCycleElapsed = 0;
  mInner->startWithTarget(target);
}

void RepeatForever::stop() {
  mInner->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  retain();
  Node* target = mTarget;
  // The first step adds no time, so the inner action begins at progress 0.
  if (mFirstStep)
    mFirstStep = false;
  else
    mCycleElapsed += dt;
  double duration = mInner->getDuration();
  // Handled apart, since subtracting a zero duration would never end the loop below.
  if (duration <= 0) {
    mInner->update(1);
    mInner->stop();
    mInner->startWithTarget(target);
    mCycleElapsed = 0;
  } else {
    // With duration 1, 0.9 elapsed and dt 0.25, one cycle ends and the next gets 0.15.
    while (mCycleElapsed + kTimeEpsilon >= duration) {
      mInner->update(1);
      mInner->stop();
      mCycleElapsed -= duration;
      // The epsilon can end a cycle slightly early, which would leave a negative remainder.
      if (mCycleElapsed < 0) mCycleElapsed = 0;
      mInner->startWithTarget(target);
    }
    mInner->update(static_cast<float>(mCycleElapsed / duration));
  }
  release();
}

RepeatForever* RepeatForever::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
