/*
 * Wraps an interval action in two mirrored cubics that meet at 0.5 and leave the 0-1 range on both
 * sides.
 */
#include "engine/action/EaseBackInOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kOvershoot = 1.70158f;
}  // namespace

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
  return createWith(new EaseBackInOut(), [&](EaseBackInOut* e) { return e->initWithAction(action); });
}

float EaseBackInOut::ease(float t) const {
  const float s = kOvershoot * 1.525f;
  // With t doubled, 0.25 yields about -0.1 and 0.75 about 1.1.
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s)) + 1;
}

EaseBackInOut* EaseBackInOut::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
