/*
 * Maps its own progress onto cycles of a retained inner action, finishing and restarting that
 * action as often as one step requires.
 */
#include "engine/action/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  if (!action || times == 0) return nullptr;
  return createWith(new Repeat(), [&](Repeat* r) {
    action->retain();
    r->mInner = action;
    r->mTimes = times;
    r->initWithDuration(action->getDuration() * times);
  });
}

Repeat::~Repeat() {
  if (mInner) mInner->release();
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mDoneCycles = 0;
  mInner->startWithTarget(target);
}

void Repeat::stop() {
  // After the last cycle, update has already stopped the inner action.
  if (mDoneCycles < mTimes) mInner->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  // Keeps this object alive if the inner action drops the last other reference to it.
  retain();
  Node* target = mTarget;
  double inner = mInner->getDuration();
  double now = t >= 1 ? mDuration : std::max(0.0, t * static_cast<double>(mDuration));
  unsigned int due = mTimes;
  // With an inner duration of 0.5 and three times, t = 0.5 gives 0.75 / 0.5, so one cycle is due
  // and the next stands at 0.5.
  if (t < 1 && inner > 0) due = static_cast<unsigned int>(std::floor(now / inner + 1e-6));
  while (mDoneCycles < due && mDoneCycles < mTimes) {
    mInner->update(1);
    mInner->stop();
    ++mDoneCycles;
    if (mDoneCycles < mTimes) mInner->startWithTarget(target);
  }
  if (mDoneCycles < mTimes && inner > 0)
    mInner->update(static_cast<float>((now - mDoneCycles * inner) / inner));
  release();
}

Repeat* Repeat::clone() const {
  return create(mInner->clone(), mTimes);
}

}  // namespace engine
