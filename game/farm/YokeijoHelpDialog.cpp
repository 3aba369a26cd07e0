/*
 * Builds a hidden dialog from a picture and a cancel button; show() pops it in, and a tap on the
 * button is passed to the base class as the single answer.
 */
#include "game/farm/YokeijoHelpDialog.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "game/farm/YokeijoUi.h"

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
  YokeijoUi::addCancel(this, {568, 966}, 10, [this] { onClickCancel(); });
  return true;
}

void YokeijoHelpDialog::onClickCancel() {
  // The picture asks nothing, so the answer carries an empty action and only the cancel sound
  // matters.
  answerOnce(kSeCancel, [] {});
}
