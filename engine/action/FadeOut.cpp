/*
 * Fixes the end opacity at 0; FadeTo reads the starting value and does the stepping.
 */
#include "engine/action/FadeOut.h"

#include "engine/base/Create.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  return createWith(new FadeOut(), [&](FadeOut* a) { a->initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const {
  return create(mDuration);
}

}  // namespace engine
