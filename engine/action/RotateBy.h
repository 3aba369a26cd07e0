#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Turns the target by `degrees` (clockwise when positive), relative like MoveBy.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateBy() = default;
  float mDelta = 0, mApplied = 0;
};

}  // namespace engine
