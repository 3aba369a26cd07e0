#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: backs up first (overshoot 1.70158).
class EaseBackIn : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseBackIn* create(ActionInterval* action);
  EaseBackIn* clone() const override;
  float ease(float t) const override;

 private:
  EaseBackIn() = default;
};

}  // namespace engine
