/*
 * Tracks a touch's positions and converts them for the view through the Director.
 */
#include "engine/event/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Vec2 Touch::getLocationInView() const {
  return Director::getInstance()->convertToUI(mLocation);
}

Vec2 Touch::getPreviousLocationInView() const {
  return Director::getInstance()->convertToUI(mPrevious);
}

void Touch::setTouchInfo(int id, const Vec2& location, bool begins) {
  mId = id;
  // Must precede the mLocation update: moving from (10, 5) to (14, 5) gives delta (4, 0).
  mPrevious = begins ? location : mLocation;
  if (begins) mStart = location;
  mLocation = location;
}

}  // namespace engine
