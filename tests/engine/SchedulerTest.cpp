/*
 * Pins down when scheduled work runs, counted in driver steps of 1/60 s. Nodes get updates, timers
 * or actions, the driver advances the running scene, and counters in the nodes or in captured
 * locals show what ran. A timer starts counting on its first step, so it fires one step later than
 * its interval alone suggests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

// Counts its updates and adds up their time, then calls the hook if one is set, so the hook sees
// numbers that include the current tick.
class Counter : public Node {
 public:
  static Counter* create() {
    auto* c = new Counter();
    c->init();
    // The new node belongs to the autorelease pool, so a test must add it to a parent or retain it
    // before stepping.
    c->autorelease();
    return c;
  }
  void update(float dt) override {
    ++updates;
    time += dt;
    if (onUpdate) onUpdate();
  }
  int updates = 0;
  float time = 0;
  std::function<void()> onUpdate;
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // Uses up the tick that brings the scene in, so later counts start from a running scene.
    driver.step();
  }
  SceneTestDriver driver{kDesignSize};
  Scene* scene = nullptr;
};

TEST_F(SchedulerTest, WorkMadeBeforeEnterWaitsAndStartsOnEnter) {
  Counter* node = Counter::create();
  node->scheduleUpdate();
  int once = 0;
  node->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
  bool acted = false;
  node->runAction(CallFunc::create([&] { acted = true; }));
  // The node has no parent for the next 30 steps, so the test keeps it alive itself. The release
  // comes only after the scene has taken it.
  node->retain();
  driver.step(30);
  EXPECT_EQ(node->updates, 0);
  EXPECT_EQ(once, 0);
  EXPECT_FALSE(acted);
  scene->addChild(node);
  node->release();
  driver.step();
  EXPECT_EQ(node->updates, 1);
  EXPECT_TRUE(acted);
  driver.step(14);
  EXPECT_EQ(once, 0);  // 0.25 s counts from the first step after entering: due at the 16th
  driver.step();
  EXPECT_EQ(once, 1);
  // Half a second more shows that a one-time timer doesn't repeat.
  driver.step(30);
  EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, UpdatesRunInSchedulingOrderExactlyOncePerTick) {
  std::vector<std::string> order;
  Counter* a = Counter::create();
  Counter* b = Counter::create();
  scene->addChild(a);
  scene->addChild(b);
  b->onUpdate = [&] { order.push_back("b"); };
  a->onUpdate = [&] { order.push_back("a"); };
  // Scheduled in the opposite order to adding, so the result shows which of the two decides.
  b->scheduleUpdate();
  a->scheduleUpdate();
  // A second call neither doubles the update nor changes its place.
  a->scheduleUpdate();
  driver.step(2);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b", "a"}));
  EXPECT_FLOAT_EQ(a->time, 2.0f / 60);
}

TEST_F(SchedulerTest, UpdateScheduledFromAnotherUpdateStartsNextTick) {
  Counter* a = Counter::create();
  Counter* late = Counter::create();
  scene->addChild(a);
  scene->addChild(late);
  // On the second tick this schedules the other node again before its own turn, and it must still
  // run just once.
  a->onUpdate = [&] { late->scheduleUpdate(); };
  a->scheduleUpdate();
  driver.step();
  EXPECT_EQ(late->updates, 0);
  driver.step();
  EXPECT_EQ(late->updates, 1);
}

TEST_F(SchedulerTest, TimersFireAtIntervalsAndCanUnscheduleThemselves) {
  Node* node = Node::create();
  scene->addChild(node);
  int fired = 0;
  node->schedule(
      [&](float) {
        // Removes the timer from inside its own callback, so the scheduler must cope with losing
        // an entry while running it.
        if (++fired == 3) node->unschedule("tick");
      },
      0.1f, "tick");
  // Without the removal there would be 16 firings, since 99/60 s have passed at the last step.
  driver.step(100);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(node->isScheduled("tick"));
  int frames = 0;
  // Without an interval the function runs on each step.
  node->schedule([&](float) { ++frames; }, "every");
  driver.step(5);
  EXPECT_EQ(frames, 5);
}

// A node that schedules its own member functions, the function being the key.
class Ticker : public Node {
 public:
  static Ticker* create() {
    auto* t = new Ticker();
    t->init();
    t->autorelease();
    return t;
  }
  void tick(float) { ++ticks; }
  void tock(float) { ++tocks; }
  void once(float) { ++onces; }
  int ticks = 0, tocks = 0, onces = 0;
};

TEST_F(SchedulerTest, MemberFunctionsAreScheduledAndUnscheduledByThemselves) {
  Ticker* node = Ticker::create();
  scene->addChild(node);
  node->schedule(&Ticker::tick);
  node->schedule(&Ticker::tock);
  node->schedule(&Ticker::tick);  // again: replaces, still once per tick
  node->scheduleOnce(&Ticker::once, 0.05f);
  driver.step(3);
  EXPECT_EQ(node->ticks, 3);
  EXPECT_EQ(node->onces, 0);
  driver.step();
  EXPECT_EQ(node->onces, 1);  // elapsed 3/60 at the fourth step
  // Removing one member function must leave the other, so tock goes on to 4 + 5 = 9 while tick
  // stays at 4.
  node->unschedule(&Ticker::tick);
  EXPECT_FALSE(node->isScheduled(&Ticker::tick));
  EXPECT_TRUE(node->isScheduled(&Ticker::tock));
  driver.step(5);
  EXPECT_EQ(node->ticks, 4);
  EXPECT_EQ(node->tocks, 9);
  EXPECT_EQ(node->onces, 1);
  // The new schedule counts from zero again, with no credit for time before it.
  node->schedule(&Ticker::tick, 0.1f);
  driver.step(13);  // elapsed 12/60 at the 13th step: two intervals
  EXPECT_EQ(node->ticks, 6);
}

TEST_F(SchedulerTest, CleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
  Node* parent = Node::create();
  Counter* child = Counter::create();
  parent->addChild(child);
  scene->addChild(parent);
  // The child gets an update, a timer and an action, while the cleanup is called on its parent.
  child->scheduleUpdate();
  child->schedule([](float) {}, "t");
  child->runAction(DelayTime::create(5));
  driver.step();
  // Keeps the parent, and with it the child, alive after removal so that the child can still be
  // asked about its work.
  parent->retain();
  parent->removeFromParentAndCleanup(true);
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isScheduled("t"));
  parent->release();
}

TEST_F(SchedulerTest, InvisibleNodesKeepRunningTheirWork) {
  Counter* node = Counter::create();
  scene->addChild(node);
  node->setVisible(false);
  scene->setVisible(false);
  node->scheduleUpdate();
  bool acted = false;
  // The delay of 0.1 s is 6 ticks, well within the 10 that are run. The null ends the argument
  // list.
  node->runAction(
      Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { acted = true; }), nullptr));
  driver.step(10);
  EXPECT_EQ(node->updates, 10);
  EXPECT_TRUE(acted);
}

}  // namespace
