#include "game/ui/DialogBase.h"

#include "engine/base/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"

bool DialogBase::init() {
  if (!engine::Layer::init()) return false;
  setVisible(false);
  mFrame.build(this, [this] { return onTouchBegan(nullptr, nullptr); });
  return true;
}

void DialogBase::addChild(engine::Node* child, int localZOrder, int tag) {
  getContentLayer()->addChild(child, localZOrder, tag);
}

bool DialogBase::onTouchBegan(engine::Touch*, engine::Event*) {
  return true;
}

void DialogBase::show() {
  if (getParent() && !mIsClosing) return;
  if (!getParent()) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->addChild(this, kShowZOrder);
  }
  mIsClosing = false;
  setVisible(true);
  mFrame.popIn(DialogFrame::kPopDuration, mIsShowBgColor);
}

void DialogBase::close() {
  mIsClosing = true;
  if (!mIsCloseAction) {
    removeFromParentAndCleanup(true);
    return;
  }
  mFrame.popOut([this] {
    if (mIsClosing) removeFromParentAndCleanup(true);
  });
}
