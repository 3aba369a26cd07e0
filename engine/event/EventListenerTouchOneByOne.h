#pragma once

#include <functional>
#include <vector>

#include "engine/event/EventListener.h"

namespace engine {

class Event;
class Touch;

// Receives each touch separately. onTouchBegan returning true claims the touch: only claimants get its
// moved, ended and cancelled phases. A swallowing claim keeps the began phase from later listeners.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { mSwallow = swallow; }
  bool isSwallowTouches() const { return mSwallow; }

  // Claim bookkeeping, kept by the dispatcher.
  bool hasClaimed(int touchId) const;
  void setClaimed(int touchId, bool claimed);

 private:
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
  bool mSwallow = false;
  std::vector<int> mClaimed;
};

}  // namespace engine
