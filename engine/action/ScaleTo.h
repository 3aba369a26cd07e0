#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Scales the target from its scale at the first step to the given x and y scales.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ScaleTo() = default;
  float mStartX = 1, mStartY = 1, mEndX = 1, mEndY = 1;
};

}  // namespace engine
