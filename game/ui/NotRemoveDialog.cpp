#include "game/ui/NotRemoveDialog.h"

#include "engine/base/Director.h"
#include "engine/node/Scene.h"
#include "game/ui/AudioManager.h"

bool NotRemoveDialog::init() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || !engine::Layer::init()) return false;
  scene->addChild(this, kShowZOrder);
  mFrame.build(this, [this] { return onTouchBegan(nullptr, nullptr); });
  return true;
}

void NotRemoveDialog::addChild(engine::Node* child, int localZOrder, int tag) {
  getContentLayer()->addChild(child, localZOrder, tag);
}

bool NotRemoveDialog::onTouchBegan(engine::Touch*, engine::Event*) {
  return isVisible();
}

void NotRemoveDialog::show(float duration) {
  mIsClosing = false;
  AudioManager::getInstance()->playSe(kSeWindowOpen);
  setVisible(true);
  mFrame.popIn(duration, mIsShowBgColor);
}

void NotRemoveDialog::close() {
  mIsClosing = true;
  if (!mIsCloseAction) {
    setVisible(false);
    return;
  }
  mFrame.popOut([this] {
    if (mIsClosing) setVisible(false);
  });
}
