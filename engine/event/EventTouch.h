/*
 * Carries one touch phase and its touches to listeners; the pointers are copied but not retained,
 * so the sender must keep the touches alive during dispatch.
 */
#pragma once

#include <vector>

#include "engine/event/Event.h"

namespace engine {

class Touch;

// A phase of one or more touches.
class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch(EventCode code, const std::vector<Touch*>& touches)
      : Event(Type::TOUCH), mCode(code), mTouches(touches) {}
  EventCode getEventCode() const { return mCode; }
  const std::vector<Touch*>& getTouches() const { return mTouches; }

 private:
  EventCode mCode;
  std::vector<Touch*> mTouches;
};

}  // namespace engine
