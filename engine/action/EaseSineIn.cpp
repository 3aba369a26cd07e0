#include "engine/action/EaseSineIn.h"

#include <cmath>

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  EaseSineIn* e = new EaseSineIn();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

float EaseSineIn::ease(float t) const {
  return 1 - std::cos(t * kHalfPi);
}

}  // namespace engine
