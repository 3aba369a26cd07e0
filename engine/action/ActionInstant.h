#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override = 0;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return mDone; }

 protected:
  ActionInstant() = default;
  bool mDone = false;
};

}  // namespace engine
