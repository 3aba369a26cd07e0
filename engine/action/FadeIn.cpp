#include "engine/action/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  FadeIn* a = new FadeIn();
  a->initWithDuration(duration, 255);
  a->autorelease();
  return a;
}

}  // namespace engine
