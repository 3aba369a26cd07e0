#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
  // The axis-aligned bounds of the rectangle's four transformed corners.
  Rect apply(const Rect& r) const;
  // this applied after `inner`.
  AffineTransform concat(const AffineTransform& inner) const;
  // The identity when the transform is singular.
  AffineTransform inverse() const;

  static const AffineTransform IDENTITY;
};

}  // namespace engine
