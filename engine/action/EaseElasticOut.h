#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: overshoots and rings down: 2^(-10t) sin((t - p/4) 2pi / p) + 1.
class EaseElasticOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
  EaseElasticOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseElasticOut() = default;
  float mPeriod = 0.3f;
};

}  // namespace engine
