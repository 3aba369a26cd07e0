/*
 * Builds an interval action that carries only a duration, so cloning passes on nothing else.
 */
#include "engine/action/DelayTime.h"

#include "engine/base/Create.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  return createWith(new DelayTime(), [&](DelayTime* a) { a->initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const {
  return create(mDuration);
}

}  // namespace engine
