/*
 * Value type for a width and height with componentwise arithmetic and exact float comparison.
 * Nothing is clamped, so a subtraction can give a negative size.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// A width and height in design points.
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  // Explicit, so a Vec2 does not turn into a Size silently.
  explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

  Size operator*(float s) const { return Size(width * s, height * s); }
  // s must be non-zero for a finite result.
  Size operator/(float s) const { return Size(width / s, height / s); }
  Size operator+(const Size& o) const { return Size(width + o.width, height + o.height); }
  Size operator-(const Size& o) const { return Size(width - o.width, height - o.height); }
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
  bool equals(const Size& o) const { return *this == o; }

  static const Size ZERO;
};

}  // namespace engine
