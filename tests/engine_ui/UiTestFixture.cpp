/*
 * Builds a fresh engine with a running scene for each test and offers the clock, touches and log
 * text that the tests drive it with. SetUp and TearDown both reset the engine, so no state passes
 * between tests.
 */
#include "tests/engine_ui/UiTestFixture.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/testing/SceneTestDriver.h"

namespace engine {

void UiTestFixture::SetUp() {
  SceneTestDriver::resetEngine();
  mLogPath = mTemp.path() + "log.txt";
  // Logging starts before the scene runs, so its messages are captured too.
  setLogFile(mLogPath.c_str());
  FileUtils::getInstance()->setSearchPaths({std::string(BRINDO_TEST_DATA_DIR) + "/fixtures"});
  mScene = Scene::create();
  Director::getInstance()->runWithScene(mScene);
  // One tick lets the scene start before the test body begins.
  step();
}

void UiTestFixture::TearDown() {
  SceneTestDriver::resetEngine();
  // Stops logging to the file before the fixture and its temporary folder go away.
  setLogFile(nullptr);
}

void UiTestFixture::step(int n) {
  // A fixed time step keeps results independent of the machine's speed.
  for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(1.0f / 60);
}

void UiTestFixture::touchBegan(const Vec2& point, int id) {
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, id, point);
}

void UiTestFixture::touchMoved(const Vec2& point, int id) {
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::MOVED, id, point);
}

void UiTestFixture::touchEnded(const Vec2& point, int id) {
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, id, point);
}

void UiTestFixture::touchCancelled(const Vec2& point, int id) {
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::CANCELLED, id, point);
}

// Reads the whole file again at every call, so later calls also see newer lines.
std::string UiTestFixture::logText() const {
  std::ifstream in(mLogPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string UiTestFixture::fixture(const std::string& relative) {
  std::ifstream in(std::string(BRINDO_TEST_DATA_DIR) + "/fixtures/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
