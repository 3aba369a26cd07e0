#include "engine/action/EaseBackOut.h"

#include <cmath>

namespace engine {

namespace {
const float kOvershoot = 1.70158f;
}  // namespace

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
  EaseBackOut* e = new EaseBackOut();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

float EaseBackOut::ease(float t) const {
  const float s = kOvershoot;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}

}  // namespace engine
