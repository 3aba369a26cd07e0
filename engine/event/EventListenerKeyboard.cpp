/*
 * Builds key listeners with both callbacks empty; the dispatcher skips an empty one.
 */
#include "engine/event/EventListenerKeyboard.h"

#include "engine/base/Create.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createWith(new EventListenerKeyboard(), [](EventListenerKeyboard*) {});
}

}  // namespace engine
