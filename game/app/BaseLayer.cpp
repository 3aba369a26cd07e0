/*
 * Routes a released back key to one of two dialogs and handles the answer in the callback methods.
 * init(bool) must run first, since it creates the key listener and, when asked, the banner
 * placeholder; until then both pointers are null, and the methods that use them do nothing or
 * return 0. Quitting and going home share one saving step, but only quitting ends the engine.
 */
#include "game/app/BaseLayer.h"

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/platform/AdMobIF.h"
#include "game/platform/AppInterface.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/ui/AudioManager.h"

namespace {

constexpr const char* kAdPlaceholder = "ad_empty_00.png";

// What finishing and the home button share: every egg's notice planned, the save written if dirty.
void saveForLeaving() {
  PlatformIF::LocalNotificationIF::sendBoilNotification(true, false);
  SaveData::getInstance()->SaveDataDoIfFlag();
}

}  // namespace

BaseLayer::~BaseLayer() {
  // onKeyReleased hands this to the dialogs as a raw pointer, which an answer arriving after
  // deletion would still use.
  android::AppInterface::clearAppFinishedCallback(this);
}

bool BaseLayer::init(bool withAd) {
  if (!engine::Layer::init()) return false;
  mKeyListener = engine::EventListenerKeyboard::create();
  mKeyListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
    onKeyReleased(key, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(mKeyListener, this);
  if (withAd) {
    mAdPlaceholder = engine::Sprite::create(kAdPlaceholder);
    engine::Size size = mAdPlaceholder->getContentSize();
    // With a centred anchor, half the size puts the picture's corner at the origin: one of 640 by
    // 100 is placed at (320, 50).
    mAdPlaceholder->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(mAdPlaceholder, kAdZOrder);
  }
  return true;
}

void BaseLayer::adSet(bool show) {
  if (!mAdPlaceholder) return;
  mAdPlaceholder->setVisible(show);
  if (show) {
    PlatformIF::AdMobIF::showAdView();
  } else {
    PlatformIF::AdMobIF::hideAdView();
  }
}

float BaseLayer::getAdHeight() const {
  return mAdPlaceholder ? mAdPlaceholder->getContentSize().height : 0.0f;
}

void BaseLayer::setKeyEventEnabled(bool enabled) {
  if (mKeyListener) mKeyListener->setEnabled(enabled);
}

void BaseLayer::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
  if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  if (android::AppInterface::checkNetwork()) {
    android::AppInterface::showExitGameFeatPopup(this);
  } else {
    android::AppInterface::showFinishDialog(this);
  }
}

void BaseLayer::onAppFinished() {
  // Saving comes before end(), so unsaved changes are written before the engine is told to stop.
  saveForLeaving();
  engine::Director::getInstance()->end();
}

void BaseLayer::onAppFinishedCancel() {
  AudioManager::getInstance()->playSe(kSeCancel);
}

void BaseLayer::onClickHomeButton() {
  saveForLeaving();
}
