#include "engine/action/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  DelayTime* a = new DelayTime();
  a->initWithDuration(duration);
  a->autorelease();
  return a;
}

}  // namespace engine
