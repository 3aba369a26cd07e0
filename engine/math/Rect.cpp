/*
 * Point and overlap tests on rectangles that include their edges.
 */
#include "engine/math/Rect.h"

namespace engine {

const Rect Rect::ZERO(0, 0, 0, 0);

bool Rect::containsPoint(const Vec2& p) const {
  return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
  // A gap on either axis separates them; strict comparisons let shared edges count.
  return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
           o.getMaxY() < getMinY());
}

}  // namespace engine
