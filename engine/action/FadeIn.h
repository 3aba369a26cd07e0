#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades the target from its current opacity to 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;

 private:
  FadeIn() = default;
};

}  // namespace engine
