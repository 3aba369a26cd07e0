#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  Repeat* clone() const override;
  ~Repeat() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Repeat() = default;
  FiniteTimeAction* mInner = nullptr;
  unsigned int mTimes = 1;
  unsigned int mDoneCycles = 0;
};

}  // namespace engine
