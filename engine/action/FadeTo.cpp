/*
 * Interpolates opacity between a value read at start and a fixed end, which is all that a clone
 * keeps.
 */
#include "engine/action/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/node/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createWith(new FadeTo(), [&](FadeTo* a) { a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
  ActionInterval::initWithDuration(duration);
  mEnd = opacity;
  return true;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read here and not in create, so the fade begins from whatever earlier actions left.
  mStart = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!mTarget) return;
  // Eased progress may overshoot; opacity stays in 0-255.
  float value = std::min(255.0f, std::max(0.0f, mStart + (static_cast<float>(mEnd) - mStart) * t));
  // Rounds to nearest: halfway from 0 to 255 is 127.5, which becomes 128.
  mTarget->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const {
  return create(mDuration, mEnd);
}

}  // namespace engine
