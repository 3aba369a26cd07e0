#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Turns the target to `degrees` the short way: the difference is normalised to (-180, 180].
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateTo() = default;
  float mEnd = 0, mStart = 0, mDiff = 0;
};

}  // namespace engine
