#pragma once

#include <cstddef>
#include <deque>

#include "engine/math/Vec2.h"

namespace engine {
class Event;
class Touch;
namespace ui {
class ScrollView;
}
}  // namespace engine

// Drives an engine scroll view along one axis with the game's own momentum and edge pull in place of the
// view's dragging. The owner forwards its touches and calls update() once per frame; the constants are
// per frame at 60 frames a second. The base of the vertical and horizontal controllers.
class ScrollController {
 public:
  virtual ~ScrollController();
  ScrollController(const ScrollController&) = delete;
  ScrollController& operator=(const ScrollController&) = delete;

  // One frame: the first call puts the container at its start end; later calls (unless stopped) follow
  // the drag, or coast with the fling velocity slowing by 6 % a frame, and pull 70 % of any overshoot
  // past an end back.
  void update(float dt);

  void onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onTouchCancelled(engine::Touch* touch, engine::Event* event);

  // Places the inner container; its axis position becomes the resting position.
  void setInnerPosition(const engine::Vec2& position);
  // true freezes the list whatever the touches.
  void setStopFlg(bool stop) { mStop = stop; }
  bool getStopFlg() const { return mStop; }

  engine::ui::ScrollView* getScrollView() const { return mView; }
  // The container's position along the axis.
  float getPosition() const { return mPosition; }
  float getVelocity() const { return mVelocity; }
  bool isDragging() const { return mDragging; }

 protected:
  enum class Axis { kVertical, kHorizontal };
  explicit ScrollController(Axis axis) : mAxis(axis) {}

  // Takes over the view (retained): its own touches and bounce off, its direction set, every child of its
  // container moved by `margin` along the axis and the container grown by 2 x margin. `startAtFarEnd`
  // starts at the end with the lowest container position (the top of a vertical list, the right end
  // of a horizontal one), otherwise at the other end.
  void attach(engine::ui::ScrollView* view, float margin, bool startAtFarEnd);

 private:
  static constexpr size_t kMaxPoints = 7;

  float along(const engine::Vec2& v) const { return mAxis == Axis::kVertical ? v.y : v.x; }
  engine::Vec2 onAxis(float value) const {
    return mAxis == Axis::kVertical ? engine::Vec2(0, value) : engine::Vec2(value, 0);
  }
  // The lowest resting position: the container's far end at the view's far edge, less the margin.
  float lowerBound() const;
  engine::Vec2 pointInView(engine::Touch* touch) const;
  void touchMove(engine::Touch* touch);
  void touchEnded(engine::Touch* touch);
  void placeInner(float position);

  Axis mAxis;
  engine::ui::ScrollView* mView = nullptr;
  float mMargin = 0;
  bool mStartAtFarEnd = false;
  bool mInitialised = false;
  bool mStop = false;
  float mVelocity = 0;
  float mPosition = 0;
  float mLastPosition = 0;
  engine::Vec2 mTouchStart;
  engine::Vec2 mDragOffset;
  engine::Vec2 mFlingVelocity;
  bool mFlingPending = false;
  bool mDragging = false;
  int mFramesSinceMove = 0;
  std::deque<engine::Vec2> mPoints;
  float mSmoothing = 0.3f;
};
