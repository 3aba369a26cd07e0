#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: 1 - cos(t pi/2).
class EaseSineIn : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseSineIn* create(ActionInterval* action);
  EaseSineIn* clone() const override;
  float ease(float t) const override;

 private:
  EaseSineIn() = default;
};

}  // namespace engine
