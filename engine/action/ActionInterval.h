#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Its first step adds no time (elapsed 0); each later step adds dt.
// It is done at the first step where elapsed reaches the duration, and that step calls update(1).
class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override = 0;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return mElapsed; }

 protected:
  ActionInterval() = default;
  bool initWithDuration(float duration);

  double mElapsed = 0;
  bool mFirstStep = true;
  bool mDone = false;
};

}  // namespace engine
