#include "game/pot/PageDrag.h"

void PageDrag::begin(const engine::Vec2& point) {
  mStart = point;
  mTime = Clock::now();
}

bool PageDrag::turns(float x, float width, const engine::Vec2& end) const {
  const bool flick = Clock::now() - mTime == 0 && mStart.distance(end) >= kFlickDistance;
  return flick || x <= -width / 2 || x >= width / 2;
}

bool PageDrag::towardsPrev(const engine::Vec2& end) const {
  return mStart.x < end.x || (mStart.x == end.x && mStart.y < end.y);
}
