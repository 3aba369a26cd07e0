#pragma once

#include <vector>

#include "engine/base/Color4B.h"
#include "engine/node/Node.h"

namespace engine {

// Filled shapes drawn in node space, kept until clear().
class DrawNode : public Node {
 public:
  static DrawNode* create();

  // A filled convex polygon with an optional border of `borderWidth` points.
  void drawPolygon(const Vec2* vertices, int count, const Color4B& fillColor, float borderWidth,
                   const Color4B& borderColor);
  // A filled axis-aligned rectangle between two corners.
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color);
  void clear();

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  DrawNode() = default;
  struct Shape {
    std::vector<Vec2> points;  // a polygon, or the two ends of a segment
    Color4B color;
    float width;  // 0 for a polygon
  };
  std::vector<Shape> mShapes;
};

}  // namespace engine
