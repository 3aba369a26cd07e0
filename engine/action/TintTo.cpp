/*
 * Blends each colour channel linearly from the colour read in startWithTarget to the requested
 * one, so the start must come before any update.
 */
#include "engine/action/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

namespace {
uint8_t mix(uint8_t a, uint8_t b, float t) {
  // Clamping keeps a t beyond 1 from wrapping the byte: 200 to 250 at t = 1.5 gives 275, stored as
  // 255.
  float value = std::min(255.0f, std::max(0.0f, a + (static_cast<float>(b) - a) * t));
  return static_cast<uint8_t>(std::lround(value));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return createWith(new TintTo(), [&](TintTo* a) {
    a->initWithDuration(duration);
    a->mEnd = Color3B(red, green, blue);
  });
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  mStart = target->getColor();
}

void TintTo::update(float t) {
  if (!mTarget) return;
  mTarget->setColor(Color3B(mix(mStart.r, mEnd.r, t), mix(mStart.g, mEnd.g, t), mix(mStart.b, mEnd.b, t)));
}

TintTo* TintTo::clone() const {
  return create(mDuration, mEnd.r, mEnd.g, mEnd.b);
}

}  // namespace engine
