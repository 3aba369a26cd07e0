#pragma once

#include "engine/event/EventKeyboard.h"
#include "engine/node/Node.h"

namespace engine {

class Event;
class Touch;

// A window-sized container whose position is its bottom-left corner; its anchor (default the centre) is
// the scale and rotation pivot. It takes no input by itself: the handlers below are hooks that a subclass
// binds to listeners it registers.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

 protected:
  Layer() = default;
};

}  // namespace engine
