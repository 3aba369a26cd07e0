#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: back-in for the first half, back-out for the second.
class EaseBackInOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseBackInOut* create(ActionInterval* action);
  EaseBackInOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseBackInOut() = default;
};

}  // namespace engine
