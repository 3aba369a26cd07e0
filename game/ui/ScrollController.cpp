/*
 * Turns forwarded touches and a per-frame update() into the position of a scroll view's inner
 * container. attach() resets the state and pads the content, and the first update() after it
 * places the container at its start end. From then on the touch handlers only record a smoothed
 * drag offset and, on release, a fling velocity; update() turns these into movement. During a drag
 * the offset is added to mLastPosition, which update() therefore leaves alone until the finger
 * lifts.
 */
#include "game/ui/ScrollController.h"

#include <algorithm>

#include "engine/event/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using engine::Vec2;
using engine::ui::ScrollView;

namespace {

constexpr float kStartSmoothing = 0.3f;
constexpr float kSmoothingStep = 0.18f;
constexpr float kSmoothingMax = 1.1f;
constexpr float kSmoothingRest = 0.2f;
constexpr float kSmoothingEase = 0.2f;
constexpr float kFlingGain = 1.3f;
constexpr int kFlingFrames = 2;
constexpr float kFriction = 0.94f;
constexpr float kEdgePull = 0.7f;

}  // namespace

ScrollController::~ScrollController() {
  if (mView) mView->release();
}

void ScrollController::attach(ScrollView* view, float margin, bool startAtFarEnd) {
  // Retained before the old view is released, so attaching the view already held cannot destroy
  // it.
  if (view) view->retain();
  if (mView) mView->release();
  mView = view;
  mMargin = margin;
  mStartAtFarEnd = startAtFarEnd;
  mInitialised = false;
  mStop = false;
  mVelocity = 0;
  mDragOffset = Vec2();
  mFlingVelocity = Vec2();
  mFlingPending = false;
  mDragging = false;
  mFramesSinceMove = 0;
  mPoints.clear();
  mSmoothing = kStartSmoothing;
  if (!mView) return;
  mView->setTouchEnabled(false);
  mView->setBounceEnabled(false);
  mView->setDirection(mAxis == Axis::kVertical ? ScrollView::Direction::VERTICAL
                                               : ScrollView::Direction::HORIZONTAL);
  for (engine::Node* child : mView->getInnerContainer()->getChildren())
    child->setPosition(child->getPosition() + onAxis(margin));
  const engine::Size inner = mView->getInnerContainerSize();
  const Vec2 grow = onAxis(2 * margin);
  mView->setInnerContainerSize(engine::Size(inner.width + grow.x, inner.height + grow.y));
}

float ScrollController::lowerBound() const {
  const engine::Size inner = mView->getInnerContainerSize();
  const engine::Size view = mView->getContentSize();
  const Vec2 spare(inner.width - view.width, inner.height - view.height);
  // The inner size already includes both margins. Content of 1000 with margin 20 is 1040 long; in
  // a view of 600 the spare is 440, so the container rests between -420 and -20 and the margins
  // show only on overshoot.
  return -(along(spare) - mMargin);
}

void ScrollController::placeInner(float position) {
  mView->getInnerContainer()->setPosition(onAxis(position));
}

void ScrollController::update(float) {
  if (mView && !mInitialised) {
    placeInner(mStartAtFarEnd ? lowerBound() : -mMargin);
    mPosition = along(mView->getInnerContainer()->getPosition());
    mLastPosition = mPosition;
    mInitialised = true;
  } else if (mView && !mStop) {
    if (mDragging) {
      mVelocity = 0;
      // Computed afresh from the drag's base each frame, so the edge pull below does not build up:
      // 100 past an end shows as 30 for as long as the finger stays there.
      mPosition = mLastPosition + along(mDragOffset);
    } else {
      if (mFlingPending) mVelocity = -along(mFlingVelocity);
      mPosition += mVelocity;
      mLastPosition = mPosition;
      mVelocity *= kFriction;
    }
    if (mPosition > -mMargin) mPosition += (-mMargin - mPosition) * kEdgePull;
    const float lower = lowerBound();
    if (mPosition < lower) mPosition += (lower - mPosition) * kEdgePull;
    placeInner(mPosition);
  }
  ++mFramesSinceMove;
  // A fling lasts for one update() only; one that arrives while the list is stopped or dragged
  // again is dropped.
  mFlingPending = false;
  mSmoothing += (kSmoothingRest - mSmoothing) * kSmoothingEase;
}

Vec2 ScrollController::pointInView(engine::Touch* touch) const {
  return mView ? mView->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

void ScrollController::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  if (!touch) return;
  mTouchStart = pointInView(touch);
  if (mView) mView->onTouchBegan(touch, event);
  mDragging = true;
}

void ScrollController::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!touch) return;
  touchMove(touch);
  mFramesSinceMove = 0;
  mDragging = true;
}

void ScrollController::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!touch) return;
  // Must run before the flag is cleared, because touchMove() ignores points outside a drag and the
  // release point would be lost.
  touchEnded(touch);
  mDragging = false;
}

void ScrollController::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
  onTouchEnded(touch, event);
}

void ScrollController::touchMove(engine::Touch* touch) {
  if (!mDragging) return;
  const Vec2 point = pointInView(touch);
  mPoints.push_back(point);
  if (mPoints.size() > kMaxPoints) mPoints.pop_front();
  mSmoothing = std::min(mSmoothing + kSmoothingStep, kSmoothingMax);
  const Vec2 delta = point - mTouchStart;
  const float f = std::min(mSmoothing, 1.0f);
  // From a smoothing of 0.3 the first move raises it to 0.48, so a finger 10 away from its start
  // moves the list by 4.8.
  mDragOffset = mDragOffset + (delta - mDragOffset) * f;
}

void ScrollController::touchEnded(engine::Touch* touch) {
  touchMove(touch);
  // A finger held still for more than two updates before lifting leaves the list at rest.
  if (mDragging && !mPoints.empty() && mFramesSinceMove <= kFlingFrames) {
    Vec2 sum;
    // The differences add up to first point minus last, against the finger's direction, which is
    // why update() negates the result. Points 0, 10, 20, 30 give -30 x 1.3 / 4 = -9.75, a coast
    // starting at 9.75 per frame.
    for (size_t i = 0; i + 1 < mPoints.size(); ++i) sum = sum + (mPoints[i] - mPoints[i + 1]);
    mFlingVelocity = sum * (kFlingGain / static_cast<float>(mPoints.size()));
    mFlingPending = true;
  }
  mDragging = false;
  mPoints.clear();
  mDragOffset = Vec2();
}

// Takes effect for good only after the first update(), which otherwise overwrites it with the
// start position.
void ScrollController::setInnerPosition(const Vec2& position) {
  if (!mView) return;
  mView->getInnerContainer()->setPosition(position);
  mPosition = along(mView->getInnerContainer()->getPosition());
  mLastPosition = mPosition;
}
