/*
 * Scrolls an inner layout behind a clipped view. Child operations are forwarded to that layout,
 * and its position is the scroll offset. A claimed touch sets mDragging, moves shift the
 * container, and the end of the touch clears the flag. With bounce on, a container left out of
 * range is then eased back by scheduled updates.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/renderer/Renderer.h"

namespace engine {
namespace ui {

namespace {
// Share of the overshoot a bounced container recovers per tick after release.
const float kBounceReturn = 0.3f;
}  // namespace

ScrollView* ScrollView::create() {
  return createInit(new ScrollView());
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  mInner = Layout::create();
  if (!mInner) return false;
  // The base version is needed here, as the override would add the container to itself.
  Layout::addChild(mInner, 0, mInner->getTag());
  return true;
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  Size clamped(std::max(size.width, view.width), std::max(size.height, view.height));
  mInner->setContentSize(clamped);
  // With y pointing up, the top edges meet at a negative offset: a view 300 high and a container
  // 500 high give y = -200.
  mInner->setPosition(0, view.height - clamped.height);
}

const Size& ScrollView::getInnerContainerSize() const {
  return mInner->getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  // mInner is null until init has created it.
  if (!mInner) return;
  // Only a container that has to grow is placed again; otherwise its position stays as it was.
  const Size& inner = mInner->getContentSize();
  // A 200 by 500 container in a view grown to 300 by 400 becomes 300 by 500, placed at y = -100.
  if (inner.width < size.width || inner.height < size.height) setInnerContainerSize(inner);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  mInner->addChild(child, localZOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  // Anything not directly in the container, null included, is left to the base class.
  if (child && child->getParent() == mInner) {
    mInner->removeChild(child, cleanup);
  } else {
    Layout::removeChild(child, cleanup);
  }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  mInner->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByName(const std::string& name) const {
  return mInner->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const {
  return mInner->getChildByTag(tag);
}

void ScrollView::setDirection(int direction) {
  if (direction < static_cast<int>(Direction::NONE) || direction > static_cast<int>(Direction::BOTH)) {
    log("ScrollView", "setDirection: %d is not a direction (0 none, 1 vertical, 2 horizontal, 3 both)",
        direction);
    return;
  }
  mDirection = static_cast<Direction>(direction);
}

Vec2 ScrollView::minInnerPosition() const {
  const Size& view = getContentSize();
  const Size& inner = mInner->getContentSize();
  // getInnerContainer lets callers resize the container directly, so it may be smaller than the
  // view; the cap at 0 keeps the lower bound from passing the upper one.
  return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampInner(const Vec2& position) const {
  Vec2 min = minInnerPosition();
  return Vec2(std::min(0.0f, std::max(min.x, position.x)), std::min(0.0f, std::max(min.y, position.y)));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  mTouchStart = touch->getLocation();
  mLastTouch = mTouchStart;
  // An unclaimed touch has its point recorded but starts no drag.
  if (!Widget::onTouchBegan(touch, event)) return false;
  mDragging = true;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Vec2 point = touch->getLocation();
  // Touch is checked on each move, so switching it off stops a drag midway.
  if (mDragging && isTouchEnabled()) {
    Vec2 delta = point - mLastTouch;
    bool horizontal = mDirection == Direction::HORIZONTAL || mDirection == Direction::BOTH;
    bool vertical = mDirection == Direction::VERTICAL || mDirection == Direction::BOTH;
    Vec2 position = mInner->getPosition() + Vec2(horizontal ? delta.x : 0, vertical ? delta.y : 0);
    // With bounce on, the container may leave its range until the touch ends.
    mInner->setPosition(mBounce ? position : clampInner(position));
  }
  // Updated even when nothing moved, so a drag that resumes continues from the latest point
  // without a jump.
  mLastTouch = point;
  Widget::onTouchMoved(touch, event);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  endDrag();
  Widget::onTouchEnded(touch, event);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  endDrag();
  Widget::onTouchCancelled(touch, event);
}

void ScrollView::endDrag() {
  if (!mDragging) return;
  mDragging = false;
  // Without bounce the moves were already clamped, so only a bounced container needs the updates.
  if (mBounce && clampInner(mInner->getPosition()) != mInner->getPosition()) scheduleUpdate();
}

void ScrollView::update(float) {
  Vec2 position = mInner->getPosition();
  Vec2 target = clampInner(position);
  // A new drag takes over the position, so the easing stops without snapping; otherwise it snaps
  // once less than half a unit is left.
  if (mDragging || (position - target).length() < 0.5f) {
    if (!mDragging) mInner->setPosition(target);
    unscheduleUpdate();
    return;
  }
  // An overshoot of 100 shrinks to 70, then 49, and so on. The elapsed time is ignored, so the
  // speed depends on the tick rate.
  mInner->setPosition(position + (target - position) * kBounceReturn);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!renderer || !isVisible()) return Layout::visit(renderer, parentToWorld);
  const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
  if (renderer->pushClipRect(toWorld.apply(Rect(Vec2(0, 0), getContentSize())))) {
    Layout::visit(renderer, parentToWorld);
  }
  // Runs whatever the push returned, which keeps the clip stack balanced.
  renderer->popClipRect();
}

}  // namespace ui
}  // namespace engine
