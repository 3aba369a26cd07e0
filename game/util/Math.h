#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace swutil {

// Random numbers (from Random::arc4random) and angles.
class Math {
 public:
  static Math* getInstance();
  static void deleteInstance();
  ~Math();

  // A random int between the bounds, both included (in the order given or not).
  int getRandomInt(int a, int b);
  // a + (b - a) * u with u uniform in [0, 1); stays below b when a < b.
  float getRandomFloat(float a, float b);
  // The first index whose running sum of weights exceeds a draw in [0, 100); -1 when none does.
  int getRandomValueIndex(const std::vector<float>& weights);
  // True with the given chance in percent.
  bool chackRate(float percent);
  // The angle of (x, y) from the x axis: acos in radians (0 to pi), 0 for (0, 0).
  float getAngleRadian(float x, float y);
  // The same in degrees over the full turn (0 to 360), 0 for (0, 0).
  float getAngleDegree(float x, float y);

  // The rectangle of size * scale centred on position, moved by the whole part of
  // (d + (0.5 - anchor) * size) on each axis.
  engine::Rect makeRect(const engine::Size& size, const engine::Vec2& position, const engine::Vec2& anchor,
                        float scale = 1, float dx = 0, float dy = 0);
  engine::Rect makeRect(const engine::Vec2& position, const engine::Vec2& anchor, int w, int h, float dx = 0,
                        float dy = 0);
  // The same for a node: its content size and anchor point, at its anchor point in world space.
  engine::Rect makeRect(const engine::Node* node, float scale = 1, float dx = 0, float dy = 0);

 private:
  Math();
};

}  // namespace swutil
