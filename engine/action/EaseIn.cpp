/*
 * Wraps an interval action in a power curve; a rate above 1 starts slowly.
 */
#include "engine/action/EaseIn.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return createWith(new EaseIn(), [&](EaseIn* e) {
    if (!e->initWithAction(action)) return false;
    e->mRate = rate;
    return true;
  });
}

float EaseIn::ease(float t) const {
  // With rate 2, t = 0.5 gives 0.25.
  return std::pow(t, mRate);
}

EaseIn* EaseIn::clone() const {
  return create(mInner->clone(), mRate);
}

}  // namespace engine
