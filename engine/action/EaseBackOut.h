#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: overshoots the end, then settles (overshoot 1.70158).
class EaseBackOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseBackOut* create(ActionInterval* action);
  EaseBackOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseBackOut() = default;
};

}  // namespace engine
