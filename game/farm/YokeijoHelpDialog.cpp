#include "game/farm/YokeijoHelpDialog.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/TextureCache.h"

YokeijoHelpDialog* YokeijoHelpDialog::create() {
  return engine::createWith(new YokeijoHelpDialog(), [](YokeijoHelpDialog* d) { return d->init(); });
}

bool YokeijoHelpDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  engine::Texture2D* texture =
      engine::Director::getInstance()->getTextureCache()->addImage("ykj_eggexample_bg_00.png");
  engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
  picture->setPosition(320, 576);
  addChild(picture, 0);
  auto* cancel = engine::MenuItemImage::create("cancel_off_00.png", "cancel_on_00.png",
                                               [this](engine::Ref*) { onClickCancel(); });
  cancel->setName("cancel");
  cancel->setPosition(568, 966);
  engine::Menu* menu = engine::Menu::create(cancel, nullptr);
  menu->setName("cancel_menu");
  menu->setPosition(0, 0);
  addChild(menu, 10);
  return true;
}

void YokeijoHelpDialog::onClickCancel() {
  answerOnce(kSeCancel, [] {});
}
