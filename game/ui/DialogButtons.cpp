/*
 * Builds the shared parts of a dialog: a window picture behind, and in front a menu whose buttons
 * run the caller's functions. The z-orders -10 and 10 leave room for content drawn over the
 * picture and under the buttons.
 */
#include "game/ui/DialogButtons.h"

#include <cstdio>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Sprite.h"
#include "game/ui/LayoutUtils.h"
#include "game/util/Random.h"

namespace {
constexpr float kYesAloneX = 240, kYesX = 340, kNoX = 140, kButtonsY = 570;
constexpr float kWindowX = 12, kWindowY = 308;

engine::MenuItemImage* button(const char* name, const char* normal, const char* pressed,
                              const std::function<void()>& onTap, float x) {
  // The lambda holds its own copy of onTap, so the button still works after the caller's function
  // object is gone.
  engine::MenuItemImage* item =
      engine::MenuItemImage::create(normal, pressed, [onTap](engine::Ref*) { onTap(); });
  LayoutUtils::setTopLeftPosition(item, x, kButtonsY);
  item->setName(name);
  return item;
}
}  // namespace

void DialogButtons::addWindow(engine::Node* dialog) {
  char name[32];
  // The mask keeps the low two bits: 6 gives 2 and "commonwindow_02.png", 19 characters, which
  // fits the buffer.
  std::snprintf(name, sizeof name, "commonwindow_%02u.png", static_cast<unsigned>(Random::arc4random() & 3u));
  engine::Sprite* window = engine::Sprite::create(name);
  LayoutUtils::setTopLeftPosition(window, kWindowX, kWindowY);
  dialog->addChild(window, -10);
}

void DialogButtons::add(engine::Node* dialog, int kind, const std::function<void()>& onYes,
                        const std::function<void()>& onNo) {
  engine::Menu* menu = engine::Menu::create();
  LayoutUtils::setTopLeftPosition(menu, 0, 0);
  menu->setName(kMenuName);
  dialog->addChild(menu, 10);
  if (kind == 0) {
    menu->addChild(button(kYesName, "yes_off.png", "yes_on.png", onYes, kYesAloneX), 1);
  } else if (kind == 1) {
    menu->addChild(button(kYesName, "yes_off.png", "yes_on.png", onYes, kYesX), 1);
    menu->addChild(button(kNoName, "no_off.png", "no_on.png", onNo, kNoX), 2);
  }
}
