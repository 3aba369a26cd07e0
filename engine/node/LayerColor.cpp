/*
 * Fills its content rectangle with the node's displayed colour and opacity. The shorter create and
 * init forms fill in transparent black or the window size and end in the three-argument
 * initWithColor, so a subclass that overrides that one catches them all.
 */
#include "engine/node/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
  return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createWith(new LayerColor(),
                    [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() {
  return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The qualified call matters: a plain init() would dispatch back to this class and recurse
  // without end.
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  // Must follow Layer::init, which sets the window size and would overwrite this one.
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& s = getContentSize();
  if (s.width <= 0 || s.height <= 0) return;
  std::vector<Vec2> quad{Vec2(0, 0), Vec2(s.width, 0), Vec2(s.width, s.height), Vec2(0, s.height)};
  // Colour and opacity are read at draw time, so later setters and fading parents take effect
  // without rebuilding anything.
  renderer->drawSolidPolygon(quad, transform, renderer->tint(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
