/*
 * Wraps an interval action in a quarter cosine wave that starts at zero speed.
 */
#include "engine/action/EaseSineIn.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  return createWith(new EaseSineIn(), [&](EaseSineIn* e) { return e->initWithAction(action); });
}

float EaseSineIn::ease(float t) const {
  // At t = 0.5 this is 1 - 0.707, about 0.293.
  return 1 - std::cos(t * kHalfPi);
}

EaseSineIn* EaseSineIn::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
