/*
 * Takes the window's size once, at init, and does not follow later changes. The input hooks do
 * nothing, and onTouchBegan returns false until a subclass overrides it.
 */
#include "engine/node/Layer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
  return createInit(new Layer());
}

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

bool Layer::onTouchBegan(Touch*, Event*) {
  return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

}  // namespace engine
