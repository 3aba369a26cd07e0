/*
 * Wraps an interval action in a decaying sine around one.
 */
#include "engine/action/EaseElasticOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  return createWith(new EaseElasticOut(), [&](EaseElasticOut* e) {
    if (!e->initWithAction(action)) return false;
    // The curve divides by the period, so zero or less falls back to 0.3.
    e->mPeriod = period > 0 ? period : 0.3f;
    return true;
  });
}

float EaseElasticOut::ease(float t) const {
  // Pins the ends: at t = 1 the sine term is generally not quite zero.
  if (t <= 0 || t >= 1) return t;
  const float s = mPeriod / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 4 * kHalfPi / mPeriod) + 1;
}

EaseElasticOut* EaseElasticOut::clone() const {
  return create(mInner->clone(), mPeriod);
}

}  // namespace engine
