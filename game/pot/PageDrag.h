#pragma once

#include "engine/math/Vec2.h"
#include "game/util/Clock.h"

// A sideways page drag: the page follows 0.9 of the finger and, on release, turns when it is at least
// half the width away from rest or the touch was a flick (50 or more within one wall-clock second).
class PageDrag {
 public:
  static constexpr float kFollow = 0.9f;
  static constexpr float kFlickDistance = 50;

  // Remembers where and when the touch began.
  void begin(const engine::Vec2& point);
  // Whether a page now at x (rest 0) turns for a touch released at `end` in a view `width` wide.
  bool turns(float x, float width, const engine::Vec2& end) const;
  // Whether the finger went right (same x: up), which turns to the previous page.
  bool towardsPrev(const engine::Vec2& end) const;

 private:
  engine::Vec2 mStart;
  time64 mTime = 0;
};
