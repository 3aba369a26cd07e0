#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an action again and again; time left over at the end of one cycle goes into the next.
// An instant inner action runs once per tick.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  RepeatForever* clone() const override;
  ~RepeatForever() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }

 private:
  RepeatForever() = default;
  ActionInterval* mInner = nullptr;
  double mCycleElapsed = 0;
};

}  // namespace engine
