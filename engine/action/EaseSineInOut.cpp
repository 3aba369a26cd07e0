/*
 * Wraps an interval action in half a cosine wave, slow at both ends.
 */
#include "engine/action/EaseSineInOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
  return createWith(new EaseSineInOut(), [&](EaseSineInOut* e) { return e->initWithAction(action); });
}

float EaseSineInOut::ease(float t) const {
  // 2 * kHalfPi is pi, so t = 0.25 gives about 0.146 and t = 0.5 gives 0.5.
  return 0.5f * (1 - std::cos(t * 2 * kHalfPi));
}

EaseSineInOut* EaseSineInOut::clone() const {
  return create(mInner->clone());
}

}  // namespace engine
