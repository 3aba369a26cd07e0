/*
 * Turns a design-space rectangle, y counted downwards, into whole frame pixels.
 */
#include "game/ui/IFWebView.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"

IFWebView* IFWebView::create() {
  return new IFWebView();
}

void IFWebView::setRectEx(float x, float y, float width, float height) {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  // Without a GL view there is no scale to apply, so points are taken as pixels.
  if (!view) {
    setRect(std::lround(x), std::lround(y), std::lround(width), std::lround(height));
    return;
  }
  const engine::Rect& port = view->getViewPortRect();
  // The bar above the viewport, whose origin is at the bottom: frame height 1000, origin 20 and
  // height 900 give 80.
  float top = view->getFrameSize().height - (port.origin.y + port.size.height);
  setRect(std::lround(port.origin.x + x * view->getScaleX()), std::lround(top + y * view->getScaleY()),
          std::lround(width * view->getScaleX()), std::lround(height * view->getScaleY()));
}
