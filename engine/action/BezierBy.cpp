/*
 * Moves a node along a cubic curve by adding, at each update, only the offset gained since the
 * last one, so moves made by other code in between are kept.
 */
#include "engine/action/BezierBy.h"

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

namespace {
// Gives a at t = 0 and d at t = 1; at t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8.
float bezier(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createWith(new BezierBy(), [&](BezierBy* a) {
    a->initWithDuration(duration);
    a->mConfig = config;
  });
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Without this reset, a second run would begin by taking back the offset of the first.
  mApplied = Vec2::ZERO;
}

void BezierBy::update(float t) {
  if (!mTarget) return;
  const BezierConfig& c = mConfig;
  Vec2 now(bezier(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
           bezier(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
  mTarget->setPosition(mTarget->getPosition() + (now - mApplied));
  mApplied = now;
}

BezierBy* BezierBy::clone() const {
  return create(mDuration, mConfig);
}

}  // namespace engine
