#pragma once

#include "engine/event/Event.h"

namespace engine {

// A key pressed or released. Code 6 is the back key (Escape on the desktop).
class EventKeyboard : public Event {
 public:
  enum class KeyCode { KEY_NONE = 0, KEY_BACK = 6, KEY_ESCAPE = 6, KEY_MENU = 15, KEY_ENTER = 35 };

  EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), mCode(code), mPressed(pressed) {}
  KeyCode getKeyCode() const { return mCode; }
  bool isPressed() const { return mPressed; }

 private:
  KeyCode mCode;
  bool mPressed;
};

}  // namespace engine
