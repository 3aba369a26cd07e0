/*
 * Turns touches into highlight changes and callback phases for one node. setTouchEnabled(true)
 * registers a listener whose lambdas lead to the four onTouch methods, and onTouchBegan decides
 * whether a touch is claimed. The began, moved and ended phases share hitTest, so the highlight
 * and the final phase follow the same rectangle and scroll-view clipping. Each handler updates the
 * highlight before it sends its phase.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/renderer/Renderer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

Widget::Widget() = default;

Widget* Widget::create() {
  return createInit(new Widget());
}

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

Widget::~Widget() {
  if (mListener) {
    Director::getInstance()->getEventDispatcher()->removeEventListener(mListener);
    mListener->release();
  }
}

void Widget::setTouchEnabled(bool enabled) {
  // Repeating the current state must not build a second listener, which would overwrite the
  // pointer needed to remove the first.
  if (enabled == mTouchEnabled) return;
  mTouchEnabled = enabled;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (enabled) {
    mListener = EventListenerTouchOneByOne::create();
    // This reference keeps mListener usable for its later removal; it is given back when touch is
    // turned off or in the destructor.
    mListener->retain();
    mListener->setSwallowTouches(true);
    mListener->setOwnedByNode(true);
    mListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    mListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    mListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    mListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(mListener, this);
  } else if (mListener) {
    dispatcher->removeEventListener(mListener);
    mListener->release();
    mListener = nullptr;
    // A touch in progress may get no end phase from the removed listener, so the highlight is
    // dropped here.
    setHighlighted(false);
  }
}

void Widget::setEnabled(bool enabled) {
  if (enabled == mEnabled) return;
  mEnabled = enabled;
  if (!enabled) setHighlighted(false);
  // Called even when setHighlighted had nothing to change, since the enabled state alone can alter
  // the look; disabling a highlighted widget therefore calls it twice.
  onHighlightChanged();
}

void Widget::setBright(bool bright) {
  mBright = bright;
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == mHighlighted) return;
  mHighlighted = highlighted;
  onHighlightChanged();
}

bool Widget::isVisibleInTree() const {
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

const ScrollView* Widget::enclosingScrollView() const {
  // Starting at the parent keeps a scroll view from finding itself, so the loop in hitTest moves
  // outwards and ends.
  for (const Node* node = getParent(); node; node = node->getParent()) {
    if (auto* scroll = dynamic_cast<const ScrollView*>(node)) return scroll;
  }
  return nullptr;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  Vec2 local = convertToNodeSpace(worldPoint);
  Rect rect(0, 0, getContentSize().width, getContentSize().height);
  if (!rect.containsPoint(local)) return false;
  for (const ScrollView* scroll = enclosingScrollView(); scroll; scroll = scroll->enclosingScrollView()) {
    Vec2 inView = scroll->convertToNodeSpace(worldPoint);
    Rect view(0, 0, scroll->getContentSize().width, scroll->getContentSize().height);
    if (!view.containsPoint(inView)) return false;
  }
  return true;
}

Color4B Widget::drawColor(Renderer* renderer) const {
  Color3B color = getDisplayedColor();
  // Integer halving rounds down, so 255 becomes 127; opacity is left as it is.
  if (!mBright) color = Color3B(color.r / 2, color.g / 2, color.b / 2);
  return renderer->tint(color, getDisplayedOpacity());
}

void Widget::sendTouchEvent(TouchEventType type) {
  if (!mTouchCallback) return;
  // The callback may remove this widget or replace the callback itself.
  retain();
  TouchCallback callback = mTouchCallback;
  callback(this, type);
  release();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  if (!mTouchEnabled || !mEnabled || !isVisibleInTree() || !hitTest(touch->getLocation())) return false;
  // Set before the callback runs, so a callback that asks isHighlighted() sees true.
  setHighlighted(true);
  sendTouchEvent(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  setHighlighted(hitTest(touch->getLocation()));
  sendTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  bool inside = hitTest(touch->getLocation());
  setHighlighted(false);
  // A finger lifted outside the widget is reported as CANCELED, so a callback can treat ENDED as a
  // click.
  sendTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch*, Event*) {
  setHighlighted(false);
  sendTouchEvent(TouchEventType::CANCELED);
}

}  // namespace ui
}  // namespace engine
