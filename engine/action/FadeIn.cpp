/*
 * Fixes the end opacity at 255; FadeTo reads the starting value and does the stepping.
 */
#include "engine/action/FadeIn.h"

#include "engine/base/Create.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  return createWith(new FadeIn(), [&](FadeIn* a) { a->initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const {
  return create(mDuration);
}

}  // namespace engine
