/*
 * Pairs an event name with a callback; the dispatcher compares names for equality and calls
 * onEvent if it is set.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/event/EventListener.h"

namespace engine {

class EventCustom;

// Receives custom events of one name.
class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName,
                                     const std::function<void(EventCustom*)>& callback);

  const std::string& getEventName() const { return mEventName; }
  std::function<void(EventCustom*)> onEvent;

 private:
  EventListenerCustom() : EventListener(Type::CUSTOM) {}
  // Has no setter, so the name stays as create() stored it.
  std::string mEventName;
};

}  // namespace engine
