/*
 * Value type for 2-D coordinates. The binary operators return new vectors, while the compound ones
 * change the object and return it for chaining. Equality compares floats exactly, so values
 * reached by different calculations can compare unequal.
 */
#pragma once

namespace engine {

// A 2-D point or vector in design points.
struct Vec2 {
  float x = 0;
  float y = 0;

  Vec2() = default;
  Vec2(float xx, float yy) : x(xx), y(yy) {}

  Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
  Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
  Vec2 operator-() const { return Vec2(-x, -y); }
  Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
  // s must be non-zero for a finite result.
  Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
  Vec2& operator+=(const Vec2& o);
  Vec2& operator-=(const Vec2& o);
  Vec2& operator*=(float s);
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const;
  float getLength() const { return length(); }
  float distance(const Vec2& o) const;
  float getDistance(const Vec2& o) const { return distance(o); }

  static const Vec2 ZERO;
  // Anchor points, as fractions of the content size from the bottom-left corner.
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_TOP_RIGHT;
};

// Lets the scalar stand on the left; forwarding to the member keeps both orders equal.
inline Vec2 operator*(float s, const Vec2& v) {
  return v * s;
}

}  // namespace engine
