/*
 * Adds a straight move and a row of parabolic hops to the target's position, one difference at a
 * time.
 */
#include "engine/action/JumpBy.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createWith(new JumpBy(), [&](JumpBy* a) {
    a->initWithDuration(duration);
    a->mDelta = delta;
    a->mHeight = height;
    a->mJumps = jumps < 1 ? 1 : jumps;
  });
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mApplied = Vec2::ZERO;
}

void JumpBy::update(float t) {
  if (!mTarget) return;
  float frac = std::fmod(t * mJumps, 1.0f);
  // Keeps progress past 1 from starting another hop.
  if (t >= 1) frac = 0;
  // 4 * frac * (1 - frac) peaks at 1 mid-hop: with two jumps, t = 0.25 gives frac 0.5 and full
  // height.
  Vec2 now(mDelta.x * t, mDelta.y * t + mHeight * 4 * frac * (1 - frac));
  mTarget->setPosition(mTarget->getPosition() + (now - mApplied));
  mApplied = now;
}

JumpBy* JumpBy::clone() const {
  return create(mDuration, mDelta, mHeight, mJumps);
}

}  // namespace engine
