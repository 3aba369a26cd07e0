#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: t^(1/rate).
class EaseOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseOut() = default;
  float mRate = 1;
};

}  // namespace engine
