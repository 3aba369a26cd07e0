/*
 * Pins down the order of work inside one Director tick, the rules for changing scenes and the
 * mapping between design and frame coordinates. Scenes and probe nodes write what happens to them
 * into one log that gLog points to, and a test compares this log with the expected order. A scene
 * change is a request that is carried out near the end of the next tick, so tests ask for it, step
 * the driver and then look. The Director is a singleton that the driver sets up, which is why a
 * new driver is made only after the old one is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/node/TransitionCrossFade.h"
#include "engine/node/TransitionFade.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/Renderer.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

// Points to the log of the test in progress and is null between tests. Scenes and probes have no
// other way to reach the fixture.
std::vector<std::string>* gLog = nullptr;

// A scene that logs its lifecycle and its updates.
class LoggingScene : public Scene {
 public:
  // The name is set before the scene is handed out, so the first event logged already carries it.
  // After autorelease() the scene lives past the current tick only if the Director or a test keeps
  // it.
  static LoggingScene* create(const std::string& name) {
    auto* s = new LoggingScene();
    s->init();
    s->setName(name);
    s->autorelease();
    return s;
  }
  void onEnter() override {
    // The base class goes first here and in the two overrides below, so a line in the log means
    // that the step has been completed.
    Scene::onEnter();
    gLog->push_back(getName() + ".enter");
  }
  void onExit() override {
    Scene::onExit();
    gLog->push_back(getName() + ".exit");
  }
  void cleanup() override {
    Scene::cleanup();
    gLog->push_back(getName() + ".cleanup");
  }
  void update(float) override { gLog->push_back(getName() + ".update"); }
  ~LoggingScene() override {
    // Unlike the other hooks, the destructor may run when no test is listening, so it checks the
    // pointer.
    if (gLog) gLog->push_back(getName() + ".deleted");
  }
};

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override {
    // The driver goes first, while gLog still points to a live log: objects that die with it write
    // their last lines, and the probe nodes do so without checking for null.
    driver.reset();
    gLog = nullptr;
  }
  // Runs a first scene and steps once so it is running.
  LoggingScene* start(const std::string& name) {
    // After this the log already holds the scene's enter line. Tests that compare the whole log
    // clear it once their set-up is done.
    LoggingScene* s = LoggingScene::create(name);
    Director::getInstance()->runWithScene(s);
    driver->step();
    return s;
  }
  std::vector<std::string> log;
  std::unique_ptr<SceneTestDriver> driver = std::make_unique<SceneTestDriver>(kDesignSize);
};

TEST_F(DirectorTest, TickRunsInputActionsUpdatesTimersSceneChangeThenDrain) {
  LoggingScene* a = start("a");
  a->scheduleUpdate();
  a->schedule([&](float) { log.push_back("timer"); }, "t");
  a->runAction(
      Sequence::create(CallFunc::create([&] { log.push_back("action"); }), DelayTime::create(10), nullptr));
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("touch");
    // Asked for in the input phase, the first of the tick's phases to reach the scene. Scene a
    // still gets its action, update and timer, because the swap waits until all of them are done.
    Director::getInstance()->replaceScene(LoggingScene::create("b"));
    return true;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
  Director::getInstance()->getScheduler()->performFunctionInEngineThread([&] { log.push_back("queued"); });
  driver->touchDown(Vec2(10, 10));
  // Drops the lines of the set-up. The touch and the queued function are still waiting and are
  // delivered in the next step.
  log.clear();
  driver->step();
  std::vector<std::string> expected{"queued", "touch",     "action",    "a.update", "timer",
                                    "a.exit", "a.cleanup", "a.deleted", "b.enter"};
  EXPECT_EQ(log, expected);
}

TEST_F(DirectorTest, TheDrawShowsTheSceneAfterTheSwapAndTheDrainComesLast) {
  // Logs when it is drawn and when it is freed. It sits inside a scene to show which scene the
  // draw reaches, or loose in the pool to show when the pool drains.
  struct Probe : Node {
    std::string name;
    void draw(Renderer*, const AffineTransform&) override { gLog->push_back(name + ".draw"); }
    ~Probe() override { gLog->push_back(name + ".deleted"); }
  };
  LoggingScene* a = start("a");
  auto* drawnA = new Probe();
  drawnA->name = "in a";
  a->addChild(drawnA);
  drawnA->release();
  LoggingScene* b = LoggingScene::create("b");
  auto* drawnB = new Probe();
  drawnB->name = "in b";
  b->addChild(drawnB);
  drawnB->release();
  // The loose probe has no owner but the pool, so the moment it is deleted marks the drain. The
  // scene logs its deletion before its child because a destructor's own body runs before the base
  // class lets the children go.
  a->runAction(CallFunc::create([&] {
    auto* loose = new Probe();
    loose->name = "loose";
    loose->autorelease();
    Director::getInstance()->replaceScene(b);
  }));
  log.clear();
  driver->step();
  // The old scene is not drawn again; the pool drains after the draw.
  std::vector<std::string> expected{"a.exit",  "a.cleanup", "a.deleted",    "in a.deleted",
                                    "b.enter", "in b.draw", "loose.deleted"};
  EXPECT_EQ(log, expected);
}

TEST_F(DirectorTest, ReplacementIsDeferredToTheEndOfTheTickAndTheLastRequestWins) {
  LoggingScene* a = start("a");
  LoggingScene* b = LoggingScene::create("b");
  LoggingScene* c = LoggingScene::create("c");
  Scene* seenAfterRequest = nullptr;
  a->runAction(CallFunc::create([&] {
    Director::getInstance()->replaceScene(b);
    Director::getInstance()->replaceScene(c);
    // Read right after both requests to show that neither has taken effect yet.
    seenAfterRequest = Director::getInstance()->getRunningScene();
  }));
  a->scheduleUpdate();
  log.clear();
  driver->step();
  EXPECT_EQ(seenAfterRequest, a);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), c);
  // The old scene still updated in this tick; b never entered and was freed; c's first update is next tick.
  std::vector<std::string> expected{"a.update", "a.exit", "a.cleanup", "a.deleted", "c.enter", "b.deleted"};
  EXPECT_EQ(log, expected);
  // The driver records requests, not swaps: the first run, the replacement by b and the one by c.
  // So b counts although it never entered.
  ASSERT_EQ(driver->sceneChanges().size(), 3u);
  EXPECT_EQ(driver->sceneChanges()[1].kind, Director::SceneChange::Kind::REPLACE);
  EXPECT_EQ(driver->sceneChanges()[2].sceneType, "(anonymous namespace)::LoggingScene");
}

TEST_F(DirectorTest, RunWithSceneLeavesNoRunningSceneUntilTheFirstTick) {
  LoggingScene* a = LoggingScene::create("a");
  Director::getInstance()->runWithScene(a);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  driver->step();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), a);
  EXPECT_TRUE(a->isRunning());
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopResumesItWithoutInit) {
  LoggingScene* a = start("a");
  int ticks = 0;
  a->schedule([&](float) { ++ticks; }, "count");
  int touches = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
  LoggingScene* b = LoggingScene::create("b");
  Director::getInstance()->pushScene(b);
  driver->step();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
  EXPECT_FALSE(a->isRunning());
  // Taken after the push tick, because the timer of a still ran in that tick before the swap at
  // its end.
  int before = ticks;
  driver->step(5);
  EXPECT_EQ(ticks, before);
  driver->tap(Vec2(1, 1));
  EXPECT_EQ(touches, 0);  // the covered scene's listeners are paused too
  log.clear();
  Director::getInstance()->popScene();
  driver->step();
  std::vector<std::string> expected{"b.exit", "b.cleanup", "b.deleted", "a.enter"};
  EXPECT_EQ(log, expected);
  // The pop took place at the end of the previous tick, after the timers. The timer of a therefore
  // runs again only in this one, and exactly once.
  driver->step();
  EXPECT_EQ(ticks, before + 1);
  driver->tap(Vec2(1, 1));
  EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsAndEndStopsTicks) {
  start("only");
  Director::getInstance()->popScene();
  EXPECT_FALSE(driver->ended());  // a request like any other
  driver->step();
  EXPECT_TRUE(driver->ended());
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "only.deleted"), log.end());
  // The old driver is destroyed before the new one is made. Direct assignment would build the
  // second while the first is still alive, and both work on the same Director.
  driver.reset();
  driver = std::make_unique<SceneTestDriver>(kDesignSize);

  LoggingScene* a = start("a");
  int ticks = 0;
  a->schedule([&](float) { ++ticks; }, "count");
  // Unlike popScene(), end() takes effect at once, so ended() is already true without a step and
  // the timer never fires.
  Director::getInstance()->end();
  EXPECT_TRUE(driver->ended());
  driver->step(3);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(driver->sceneChanges().back().kind, Director::SceneChange::Kind::END);
}

TEST_F(DirectorTest, StopAnimationHaltsEverythingAndStartResumesWithoutCatchUp) {
  LoggingScene* a = start("a");
  float total = 0;
  a->schedule([&](float dt) { total += dt; }, "time");
  driver->step();
  Director::getInstance()->stopAnimation();
  bool delivered = false;
  Director::getInstance()->getScheduler()->performFunctionInEngineThread([&] { delivered = true; });
  // Halted ticks run nothing, not even functions queued for the engine thread. They stay queued
  // and are delivered in the first tick after the restart.
  driver->step(10);
  EXPECT_FALSE(delivered);
  Director::getInstance()->startAnimation();
  driver->step();
  EXPECT_TRUE(delivered);
  // One tick before the halt and one after it. Counting the ten halted ticks as well would give
  // 12/60.
  EXPECT_FLOAT_EQ(total, 2.0f / 60);
}

TEST_F(DirectorTest, CrossFadeEntersTheNewSceneAtOnceAndExitsTheOldAtTheEnd) {
  LoggingScene* a = start("a");
  LoggingScene* b = LoggingScene::create("b");
  auto* fade = TransitionCrossFade::create(0.5f, b);
  Director::getInstance()->replaceScene(fade);
  bool touched = false;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) { return touched = true; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, b);
  log.clear();
  driver->step();
  EXPECT_EQ(Director::getInstance()->getRunningScene(), fade);
  // The new scene enters in the first tick of the fade, but the old one has not exited, so both
  // are running under the transition.
  EXPECT_EQ(log, std::vector<std::string>{"b.enter"});
  EXPECT_TRUE(a->isRunning());
  bool keyed = false;
  // Added while the transition is already under way, to show that late listeners are shut out as
  // well as the earlier one.
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { keyed = true; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, b);
  driver->touchDown(Vec2(1, 1));
  driver->keyRelease(EventKeyboard::KeyCode::KEY_BACK);
  driver->step();
  EXPECT_FALSE(touched);  // no input during the transition
  EXPECT_FALSE(keyed);
  Node* extra = Node::create();
  // The transition is freed when it ends, so the test needs its own reference to ask the node
  // about its state afterwards.
  extra->retain();
  Director::getInstance()->getRunningScene()->addChild(extra);
  // The fade of 0.5 s takes about 30 ticks. With 40 the scene b is running on its own and a has
  // been freed.
  driver->step(40);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
  EXPECT_NE(std::find(log.begin(), log.end(), "a.deleted"), log.end());
  EXPECT_FALSE(extra->isRunning());  // went away with the transition
  extra->release();
  EXPECT_EQ(driver->sceneChanges().back().transition, "engine::TransitionCrossFade");
  EXPECT_FLOAT_EQ(driver->sceneChanges().back().duration, 0.5f);
}

TEST_F(DirectorTest, ColourFadeSwapsInTheNewSceneWhenItsTimeIsUp) {
  start("a");
  LoggingScene* b = LoggingScene::create("b");
  Director::getInstance()->replaceScene(TransitionFade::create(0.25f, b, Color3B::WHITE));
  driver->step();
  EXPECT_TRUE(Director::getInstance()->getRunningScene()->isTransition());
  // The new scene is entered from the first tick here too. What happens when the time is up is
  // that it takes the transition's place as the running scene.
  EXPECT_TRUE(b->isRunning());
  driver->step(20);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
  EXPECT_NE(std::find(log.begin(), log.end(), "a.deleted"), log.end());
  EXPECT_EQ(driver->sceneChanges().back().transition, "engine::TransitionFade");
}

TEST_F(DirectorTest, AutoreleasedObjectsNobodyKeptAreFreedAtTheEndOfTheTick) {
  start("a");
  bool deleted = false;
  struct Probe : Node {
    bool* flag;
    ~Probe() override { *flag = true; }
  };
  auto* probe = new Probe();
  probe->flag = &deleted;
  probe->autorelease();
  auto* kept = Node::create();
  // Two references now, one of them due to be released by the pool. The drain leaves 1, while the
  // probe above has nothing but the pool's and is deleted.
  kept->retain();
  driver->step();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
}

TEST_F(DirectorTest, CreateHandsBackAnAutoreleasedObjectOrDeletesOneWhoseInitFails) {
  start("a");
  struct Probe : Node {
    bool* flag = nullptr;
    using Node::init;
    // An init with a result chosen by the test, so that failure can be forced. The inherited
    // init() would otherwise be hidden by this overload.
    bool init(bool ok) { return ok; }
    ~Probe() override { *flag = true; }
  };
  bool deletedFailed = false, deletedMade = false;
  auto* failed = new Probe();
  // Set before createInit(), because a failed init deletes the object inside that call and the
  // destructor writes through the pointer.
  failed->flag = &deletedFailed;
  EXPECT_EQ(createInit(failed, false), nullptr);
  EXPECT_TRUE(deletedFailed);
  auto* made = new Probe();
  made->flag = &deletedMade;
  int steps = 0;
  EXPECT_EQ(createWith(made, [&](Probe*) { ++steps; }), made);  // an init step without an answer
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(AutoreleasePool::getInstance()->contains(made));
  // The single reference is the one the pool will release. A caller that wants to keep the object
  // must retain it before the tick ends.
  EXPECT_EQ(made->getReferenceCount(), 1u);
  driver->step();
  EXPECT_TRUE(deletedMade);
}

TEST_F(DirectorTest, WorkQueuedFromAnotherThreadRunsOnTheEngineThreadInArrivalOrder) {
  start("a");
  std::vector<int> order;
  std::thread::id engineThread = std::this_thread::get_id();
  bool onEngineThread = true;
  // The worker only queues the functions. They run later in driver->step(), so order and
  // onEngineThread are touched by the engine thread alone and need no lock. i is copied because
  // the loop is over by then.
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i)
      Director::getInstance()->getScheduler()->performFunctionInEngineThread([&, i] {
        order.push_back(i);
        onEngineThread = onEngineThread && std::this_thread::get_id() == engineThread;
      });
  });
  // Joined before the check, so all three functions are known to be queued while none has run.
  worker.join();
  EXPECT_TRUE(order.empty());
  driver->step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(onEngineThread);
}

TEST(GLView, ShowAllScalesToFitAndKeepsTheWholeDesignVisible) {
  // The scale is the smaller of the two ratios. 1080 x 1920 gives 1.6875 by width and 1.690 by
  // height, so width decides and a bar of 1.5 pixels stays above and below. 768 x 1024 gives 1.2
  // and 0.901, so height decides and bars of about 95.5 pixels stay at the sides.
  struct Case {
    float frameW, frameH, scale;
  } cases[] = {{640, 1136, 1.0f}, {1080, 1920, 1080.0f / 640}, {768, 1024, 1024.0f / 1136}};
  for (const Case& c : cases) {
    float viewX = (c.frameW - 640 * c.scale) / 2, viewY = (c.frameH - 1136 * c.scale) / 2;
    SceneTestDriver driver(kDesignSize, Size(c.frameW, c.frameH));
    GLView* view = Director::getInstance()->getOpenGLView();
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
    EXPECT_NEAR(view->getViewPortRect().origin.x, viewX, 1e-3);
    EXPECT_NEAR(view->getViewPortRect().origin.y, viewY, 1e-3);
    EXPECT_EQ(view->getVisibleSize(), Size(640, 1136));
    EXPECT_EQ(view->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(640, 1136));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    // The frame's top-left pixel of the design area is design (0, 1136), both ways.
    Vec2 p = view->frameToDesign(Vec2(viewX, viewY));
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 1136, 1e-3);
    Vec2 pixel = view->designToFrame(Vec2(0, 1136));
    EXPECT_NEAR(pixel.x, viewX, 1e-3);
    EXPECT_NEAR(pixel.y, viewY, 1e-3);
    // A design rectangle (origin bottom-left) as frame pixels (origin top-left), and back.
    Rect panel = view->designToFrame(Rect(40, 100, 200, 50));
    EXPECT_NEAR(panel.origin.x, viewX + 40 * c.scale, 1e-3);
    // The design rectangle reaches from y 100 to 150 measured upwards, so its top edge lies 1136 -
    // 150 = 986 units below the top. That edge becomes the origin in the frame, where y runs
    // downwards.
    EXPECT_NEAR(panel.origin.y, viewY + (1136 - 150) * c.scale, 1e-3);
    EXPECT_NEAR(panel.size.width, 200 * c.scale, 1e-3);
    EXPECT_NEAR(panel.size.height, 50 * c.scale, 1e-3);
    Rect back = view->frameToDesign(panel);
    EXPECT_NEAR(back.origin.x, 40, 1e-3);
    EXPECT_NEAR(back.origin.y, 100, 1e-3);
    EXPECT_NEAR(back.size.width, 200, 1e-3);
    EXPECT_NEAR(back.size.height, 50, 1e-3);
  }
}

TEST(GLView, StartsWithoutADesignSizeAndAnEmptyFrameTakesTheOneItIsGiven) {
  GLView* view = GLView::create("fresh");
  EXPECT_EQ(view->getDesignResolutionSize(), Size::ZERO);
  EXPECT_EQ(view->getFrameSize(), Size::ZERO);
  // A size with a zero side could give no usable scale, so the call leaves the view as it was.
  view->setDesignResolutionSize(0, 1136, ResolutionPolicy::SHOW_ALL);  // ignored
  EXPECT_EQ(view->getDesignResolutionSize(), Size::ZERO);
  view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height, ResolutionPolicy::SHOW_ALL);
  EXPECT_EQ(view->getFrameSize(), kDesignSize);
  EXPECT_FLOAT_EQ(view->getScaleX(), 1);
  // Once a frame size is set, a new design size changes only the mapping and no longer the frame.
  view->setFrameSize(320, 568);
  view->setDesignResolutionSize(320, 320, ResolutionPolicy::SHOW_ALL);  // a set frame stays
  EXPECT_EQ(view->getFrameSize(), Size(320, 568));
  // This test makes its view without a driver, so it purges the Director by hand.
  Director::getInstance()->purge();
}

TEST(GLView, ViewLocationsMeasureYDownFromTheTop) {
  SceneTestDriver driver(kDesignSize);
  // Only y is mirrored within the design height: 1136 - 100 = 1036. The same sum undoes it, so the
  // two conversions are each other's inverse.
  EXPECT_EQ(Director::getInstance()->convertToGL(Vec2(10, 100)), Vec2(10, 1036));
  EXPECT_EQ(Director::getInstance()->convertToUI(Vec2(10, 1036)), Vec2(10, 100));
}

}  // namespace
