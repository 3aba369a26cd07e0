#include "engine/action/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  EaseOut* e = new EaseOut();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->mRate = rate;
  e->autorelease();
  return e;
}

float EaseOut::ease(float t) const {
  return std::pow(t, 1 / mRate);
}

}  // namespace engine
