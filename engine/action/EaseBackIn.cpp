#include "engine/action/EaseBackIn.h"

#include <cmath>

namespace engine {

namespace {
const float kOvershoot = 1.70158f;
}  // namespace

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
  EaseBackIn* e = new EaseBackIn();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

float EaseBackIn::ease(float t) const {
  const float s = kOvershoot;
  return t * t * ((s + 1) * t - s);
}

}  // namespace engine
