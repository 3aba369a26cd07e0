#include "engine/testing/SceneTestDriver.h"

#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/platform/GLView.h"

namespace engine {

namespace {
void queueTouch(EventTouch::EventCode code, const Vec2& point, int id) {
  Director::getInstance()->getScheduler()->performFunctionInEngineThread(
      [code, point, id] { Director::getInstance()->getEventDispatcher()->dispatchTouch(code, id, point); });
}

template <typename Match>
Node* findFirst(Node* node, const Match& match) {
  if (!node) return nullptr;
  for (Node* child : node->getChildren()) {
    if (match(child)) return child;
    if (Node* found = findFirst(child, match)) return found;
  }
  return nullptr;
}
}  // namespace

SceneTestDriver::SceneTestDriver(float designWidth, float designHeight, float frameWidth, float frameHeight) {
  Director* director = Director::getInstance();
  director->purge();
  GLView* view = GLView::create("test");
  view->setFrameSize(frameWidth > 0 ? frameWidth : designWidth, frameHeight > 0 ? frameHeight : designHeight);
  view->setDesignResolutionSize(designWidth, designHeight, ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(view);
}

SceneTestDriver::~SceneTestDriver() {
  Director::getInstance()->purge();
}

void SceneTestDriver::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(dt);
}

void SceneTestDriver::touchDown(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::BEGAN, point, id);
}
void SceneTestDriver::touchMove(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::MOVED, point, id);
}
void SceneTestDriver::touchUp(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::ENDED, point, id);
}
void SceneTestDriver::touchCancel(const Vec2& point, int id) {
  queueTouch(EventTouch::EventCode::CANCELLED, point, id);
}

void SceneTestDriver::tap(const Vec2& point, int id) {
  touchDown(point, id);
  step();
  touchUp(point, id);
  step();
}

void SceneTestDriver::keyRelease(EventKeyboard::KeyCode code) {
  Director::getInstance()->getScheduler()->performFunctionInEngineThread(
      [code] { Director::getInstance()->getEventDispatcher()->dispatchKey(code, false); });
}

Scene* SceneTestDriver::runningScene() const {
  return Director::getInstance()->getRunningScene();
}

Node* SceneTestDriver::findByName(const std::string& name, Node* root) const {
  return findFirst(root ? root : runningScene(), [&](Node* n) { return n->getName() == name; });
}

Node* SceneTestDriver::findByTag(int tag, Node* root) const {
  return findFirst(root ? root : runningScene(), [&](Node* n) { return n->getTag() == tag; });
}

const std::vector<Director::SceneChange>& SceneTestDriver::sceneChanges() const {
  return Director::getInstance()->getSceneChanges();
}

bool SceneTestDriver::ended() const {
  return Director::getInstance()->isEnded();
}

}  // namespace engine
