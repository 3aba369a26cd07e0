#include "engine/action/EaseSineOut.h"

#include <cmath>

namespace engine {

namespace {
const float kHalfPi = 1.57079632679f;
}  // namespace

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
  EaseSineOut* e = new EaseSineOut();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->autorelease();
  return e;
}

float EaseSineOut::ease(float t) const {
  return std::sin(t * kHalfPi);
}

}  // namespace engine
