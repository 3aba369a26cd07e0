/*
 * Wraps one image button carrying the caller's callback in a menu, then places the menu at the
 * window's top left and the button inside it.
 */
#include "game/ui/CloseMenu.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "game/ui/LayoutUtils.h"

namespace {
constexpr float kX = 516;
constexpr float kY = 16;
}  // namespace

engine::Menu* CloseMenu::create(const engine::MenuItem::Callback& onClose) {
  auto* close = engine::MenuItemImage::create(kNormal, kSelected, onClose);
  close->setName(kItemName);
  engine::Menu* menu = engine::Menu::create(close);
  LayoutUtils::setTopLeftPosition(menu, 0, 0);
  LayoutUtils::setTopLeftPosition(close, kX, kY);
  return menu;
}
