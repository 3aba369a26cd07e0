/*
 * Wraps an interval action in a cubic curve that dips below zero before rising to one.
 */
#include "engine/action/EaseBackIn.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kOvershoot = 1.70158f;
}  // namespace

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
  return createWith(new EaseBackIn(), [&](EaseBackIn* e) { return e->initWithAction(action); });
}

float EaseBackIn::ease(float t) const {
  const float s = kOvershoot;
  // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
  return t * t * ((s + 1) * t - s);
}

EaseBackIn* EaseBackIn::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
