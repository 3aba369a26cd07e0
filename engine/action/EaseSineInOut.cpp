#include "engine/action/EaseSineInOut.h"

#include <cmath>

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
  EaseSineInOut* e = new EaseSineInOut();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

float EaseSineInOut::ease(float t) const {
  return 0.5f * (1 - std::cos(t * 2 * kHalfPi));
}

}  // namespace engine
