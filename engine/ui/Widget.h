#pragma once

#include <functional>

#include "engine/base/Color4B.h"
#include "engine/node/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

class ScrollView;

// The base of every widget: a node that can take touches, with enabled and bright states.
// Widgets cascade opacity and colour to their children and are anchored at their centre by default.
class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

  static Widget* create();
  bool init() override;
  ~Widget() override;

  // The callback for every touch phase this widget claims; replaces the previous one.
  void addTouchEventListener(const TouchCallback& callback) { mTouchCallback = callback; }

  // On: the widget carries a swallowing one-by-one listener and claims touches inside its rectangle while
  // it and its ancestors are visible and it is enabled. Off: it neither claims nor blocks. Listeners the
  // game adds on the widget itself are asked first, so a non-swallowing one sees every phase.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return mTouchEnabled; }
  // A disabled widget takes no touches (buttons show their disabled image).
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return mEnabled; }
  // Not bright: drawn greyed.
  virtual void setBright(bool bright);
  bool isBright() const { return mBright; }
  // Whether a claimed touch is currently inside the widget.
  bool isHighlighted() const { return mHighlighted; }

  // Whether a point in world space lies inside the content rectangle and inside the view of every
  // enclosing scroll view.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // This widget and every ancestor are visible.
  bool isVisibleInTree() const;

  // The touch phases; public so that owners can forward touches. onTouchBegan answers whether the
  // touch is claimed.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

 protected:
  Widget();
  // Called when the pressed look changes (buttons swap images).
  virtual void onHighlightChanged() {}
  // Sends one phase to the callback, keeping the widget alive while the callback runs.
  void sendTouchEvent(TouchEventType type);
  // The colour to draw with: the displayed colour and opacity, halved in brightness when not bright.
  Color4B drawColor(Renderer* renderer) const;
  // The nearest enclosing scroll view, if any.
  const ScrollView* enclosingScrollView() const;

 private:
  void setHighlighted(bool highlighted);

  TouchCallback mTouchCallback;
  EventListenerTouchOneByOne* mListener = nullptr;
  bool mTouchEnabled = false;
  bool mEnabled = true;
  bool mBright = true;
  bool mHighlighted = false;
};

}  // namespace ui
}  // namespace engine
