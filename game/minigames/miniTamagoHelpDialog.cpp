/*
 * Builds a hidden dialog from a picture and a close button. The button leads to onClose(), which
 * plays the cancel sound and then starts the base dialog's close().
 */
#include "game/minigames/miniTamagoHelpDialog.h"

#include "engine/base/Create.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Sprite.h"
#include "game/ui/AudioManager.h"

using namespace engine;

miniTamagoHelpDialog* miniTamagoHelpDialog::create() {
  return createWith(new miniTamagoHelpDialog(), [](miniTamagoHelpDialog* dialog) { return dialog->init(); });
}

bool miniTamagoHelpDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  Sprite* picture = Sprite::create(kPicture);
  picture->setPosition(320, 576);
  addChild(picture, 0, -1);
  auto* close = MenuItemImage::create(kCloseNormal, kCloseSelected, [this](Ref*) { onClose(); });
  close->setName("cancel");
  close->setPosition(568, 966);
  Menu* menu = Menu::create(close);
  // With the menu at the origin, the button's position counts from the dialog's own origin.
  menu->setPosition(Vec2::ZERO);
  addChild(menu, 10, -1);
  return true;
}

void miniTamagoHelpDialog::onClose() {
  // Keeps a second tap during closing from repeating the sound and the close() call.
  if (isClosing()) return;
  AudioManager::getInstance()->playSe(kSeCancel);
  close();
}
