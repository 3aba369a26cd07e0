#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Control points and end of a cubic Bezier curve, relative to the start point.
struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};

// Moves the target along a cubic Bezier curve from where it is, relative like MoveBy.
class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  BezierBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  BezierBy() = default;
  BezierConfig mConfig;
  Vec2 mApplied;
};

}  // namespace engine
