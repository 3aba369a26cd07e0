/*
 * Maps between the game's design points and the window's pixels, and passes window input on to the
 * engine. Setting the frame or the design size runs updateScale, which derives the scale and the
 * viewport that all conversions read. Input arrives in pixels, is converted at once and is handed
 * to the scheduler, so the event dispatcher is called from the engine thread.
 */
#include "engine/platform/GLView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"

namespace engine {

namespace {
// Queues one call per touch. The lambda holds copies of the code, id and converted point, so the
// caller's arrays need not outlive this call, and a later resize does not move a touch already
// queued.
void queueTouches(const GLView* view, EventTouch::EventCode code, int count, const int ids[],
                  const float xs[], const float ys[]) {
  for (int i = 0; i < count; ++i) {
    int id = ids[i];
    Vec2 p = view->frameToDesign(Vec2(xs[i], ys[i]));
    Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [code, id, p] { Director::getInstance()->getEventDispatcher()->dispatchTouch(code, id, p); });
  }
}
}  // namespace

GLView* GLView::create(const std::string& viewName) {
  return createWith(new GLView(), [&](GLView* view) { view->mViewName = viewName; });
}

void GLView::setFrameSize(float width, float height) {
  mFrameSize = Size(width, height);
  updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  mDesignSize = Size(width, height);
  if (mFrameSize.width <= 0 || mFrameSize.height <= 0) mFrameSize = mDesignSize;
  mPolicy = policy;
  updateScale();
}

// For a 960x640 design in a 1920x1080 frame the axis scales are 2 and 1.6875. SHOW_ALL takes
// 1.6875, giving a 1620x1080 viewport at (150, 0) with bars at the sides. NO_BORDER takes 2,
// giving 1920x1280 at (0, -100), cut at top and bottom.
void GLView::updateScale() {
  if (mDesignSize.width <= 0 || mDesignSize.height <= 0) return;
  float sx = mFrameSize.width / mDesignSize.width;
  float sy = mFrameSize.height / mDesignSize.height;
  switch (mPolicy) {
    case ResolutionPolicy::SHOW_ALL:
      sx = sy = std::min(sx, sy);
      break;
    case ResolutionPolicy::NO_BORDER:
      sx = sy = std::max(sx, sy);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      sx = sy;
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      sy = sx;
      break;
    // EXACT_FIT ends here and keeps a separate scale for each axis, so the picture may be
    // stretched.
    default:
      break;
  }
  mScaleX = sx;
  mScaleY = sy;
  float w = mDesignSize.width * sx, h = mDesignSize.height * sy;
  mViewPort = Rect((mFrameSize.width - w) / 2, (mFrameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
  // NO_BORDER pushes part of the design area out of the frame, so the frame is measured in design
  // points: 1920x1080 at scale 2 shows 960x540 of a 960x640 design, and getVisibleOrigin gives (0,
  // 50).
  if (mPolicy == ResolutionPolicy::NO_BORDER)
    return Size(std::min(mDesignSize.width, mFrameSize.width / mScaleX),
                std::min(mDesignSize.height, mFrameSize.height / mScaleY));
  return mDesignSize;
}

Vec2 GLView::getVisibleOrigin() const {
  Size visible = getVisibleSize();
  return Vec2((mDesignSize.width - visible.width) / 2, (mDesignSize.height - visible.height) / 2);
}

// The viewport counts y from the bottom and frame pixels from the top, hence the subtraction from
// the frame height.
Vec2 GLView::designToFrame(const Vec2& point) const {
  return Vec2(mViewPort.origin.x + point.x * mScaleX,
              mFrameSize.height - (mViewPort.origin.y + point.y * mScaleY));
}

// The inverse of designToFrame. Pixels on the bars are not clamped and give points outside the
// design area, such as a negative x left of it.
Vec2 GLView::frameToDesign(const Vec2& pixel) const {
  const float fromBottom = mFrameSize.height - pixel.y;
  return Vec2((pixel.x - mViewPort.origin.x) / mScaleX, (fromBottom - mViewPort.origin.y) / mScaleY);
}

Rect GLView::designToFrame(const Rect& rect) const {
  // Flipping y swaps top and bottom, so the corner with the largest design y becomes the pixel
  // origin.
  const Vec2 topLeft = designToFrame(Vec2(rect.getMinX(), rect.getMaxY()));
  return Rect(topLeft.x, topLeft.y, rect.size.width * mScaleX, rect.size.height * mScaleY);
}

Rect GLView::frameToDesign(const Rect& rect) const {
  // The bottom edge in pixels is origin.y plus the height, and it becomes the origin in design
  // points.
  const Vec2 bottomLeft = frameToDesign(Vec2(rect.origin.x, rect.origin.y + rect.size.height));
  return Rect(bottomLeft.x, bottomLeft.y, rect.size.width / mScaleX, rect.size.height / mScaleY);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
  queueTouches(this, EventTouch::EventCode::BEGAN, count, ids, xs, ys);
}
void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
  queueTouches(this, EventTouch::EventCode::MOVED, count, ids, xs, ys);
}
void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
  queueTouches(this, EventTouch::EventCode::ENDED, count, ids, xs, ys);
}
void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
  queueTouches(this, EventTouch::EventCode::CANCELLED, count, ids, xs, ys);
}

void GLView::handleKeyReleased(int keyCode) {
  // The cast has no range check, so the host's numbers must match EventKeyboard::KeyCode.
  auto code = static_cast<EventKeyboard::KeyCode>(keyCode);
  Director::getInstance()->getScheduler()->performFunctionInEngineThread(
      [code] { Director::getInstance()->getEventDispatcher()->dispatchKey(code, false); });
}

}  // namespace engine
