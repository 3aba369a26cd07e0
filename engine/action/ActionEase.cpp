/*
 * Passes start, stop and eased progress on to one retained inner action, while the wrapper alone
 * keeps the time.
 */
#include "engine/action/ActionEase.h"

namespace engine {

ActionEase::~ActionEase() {
  if (mInner) mInner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  action->retain();
  mInner = action;
  // The inner action's step() is not called from here, so this copied duration sets the pace.
  initWithDuration(action->getDuration());
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mInner->startWithTarget(target);
}

void ActionEase::stop() {
  mInner->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  mInner->update(ease(t));
}

}  // namespace engine
