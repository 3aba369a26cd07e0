#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

// Fades the target from its opacity at the first step to `opacity`, through the virtual setOpacity.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo() = default;
  bool initWithDuration(float duration, uint8_t opacity);

 private:
  uint8_t mStart = 255, mEnd = 255;
};

}  // namespace engine
