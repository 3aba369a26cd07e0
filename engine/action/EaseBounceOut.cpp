/*
 * Wraps an interval action in four pieces of one parabola, each shifted in time and raised.
 */
#include "engine/action/EaseBounceOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
  return createWith(new EaseBounceOut(), [&](EaseBounceOut* e) { return e->initWithAction(action); });
}

float EaseBounceOut::ease(float t) const {
  // 7.5625 is 2.75 squared, so this piece reaches 1 at t = 1 / 2.75, as the later pieces do at
  // their edges.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

EaseBounceOut* EaseBounceOut::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
