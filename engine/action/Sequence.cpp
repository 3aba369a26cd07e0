/*
 * Turns overall progress into local progress for one child at a time. create retains the children
 * and records their start times; update walks mCurrent forward, starting, finishing and stopping
 * each child in order.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace engine {

namespace {
const double kTimeEpsilon = 1e-6;
}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createWith(new Sequence(), [&](Sequence* s) {
    double start = 0;
    for (FiniteTimeAction* a : actions) {
      if (!a) continue;
      a->retain();
      s->mActions.push_back(a);
      // Durations 1, 0 and 2 give starts 0, 1 and 1.
      s->mStarts.push_back(start);
      start += a->getDuration();
    }
    if (s->mActions.empty()) return false;
    s->initWithDuration(static_cast<float>(start));
    return true;
  });
}

Sequence::~Sequence() {
  for (FiniteTimeAction* a : mActions) a->release();
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mCurrent = 0;
  mCurrentStarted = false;
}

void Sequence::stop() {
  if (mCurrentStarted && mCurrent < mActions.size()) mActions[mCurrent]->stop();
  mCurrentStarted = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  retain();  // a child may remove the target and with it this sequence
  double now = t >= 1 ? mDuration : t * static_cast<double>(mDuration);
  // Held locally so later children start with the same target even if an earlier one changes
  // mTarget.
  Node* target = mTarget;
  while (mCurrent < mActions.size()) {
    FiniteTimeAction* action = mActions[mCurrent];
    double start = mStarts[mCurrent];
    if (!mCurrentStarted) {
      if (now + kTimeEpsilon < start) break;
      // Started only when due, so the child reads the state its predecessors left.
      action->startWithTarget(target);
      mCurrentStarted = true;
    }
    double duration = action->getDuration();
    // Stays 1 for instant or finished children. With durations 1, 0 and 2, a step to 1.5 finishes
    // two children and gives the third 0.25.
    float local = 1;
    if (duration > 0 && now + kTimeEpsilon < start + duration)
      local = static_cast<float>(std::max(0.0, (now - start) / duration));
    action->update(local);
    if (local < 1) break;
    action->stop();
    mCurrentStarted = false;
    ++mCurrent;
  }
  release();
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  // Copies each child so the two sequences share no running state.
  for (const FiniteTimeAction* a : mActions) copies.push_back(a->clone());
  return create(copies);
}

}  // namespace engine
