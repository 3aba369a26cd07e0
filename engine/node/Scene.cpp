/*
 * Creates scenes that take the director's window size at init, with a middle anchor that placement
 * ignores.
 */
#include "engine/node/Scene.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
  return createInit(new Scene());
}

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
