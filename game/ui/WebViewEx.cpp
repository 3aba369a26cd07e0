/*
 * Converts a rectangle in design points to frame pixels and hands it to the base web view.
 */
#include "game/ui/WebViewEx.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"

WebViewEx* WebViewEx::create() {
  return new WebViewEx();
}

void WebViewEx::setRectEx(float x, float y, float width, float height) {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  if (!view || view->getResolutionPolicy() != engine::ResolutionPolicy::SHOW_ALL) return;
  const engine::Size frame = view->getFrameSize();
  const engine::Size visible = director->getVisibleSize();
  if (visible.width <= 0 || visible.height <= 0) return;
  // The smaller ratio fits both sides, and half of the space left over becomes the border. Visible
  // 640 by 960 in a frame of 1280 by 2000 gives scale 2 and borders of 0 and 40, so the point (10,
  // 10) lands at (20, 60).
  const float s = std::min(frame.width / visible.width, frame.height / visible.height);
  setRect(static_cast<int>(x * s + (frame.width - visible.width * s) / 2),
          static_cast<int>(y * s + (frame.height - visible.height * s) / 2), static_cast<int>(width * s),
          static_cast<int>(height * s));
}
