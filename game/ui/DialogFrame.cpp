/*
 * Builds the two layers and the touch listener of a dialog, then animates them. build must run
 * before popIn or popOut, since both use the layers it creates.
 */
#include "game/ui/DialogFrame.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/LayerColor.h"

void DialogFrame::build(engine::Layer* owner, const std::function<bool()>& claims) {
  mDim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity));
  // The qualified call matters: a dialog's own addChild redirects children into the content layer,
  // which does not exist yet.
  owner->engine::Layer::addChild(mDim, -100, -1);
  mContent = engine::Layer::create();
  owner->engine::Layer::addChild(mContent, 0, -1);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [claims](engine::Touch*, engine::Event*) { return claims(); };
  owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
}

void DialogFrame::popIn(float duration, bool dim) {
  // Also cancels a popOut still running, so its `done` is not called.
  mContent->stopAllActions();
  mContent->setScale(0);
  mContent->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(duration, 1)));
  mDim->stopAllActions();
  // Without `dim` the layer simply stays invisible.
  mDim->setOpacity(0);
  if (dim) mDim->runAction(engine::FadeTo::create(kPopDuration, kDimOpacity));
}

void DialogFrame::popOut(const std::function<void()>& done) {
  mContent->stopAllActions();
  // The dim layer is left as it is while the content shrinks.
  mContent->runAction(engine::Sequence::create(
      engine::EaseBackIn::create(engine::ScaleTo::create(kPopDuration, 0)), engine::CallFunc::create(done)));
}
