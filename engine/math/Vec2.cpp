/*
 * Defines the shared vector constants, the in-place operators and the length and distance
 * calculations.
 */
#include "engine/math/Vec2.h"

#include <cmath>

namespace engine {

// The constructor is not constexpr, so static initializers in other files must not count on these
// values being set.
const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);

Vec2& Vec2::operator+=(const Vec2& o) {
  x += o.x;
  y += o.y;
  return *this;
}

Vec2& Vec2::operator-=(const Vec2& o) {
  x -= o.x;
  y -= o.y;
  return *this;
}

Vec2& Vec2::operator*=(float s) {
  x *= s;
  y *= s;
  return *this;
}

float Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

// From (4, 6) to (1, 2) the difference is (3, 4), so the distance is 5.
float Vec2::distance(const Vec2& o) const {
  return (*this - o).length();
}

}  // namespace engine
