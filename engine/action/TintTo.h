#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"
#include "engine/base/Color3B.h"

namespace engine {

// Changes the target's colour from its colour at the first step to the given one.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  TintTo() = default;
  Color3B mStart, mEnd;
};

}  // namespace engine
