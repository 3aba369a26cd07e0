#pragma once

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

// The round close button of the screens without a menu bar, in a window-sized menu at the origin with the
// button's top-left corner at (516, 16).
class CloseMenu {
 public:
  static constexpr const char* kNormal = "common_cancel_off.png";
  static constexpr const char* kSelected = "common_cancel_on.png";
  static constexpr const char* kItemName = "close";

  // Autoreleased; `onClose` runs when the button is released.
  static engine::Menu* create(const engine::MenuItem::Callback& onClose);
};
