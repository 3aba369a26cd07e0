/*
 * Builds the dim and content layers and runs the open and close animations for the dialogs derived
 * from it. init has to succeed first, since the other methods use both layers without a null
 * check. popIn clears the closing flag and popOut sets it; answerOnce reads it, so a second tap
 * during the shrink has no effect.
 */
#include "game/ui/ModalLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/LayerColor.h"
#include "game/ui/AudioManager.h"

bool ModalLayer::init() {
  if (!engine::Layer::init()) return false;
  mDim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
  // The base addChild is named explicitly because the override below forwards to mContent, which
  // is still null here.
  engine::Layer::addChild(mDim, -100, -1);
  mContent = engine::Layer::create();
  engine::Layer::addChild(mContent, 0, -1);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    return onTouchBegan(touch, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void ModalLayer::addChild(engine::Node* child, int localZOrder, int tag) {
  mContent->addChild(child, localZOrder, tag);
}

void ModalLayer::popIn(float duration) {
  mIsClosing = false;
  // Ends a shrink left over from popOut, which would otherwise compete with the new growth.
  mContent->stopAllActions();
  mContent->setScale(0);
  mContent->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(duration, 1)));
  mDim->stopAllActions();
  mDim->setOpacity(0);
  if (mIsShowBgColor) mDim->runAction(engine::FadeTo::create(kPopDuration, kDimOpacity));
}

void ModalLayer::popOut(const std::function<void()>& done) {
  mIsClosing = true;
  // Without the animation, `done` has already run when popOut returns.
  if (!mIsCloseAction) {
    done();
    return;
  }
  mContent->stopAllActions();
  mContent->runAction(
      engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kPopDuration, 0)),
                               engine::CallFunc::create([this, done] {
                                 if (mIsClosing) done();
                               })));
}

void ModalLayer::answerOnce(SeType se, const std::function<void()>& answer) {
  if (mIsClosing) return;
  AudioManager::getInstance()->playSe(se);
  answer();
  dismiss();
}
