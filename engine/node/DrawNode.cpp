/*
 * Keeps drawing calls as a list of shapes in node space and replays it in call order at each draw,
 * so later shapes land on top. A shape's width alone decides whether it is drawn as a filled
 * polygon or as a segment.
 */
#include "engine/node/DrawNode.h"

#include "engine/base/Create.h"
#include "engine/renderer/Renderer.h"

namespace engine {

DrawNode* DrawNode::create() {
  return createWith(new DrawNode(), [&](DrawNode* node) { node->init(); });
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4B& fillColor, float borderWidth,
                           const Color4B& borderColor) {
  if (!vertices || count < 3) return;
  std::vector<Vec2> points(vertices, vertices + count);
  mShapes.push_back({points, fillColor, 0});
  // Border edges follow the fill so that they cover its rim. The modulo closes the outline: in a
  // triangle, edge 2 joins point 2 to point 0.
  if (borderWidth > 0)
    for (int i = 0; i < count; ++i)
      mShapes.push_back({{vertices[i], vertices[(i + 1) % count]}, borderColor, borderWidth});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
  Vec2 quad[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawPolygon(quad, 4, color, 0, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color) {
  // The radius is half the thickness: 3 is stored as width 6.
  mShapes.push_back({{from, to}, color, radius * 2});
}

void DrawNode::clear() {
  mShapes.clear();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform) {
  uint8_t opacity = getDisplayedOpacity();
  for (const Shape& s : mShapes) {
    // Opacity is applied at draw time, so a fade needs no new shapes: alpha 200 at opacity 128
    // gives 200 * 128 / 255 = 100.
    Color4B c = renderer->tint(Color3B(s.color.r, s.color.g, s.color.b),
                               static_cast<uint8_t>(s.color.a * opacity / 255));
    if (s.width > 0)
      renderer->drawSegment(s.points[0], s.points[1], s.width, transform, c);
    else
      renderer->drawSolidPolygon(s.points, transform, c);
  }
}

}  // namespace engine
