/*
 * Wraps an interval action in a power curve that undoes EaseIn of the same rate.
 */
#include "engine/action/EaseOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  return createWith(new EaseOut(), [&](EaseOut* e) {
    if (!e->initWithAction(action)) return false;
    e->mRate = rate;
    return true;
  });
}

float EaseOut::ease(float t) const {
  // With rate 2, t = 0.25 gives 0.5.
  return std::pow(t, 1 / mRate);
}

EaseOut* EaseOut::clone() const {
  return create(mInner->clone(), mRate);
}

}  // namespace engine
