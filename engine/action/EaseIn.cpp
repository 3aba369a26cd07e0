#include "engine/action/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  EaseIn* e = new EaseIn();
  if (!e->initWithAction(action)) {
    delete e;
    return nullptr;
  }
  e->mRate = rate;
  e->autorelease();
  return e;
}

float EaseIn::ease(float t) const {
  return std::pow(t, mRate);
}

}  // namespace engine
