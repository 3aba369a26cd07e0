/*
 * Shows a container node through a fixed-size window and lets touches drag it. Initialisation
 * adopts the container as a child and registers a touch listener; onTouchBegan decides whether a
 * touch is claimed, and onTouchMoved then shifts the container's position, which is the whole
 * scroll state. visit wraps the normal drawing of the subtree in a clip rectangle.
 */
#include "engine/ui/ContainerScrollView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/renderer/Renderer.h"

namespace engine {

namespace {

// The container's position along one axis after a drag, kept within [view - content, 0]; content no
// larger than the view does not move.
float dragAxis(float position, float delta, float view, float content) {
  // Without this exit the clamp below would force the position to 0 and undo the caller's
  // placement.
  if (content <= view) return position;
  // With a view of 100 and content of 300 the range is [-200, 0]: from -190 a delta of -30 gives
  // -220, held at -200.
  return std::min(0.0f, std::max(view - content, position + delta));
}

}  // namespace

ContainerScrollView* ContainerScrollView::create(const Size& viewSize, Node* container) {
  return createWith(new ContainerScrollView(),
                    [&](ContainerScrollView* view) { return view->initWithViewSize(viewSize, container); });
}

bool ContainerScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Node::init()) return false;
  mViewSize = viewSize;
  mContainer = container ? container : Node::create();
  if (!mContainer) return false;
  addChild(mContainer);
  Node::setContentSize(mContainer->getContentSize());
  mListener = EventListenerTouchOneByOne::create();
  // Paired with the release in the destructor; it keeps mListener valid for the removal there.
  mListener->retain();
  mListener->setSwallowTouches(true);
  // The callbacks capture a raw this, so the listener must be removed before this object is gone.
  mListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
  mListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(mListener, this);
  return true;
}

ContainerScrollView::~ContainerScrollView() {
  // Null when initialisation failed before the listener was made.
  if (mListener) {
    Director::getInstance()->getEventDispatcher()->removeEventListener(mListener);
    mListener->release();
  }
}

void ContainerScrollView::setContentSize(const Size& size) {
  Node::setContentSize(size);
  if (mContainer) mContainer->setContentSize(size);
}

bool ContainerScrollView::onTouchBegan(Touch* touch, Event*) {
  // A hidden ancestor hides this node too, so the whole parent chain has to be visible before a
  // touch is claimed.
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  Vec2 local = convertToNodeSpace(touch->getLocation());
  return Rect(0, 0, mViewSize.width, mViewSize.height).containsPoint(local);
}

void ContainerScrollView::onTouchMoved(Touch* touch, Event*) {
  // Deltas in this node's space, so a scaled or rotated view still follows the finger.
  Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  Vec2 position = mContainer->getPosition();
  const Size& content = getContentSize();
  // Each test excludes the one opposite direction, so BOTH passes the two of them.
  if (mDirection != Direction::VERTICAL) {
    position.x = dragAxis(position.x, delta.x, mViewSize.width, content.width);
  }
  if (mDirection != Direction::HORIZONTAL) {
    position.y = dragAxis(position.y, delta.y, mViewSize.height, content.height);
  }
  mContainer->setPosition(position);
}

void ContainerScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!renderer || !isVisible()) return Node::visit(renderer, parentToWorld);
  const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
  if (renderer->pushClipRect(toWorld.apply(Rect(Vec2(0, 0), mViewSize)))) {
    Node::visit(renderer, parentToWorld);
  }
  // Popped even when the push returned false and nothing was drawn, so pushes and pops stay
  // balanced.
  renderer->popClipRect();
}

}  // namespace engine
