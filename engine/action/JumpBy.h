#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by `delta` in `jumps` parabolic hops of `height` each, relative like MoveBy.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  JumpBy() = default;
  Vec2 mDelta, mApplied;
  float mHeight = 0;
  int mJumps = 1;
};

}  // namespace engine
