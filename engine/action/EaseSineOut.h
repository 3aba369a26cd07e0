#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: sin(t pi/2).
class EaseSineOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseSineOut* create(ActionInterval* action);
  EaseSineOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseSineOut() = default;
};

}  // namespace engine
