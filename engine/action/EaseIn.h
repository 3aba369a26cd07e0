#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: t^rate.
class EaseIn : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* clone() const override;
  float ease(float t) const override;

 private:
  EaseIn() = default;
  float mRate = 1;
};

}  // namespace engine
