#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by `delta` over the duration. Each step adds only the change since the previous step,
// so several relative actions on one node add up and moves made between steps are kept.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  MoveBy() = default;
  Vec2 mDelta, mApplied;
};

}  // namespace engine
