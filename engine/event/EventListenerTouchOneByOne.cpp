#include "engine/event/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* l = new EventListenerTouchOneByOne();
  l->autorelease();
  return l;
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
  return std::find(mClaimed.begin(), mClaimed.end(), touchId) != mClaimed.end();
}

void EventListenerTouchOneByOne::setClaimed(int touchId, bool claimed) {
  auto it = std::find(mClaimed.begin(), mClaimed.end(), touchId);
  if (claimed && it == mClaimed.end()) mClaimed.push_back(touchId);
  if (!claimed && it != mClaimed.end()) mClaimed.erase(it);
}

}  // namespace engine
