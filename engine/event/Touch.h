#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// One finger. Locations are design points with the origin bottom-left; view locations have y measured
// down from the top of the design area.
class Touch : public Ref {
 public:
  Touch() = default;

  int getID() const { return mId; }
  Vec2 getLocation() const { return mLocation; }
  Vec2 getPreviousLocation() const { return mPrevious; }
  Vec2 getStartLocation() const { return mStart; }
  // Location minus previous location.
  Vec2 getDelta() const { return mLocation - mPrevious; }
  Vec2 getLocationInView() const;
  Vec2 getPreviousLocationInView() const;

  // Set by the dispatcher: a new touch starts with all three locations equal.
  void setTouchInfo(int id, const Vec2& location, bool begins);

 private:
  int mId = 0;
  Vec2 mLocation, mPrevious, mStart;
};

}  // namespace engine
