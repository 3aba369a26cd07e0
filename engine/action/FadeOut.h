#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target from its current opacity to 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;

 private:
  FadeOut() = default;
};

}  // namespace engine
