/*
 * Wraps an interval action in a quarter sine wave that slows to a stop.
 */
#include "engine/action/EaseSineOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
  return createWith(new EaseSineOut(), [&](EaseSineOut* e) { return e->initWithAction(action); });
}

float EaseSineOut::ease(float t) const {
  // At t = 0.5 this is about 0.707, well past the halfway value.
  return std::sin(t * kHalfPi);
}

EaseSineOut* EaseSineOut::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
