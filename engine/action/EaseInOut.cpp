#include "engine/action/EaseInOut.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  EaseInOut* e = new EaseInOut();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->mRate = rate;
  e->autorelease();
  return e;
}

float EaseInOut::ease(float t) const {
  if (t < 0.5f) return 0.5f * std::pow(2 * t, mRate);
  return 1 - 0.5f * std::pow(2 - 2 * t, mRate);
}

}  // namespace engine
