#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: (2t)^rate / 2 below one half, else 1 - (2 - 2t)^rate / 2.
class EaseInOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseInOut() = default;
  float mRate = 1;
};

}  // namespace engine
