#include "engine/action/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  FadeOut* a = new FadeOut();
  a->initWithDuration(duration, 0);
  a->autorelease();
  return a;
}

}  // namespace engine
