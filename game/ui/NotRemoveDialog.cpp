/*
 * Keeps one dialog attached to the running scene and switches its visibility, so closing hides it
 * instead of removing it.
 */
#include "game/ui/NotRemoveDialog.h"

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/ui/AudioManager.h"

bool NotRemoveDialog::init() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || !ModalLayer::init()) return false;
  // Attached last, so a failed base init leaves nothing in the scene.
  scene->addChild(this, kShowZOrder);
  return true;
}

bool NotRemoveDialog::onTouchBegan(engine::Touch*, engine::Event*) {
  return isVisible();
}

void NotRemoveDialog::show(float duration) {
  AudioManager::getInstance()->playSe(kSeWindowOpen);
  setVisible(true);
  popIn(duration);
}

void NotRemoveDialog::close() {
  popOut([this] { setVisible(false); });
}
