/*
 * Takes a dialog from hidden, through attached and popped in, to removed. A show() during closing
 * finds the parent still set, so it skips attaching and only pops in again.
 */
#include "game/ui/DialogBase.h"

#include "engine/director/Director.h"
#include "engine/node/Scene.h"

bool DialogBase::init() {
  if (!ModalLayer::init()) return false;
  setVisible(false);
  return true;
}

bool DialogBase::onTouchBegan(engine::Touch*, engine::Event*) {
  return true;
}

void DialogBase::show() {
  if (getParent() && !isClosing()) return;
  if (!getParent()) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->addChild(this, kShowZOrder);
  }
  setVisible(true);
  popIn(kPopDuration);
}

void DialogBase::close() {
  popOut([this] { removeFromParentAndCleanup(true); });
}
