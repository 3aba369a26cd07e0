/*
 * Runs touches, key releases and custom events through the engine's dispatcher and checks who
 * hears them and in what order. The fixture starts an empty scene, `listen` and `child` populate
 * it, and listeners append to a shared `log` that the tests compare with an expected sequence.
 * Input given to the driver is followed by a `step()` before results are read, while custom events
 * are checked straight after dispatch. The last test builds its own driver with a larger window to
 * check the conversion to design coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchAllAtOnce.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

EventDispatcher* dispatcher() {
  return Director::getInstance()->getEventDispatcher();
}

class EventTest : public ::testing::Test {
 protected:
  // Runs one frame with the scene before the test body, so nodes added by a test go into a scene
  // that has already been started.
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    driver.step();
  }
  // A one-by-one listener on `node` that logs "<name>.<phase>" and claims as told.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // `[=]` copies `name` and `claim`, which are gone once `listen` returns, but reaches `log`
    // through the captured `this`. The callbacks must therefore not run after the fixture is
    // destroyed.
    l->onTouchBegan = [=](Touch*, Event*) {
      log.push_back(name + ".began");
      return claim;
    };
    l->onTouchMoved = [=](Touch*, Event*) { log.push_back(name + ".moved"); };
    l->onTouchEnded = [=](Touch*, Event*) { log.push_back(name + ".ended"); };
    l->onTouchCancelled = [=](Touch*, Event*) { log.push_back(name + ".cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
  }
  Node* child(Node* parent, int z) {
    Node* n = Node::create();
    parent->addChild(n, z);
    return n;
  }
  // Down, a move of 10 points to the right and up all go in before a single step, so a claiming
  // listener logs began, moved and ended from one call.
  void touch() {
    driver.touchDown(Vec2(100, 100));
    driver.touchMove(Vec2(110, 100));
    driver.touchUp(Vec2(110, 100));
    driver.step();
  }
  // Built as a member, so it exists before SetUp hands the scene to the director.
  SceneTestDriver driver{kDesignSize};
  Scene* scene = nullptr;
  std::vector<std::string> log;
};

TEST_F(EventTest, OrderIsFrontMostFirstFollowingTheDrawingOrder) {
  Node* root = child(scene, 0);
  Node* back = child(root, -1);
  Node* backer = child(root, -2);
  Node* first = child(root, 1);
  Node* second = child(root, 1);  // same z, added later: in front
  Node* top = child(root, 5);
  Node* dialog = child(scene, 1000);
  // Listeners are registered in a different order from the expected one, so registration order
  // alone could not pass the test.
  listen(back, "back", false, false);
  listen(backer, "backer", false, false);
  listen(root, "root", false, false);
  listen(root, "root2", false, false);
  listen(first, "first", false, false);
  listen(second, "second", false, false);
  listen(top, "top", false, false);
  listen(dialog, "dialog", false, false);
  driver.touchDown(Vec2(1, 1));
  driver.step();
  // Children with negative z are drawn before their parent, so `back` (-1) and `backer` (-2) come
  // after `root`. Two listeners on the same node keep registration order: root, then root2. z is
  // compared among siblings: `dialog` (1000) competes with `root` (0), and so precedes everything
  // under `root`.
  std::vector<std::string> expected{"dialog.began", "top.began",   "second.began", "first.began",
                                    "root.began",   "root2.began", "back.began",   "backer.began"};
  EXPECT_EQ(log, expected);
}

TEST_F(EventTest, ClaimantsGetTheLaterPhasesAndSwallowingStopsBegan) {
  Node* low = child(scene, 0);
  Node* mid = child(scene, 1);
  Node* high = child(scene, 2);
  listen(low, "low", true, false);
  listen(mid, "mid", true, true);
  listen(high, "high", true, false);
  touch();
  // `high` claims without swallowing, so `mid` is still asked; `mid` claims and swallows, so
  // `low`, though willing to claim, logs nothing. Both claimants then get each later phase, front
  // one first.
  std::vector<std::string> expected{"high.began", "mid.began",  "high.moved",
                                    "mid.moved",  "high.ended", "mid.ended"};
  EXPECT_EQ(log, expected);
  log.clear();

  // A refusing listener gets nothing more of the touch.
  Node* refuser = child(scene, 3);
  // At z 3 it is asked before the other three. Its swallow flag is set, but it returns false, so
  // began is its only entry.
  listen(refuser, "refuser", false, true);
  touch();
  EXPECT_EQ(log.front(), "refuser.began");
  EXPECT_EQ(std::count(log.begin(), log.end(), "refuser.moved"), 0);
}

TEST_F(EventTest, AllAtOnceListenersComeAfterOneByOneAndGetOnlyUnswallowedTouches) {
  Node* back = child(scene, 0);
  Node* front = child(scene, 10);
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
    log.push_back("all.began." + std::to_string(touches.size()));
  };
  // This listener sits on the front node (z 10) and the button on the back one (z 0), yet the
  // button is expected first: the kind of listener outranks the node order.
  dispatcher()->addEventListenerWithSceneGraphPriority(all, front);
  EventListenerTouchOneByOne* blocker = listen(back, "button", true, false);
  driver.touchDown(Vec2(5, 5));
  driver.touchUp(Vec2(5, 5));
  driver.step();
  // `all` has only a began callback, so the lift adds nothing for it.
  EXPECT_EQ(log, (std::vector<std::string>{"button.began", "all.began.1", "button.ended"}));
  log.clear();
  // Changing the flag on a listener that is already registered affects the next touch: the button
  // now consumes it and `all` is not called.
  blocker->setSwallowTouches(true);
  driver.touchDown(Vec2(5, 5));
  driver.step();
  EXPECT_EQ(log, (std::vector<std::string>{"button.began"}));
}

TEST_F(EventTest, ListenersFollowTheirNodesLifeAndVisibilityDoesNotMatter) {
  Node* node = Node::create();
  // Holds the node through the time it has no parent; the matching `release()` comes at the end of
  // the test.
  node->retain();
  listen(node, "n", true, true);
  touch();
  EXPECT_TRUE(log.empty());  // not in the running scene yet
  scene->addChild(node);
  node->setVisible(false);
  scene->setVisible(false);
  touch();
  EXPECT_EQ(log.size(), 3u);  // invisible, still delivered
  log.clear();
  // Without cleanup the listener stays registered but is silent while the node is out of the
  // scene, so it is still included in `before` below.
  node->removeFromParentAndCleanup(false);
  touch();
  EXPECT_TRUE(log.empty());
  size_t before = dispatcher()->getListenerCount();
  // Drops the last reference. Destroying the node also unregisters its single listener, hence the
  // count falls by exactly one.
  node->release();
  EXPECT_EQ(dispatcher()->getListenerCount(), before - 1);
}

TEST_F(EventTest, ListenerAddedDuringDispatchJoinsNextTouchAndRemovedOneGetsNoMorePhases) {
  Node* a = child(scene, 2);
  Node* b = child(scene, 1);
  EventListenerTouchOneByOne* lb = listen(b, "b", true, false);
  bool added = false;
  auto* la = EventListenerTouchOneByOne::create();
  // `a` (z 2) is called before `b` (z 1), so `lb` is removed before its turn in the same touch and
  // never logs. `added` limits the removal and the new listener to the first touch.
  la->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("a.began");
    if (!added) {
      dispatcher()->removeEventListener(lb);
      listen(a, "late", true, false);
    }
    added = true;
    // Claims the touch, but no moved or ended callback is set, so "a.began" is this listener's
    // only entry per touch.
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(la, a);
  touch();
  EXPECT_EQ(log, std::vector<std::string>{"a.began"});
  log.clear();
  touch();
  // `late` hangs on the same node as `la` and was registered after it, so it comes second. `la`
  // does not swallow, which lets `late` be asked at all.
  EXPECT_EQ(log, (std::vector<std::string>{"a.began", "late.began", "late.moved", "late.ended"}));
}

TEST_F(EventTest, RegisteringAgainOnACachedNodeAddsASecondListenerAndTheFirstSwallowingOneClaims) {
  Node* row = Node::create();
  row->retain();
  listen(row, "first", true, true);
  scene->addChild(row);
  // Removal without cleanup keeps the first listener, so the next `listen` call leaves the row
  // with two.
  row->removeFromParentAndCleanup(false);
  listen(row, "second", true, true);
  scene->addChild(row);
  row->release();
  driver.touchDown(Vec2(1, 1));
  driver.step();
  // Both are on one node, so the earlier registration is asked first; it claims and swallows, and
  // "second" is not reached.
  EXPECT_EQ(log, std::vector<std::string>{"first.began"});
}

TEST_F(EventTest, ANodeRemovedInItsOwnHandlerGetsNoFurtherPhases) {
  Node* node = child(scene, 0);
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event* e) {
    log.push_back("began");
    EXPECT_EQ(e->getCurrentTarget(), node);
    // Detaching happens in the middle of the began callback. Returning true afterwards still
    // claims the touch, but ended is not delivered to a node that has left the scene.
    node->removeFromParent();
    return true;
  };
  l->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  touch();
  EXPECT_EQ(log, std::vector<std::string>{"began"});
}

TEST_F(EventTest, TouchReportsPreviousLocationAndDelta) {
  Node* node = child(scene, 0);
  auto* l = EventListenerTouchOneByOne::create();
  Vec2 delta, previous, start;
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchMoved = [&](Touch* t, Event*) {
    delta = t->getDelta();
    previous = t->getPreviousLocation();
    start = t->getStartLocation();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  driver.touchDown(Vec2(10, 10));
  driver.touchMove(Vec2(15, 30));
  driver.touchMove(Vec2(20, 35));
  driver.step();
  // Each move overwrites the captured values, so those of the last one remain: from (15, 30) to
  // (20, 35) gives a delta of (5, 5). The start location stays at the first down.
  EXPECT_EQ(delta, Vec2(5, 5));
  EXPECT_EQ(previous, Vec2(15, 30));
  EXPECT_EQ(start, Vec2(10, 10));
}

TEST_F(EventTest, KeyReleasedReachesEveryEnabledKeyboardListener) {
  std::vector<std::string> keys;
  for (const char* name : {"one", "two", "muted"}) {
    auto* k = EventListenerKeyboard::create();
    std::string n = name;
    // `n` is captured by value because the string ends with each loop pass, while the callbacks
    // run after the loop; `keys` outlives them and is captured by reference.
    k->onKeyReleased = [&keys, n](EventKeyboard::KeyCode code, Event*) {
      keys.push_back(n + ":" + std::to_string(static_cast<int>(code)));
    };
    if (n == "muted") k->setEnabled(false);
    dispatcher()->addEventListenerWithSceneGraphPriority(k, child(scene, 0));
  }
  driver.keyRelease(EventKeyboard::KeyCode::KEY_BACK);
  driver.step();
  // The three nodes share z 0, so the one added later is in front and "two" comes before "one".
  // Neither stops the event for the other, and the disabled one is skipped.
  EXPECT_EQ(keys, (std::vector<std::string>{"two:6", "one:6"}));
}

TEST_F(EventTest, CustomEventsGoInRegistrationOrderAndRemovalByNameIsSafeDuringDispatch) {
  std::vector<std::string> got;
  int payload = 42;
  dispatcher()->addCustomEventListener("E", [&](EventCustom* e) {
    // User data travels as an untyped pointer, so sender and listener must agree on the type, here
    // `int`, and the payload must live through the dispatch.
    got.push_back("first:" + std::to_string(*static_cast<int*>(e->getUserData())));
    // Removes both "E" listeners while the first is still running. "second" loses its turn in this
    // dispatch, and the next dispatch of "E" finds nobody; "Other" is untouched.
    dispatcher()->removeCustomEventListeners("E");
  });
  dispatcher()->addCustomEventListener("E", [&](EventCustom*) { got.push_back("second"); });
  dispatcher()->addCustomEventListener("Other", [&](EventCustom*) { got.push_back("other"); });
  dispatcher()->dispatchCustomEvent("E", &payload);
  dispatcher()->dispatchCustomEvent("E", &payload);
  dispatcher()->dispatchCustomEvent("Other");
  EXPECT_EQ(got, (std::vector<std::string>{"first:42", "other"}));
}

TEST(EventDispatcher, FrameTouchesFromTheWindowArriveInDesignPoints) {
  SceneTestDriver wide(kDesignSize, Size(1080, 1920));
  Scene* s = Scene::create();
  Director::getInstance()->runWithScene(s);
  wide.step();
  Vec2 got;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    got = t->getLocation();
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, s);
  // The width is the tighter fit: 1080 / 640 = 1.6875 against 1920 / 1136, about 1.69. The design
  // height then covers 1136 * 1.6875 = 1917 pixels, leaving a bar of 1.5 pixels above and below.
  float scale = 1080.0f / 640;
  float barY = (1920 - 1136 * scale) / 2;
  int id = 0;
  // Window y grows downwards and design y upwards. Design point (320, 100) is therefore at x = 540
  // and y = 1920 - 1.5 - 168.75 = 1749.75.
  float x = 320 * scale, y = 1920 - barY - 100 * scale;
  Director::getInstance()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
  wide.step();
  EXPECT_NEAR(got.x, 320, 1e-2);
  EXPECT_NEAR(got.y, 100, 1e-2);
}

}  // namespace
