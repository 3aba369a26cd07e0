#include "engine/event/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
  auto* l = new EventListenerCustom();
  l->mEventName = eventName;
  l->onEvent = callback;
  l->autorelease();
  return l;
}

}  // namespace engine
