/*
 * Builds custom listeners, storing copies of the event name and the callback through the
 * initializer passed to createWith.
 */
#include "engine/event/EventListenerCustom.h"

#include "engine/base/Create.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
  return createWith(new EventListenerCustom(), [&](EventListenerCustom* l) {
    l->mEventName = eventName;
    l->onEvent = callback;
  });
}

}  // namespace engine
