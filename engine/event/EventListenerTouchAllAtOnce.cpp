/*
 * Builds all-at-once listeners with empty callbacks; the dispatcher skips those left unset.
 */
#include "engine/event/EventListenerTouchAllAtOnce.h"

#include "engine/base/Create.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return createWith(new EventListenerTouchAllAtOnce(), [](EventListenerTouchAllAtOnce*) {});
}

}  // namespace engine
