/*
 * Wraps an interval action in two mirrored power curves.
 */
#include "engine/action/EaseInOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  return createWith(new EaseInOut(), [&](EaseInOut* e) {
    if (!e->initWithAction(action)) return false;
    e->mRate = rate;
    return true;
  });
}

float EaseInOut::ease(float t) const {
  // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
  if (t < 0.5f) return 0.5f * std::pow(2 * t, mRate);
  return 1 - 0.5f * std::pow(2 - 2 * t, mRate);
}

EaseInOut* EaseInOut::clone() const {
  return create(mInner->clone(), mRate);
}

}  // namespace engine
