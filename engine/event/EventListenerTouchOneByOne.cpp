/*
 * Builds one-by-one listeners and keeps the ids of the touches each has claimed, which the
 * dispatcher checks before passing on later phases.
 */
#include "engine/event/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createWith(new EventListenerTouchOneByOne(), [](EventListenerTouchOneByOne*) {});
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
  return std::find(mClaimed.begin(), mClaimed.end(), touchId) != mClaimed.end();
}

// Repeated calls are harmless: an id is stored at most once, so one erase ends the claim.
void EventListenerTouchOneByOne::setClaimed(int touchId, bool claimed) {
  auto it = std::find(mClaimed.begin(), mClaimed.end(), touchId);
  if (claimed && it == mClaimed.end()) mClaimed.push_back(touchId);
  if (!claimed && it != mClaimed.end()) mClaimed.erase(it);
}

}  // namespace engine
