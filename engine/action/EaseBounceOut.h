#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: falls and bounces three times on the end value.
class EaseBounceOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseBounceOut* create(ActionInterval* action);
  EaseBounceOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseBounceOut() = default;
};

}  // namespace engine
