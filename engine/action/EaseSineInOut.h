#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Easing: (1 - cos(t pi)) / 2.
class EaseSineInOut : public ActionEase {
 public:
  // Null when `action` is null.
  static EaseSineInOut* create(ActionInterval* action);
  EaseSineInOut* clone() const override;
  float ease(float t) const override;

 private:
  EaseSineInOut() = default;
};

}  // namespace engine
