/*
 * Checks GameClock, which replaces the wall clock with one driven by frames, sixty to the second.
 * A node in the running scene records Clock::now() in each update, so the test sees what game code
 * would see. The clock acts through the driver, and its end of scope brings the system time back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "tests/support/GameClock.h"

namespace {

// Notes the wall-clock second every update sees.
class ClockWatcher : public engine::Node {
 public:
  // The node is autoreleased, so it needs a parent that keeps it. Without scheduleUpdate() no
  // update would arrive and seen would stay empty.
  static ClockWatcher* create() {
    auto* node = new ClockWatcher();
    node->init();
    node->autorelease();
    node->scheduleUpdate();
    return node;
  }
  void update(float) override { seen.push_back(Clock::now()); }
  std::vector<time64> seen;
};

TEST(GameClock, TheSecondTurnsOverEverySixtiethFrameAndAJumpTakesOneFrame) {
  engine::SceneTestDriver driver(kDesignSize);
  engine::Scene* scene = engine::Scene::create();
  ClockWatcher* watcher = ClockWatcher::create();
  scene->addChild(watcher);
  engine::Director::getInstance()->runWithScene(scene);
  driver.step();
  {
    GameClock clock(driver, 1000);
    EXPECT_EQ(Clock::now(), 1000);
    EXPECT_EQ(Clock::nowMillis(), 1000000);
    // Drops the readings taken under the system clock during the first step.
    watcher->seen.clear();
    clock.stepFrames(59);
    EXPECT_EQ(watcher->seen, std::vector<time64>(59, 1000)) << "59 frames lie within one second";
    EXPECT_EQ(clock.frameInSecond(), 59);
    clock.stepFrames(1);
    EXPECT_EQ(watcher->seen.back(), 1001);
    EXPECT_EQ(clock.frameInSecond(), 0);

    clock.stepFrames(30);
    // After 60 frames the second is 1001. Thirty frames plus 3 * 60 make 210 more, so 270 readings
    // in total, and 3.5 seconds lead to 1004 with 30 frames into it.
    clock.advance(3);
    EXPECT_EQ(watcher->seen.size(), 270u);
    EXPECT_EQ(clock.now(), 1004);
    EXPECT_EQ(clock.frameInSecond(), 30);

    clock.jump(8 * 3600);
    EXPECT_EQ(watcher->seen.size(), 271u);
    EXPECT_EQ(watcher->seen.back(), 1004 + 8 * 3600);
  }
  EXPECT_GT(Clock::now(), 1700000000) << "the system clock is back";
}

}  // namespace
