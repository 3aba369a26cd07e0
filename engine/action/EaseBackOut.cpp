/*
 * Wraps an interval action in a cubic curve that passes one and comes back to it.
 */
#include "engine/action/EaseBackOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kOvershoot = 1.70158f;
}  // namespace

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
  return createWith(new EaseBackOut(), [&](EaseBackOut* e) { return e->initWithAction(action); });
}

float EaseBackOut::ease(float t) const {
  const float s = kOvershoot;
  // Shifted to run from -1 to 0, so t = 0.5 gives about 1.088.
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}

EaseBackOut* EaseBackOut::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
