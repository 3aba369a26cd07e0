/*
 * Checks when actions are stepped, what they leave on their node and how easings bend progress.
 * The fixture tests start actions on nodes of a running scene and move time on by ticking the
 * SceneTestDriver, 1/60 s a tick unless a step length is given. The first tick of an action counts
 * as elapsed 0, so after n ticks it stands at (n - 1)/60 s, and the tick counts below rest on
 * that. The easing test ticks nothing and calls update() directly. Objects from create() are
 * autoreleased, so what a test reads after a tick needs an owner or a retain().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/BezierBy.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackInOut.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/EaseSineIn.h"
#include "engine/action/EaseSineInOut.h"
#include "engine/action/EaseSineOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Hide.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintTo.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/node/SpriteFrame.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

// Gives a test a running scene with one empty node in it. Both members are plain pointers that own
// nothing: the Director keeps the scene and the scene keeps the node, so a test that takes the
// node out of the tree must retain it first if it wants to look at it afterwards.
class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // runWithScene() is only a request until a tick carries it out. Without this step the scene
    // would not be running yet, and the tick counts in the tests would include its start.
    driver.step();
    node = Node::create();
    scene->addChild(node);
  }
  SceneTestDriver driver{kDesignSize};
  Scene* scene = nullptr;
  Node* node = nullptr;
};

// Frames until a callback at the end of `action` runs, when started between ticks.
int framesUntilDone(Node* node, SceneTestDriver& driver, FiniteTimeAction* action) {
  // The callback sits right behind the action in one sequence, so it runs in the very tick in
  // which the action ends, and that tick is counted. An action that does not end gives 1000
  // instead of hanging the test.
  bool done = false;
  node->runAction(Sequence::create(action, CallFunc::create([&] { done = true; }), nullptr));
  int frames = 0;
  while (!done && frames < 1000) {
    driver.step();
    ++frames;
  }
  return frames;
}

TEST_F(ActionTest, FirstStepAddsNoTimeAndDelayEndsWhenElapsedReachesIt) {
  // Steps at elapsed 0, 1/60, ... 30/60: 31 ticks for half a second.
  EXPECT_EQ(framesUntilDone(node, driver, DelayTime::create(0.5f)), 31);
  // A zero delay is already over at elapsed 0, so the first tick finishes it.
  EXPECT_EQ(framesUntilDone(node, driver, DelayTime::create(0)), 1);
  // Tick 1 stands at 0, tick 2 at 1/60 = 0.0167, which is past 0.01.
  EXPECT_EQ(framesUntilDone(node, driver, DelayTime::create(0.01f)), 2);
}

TEST_F(ActionTest, SequenceStartingWithCallFuncCallsAtTheFirstStepNotInRunAction) {
  bool called = false;
  node->runAction(Sequence::create(CallFunc::create([&] { called = true; }), nullptr));
  // runAction() only registers the sequence. Callers can rely on no callback running before it
  // returns.
  EXPECT_FALSE(called);
  driver.step();
  EXPECT_TRUE(called);
}

TEST_F(ActionTest, WorkStartedWhileSteppingWaitsForTheNextTick) {
  // A DelayTime(0.01) run from a CallFunc (phase 2) completes two ticks later.
  int tickOfStart = -1, tickOfEnd = -1, tick = 0;
  node->runAction(CallFunc::create([&] {
    tickOfStart = tick;
    node->runAction(
        Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { tickOfEnd = tick; }), nullptr));
  }));
  // The callbacks read tick when they run, so the loop variable itself is the clock. The outer
  // call comes in tick 1, the new delay gets its first step (elapsed 0) in tick 2 and passes 0.01
  // in tick 3.
  for (tick = 1; tick <= 5; ++tick) driver.step();
  EXPECT_EQ(tickOfStart, 1);
  EXPECT_EQ(tickOfEnd, 3);
}

TEST_F(ActionTest, WorkStartedFromInputIsSteppedInTheSameTick) {
  int doneAt = -1, tick = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    node->runAction(
        Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { doneAt = tick; }), nullptr));
    // The touch is not claimed, since the test needs only its beginning.
    return false;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  // The touch is queued here and delivered in tick 1 ahead of the actions. That is why this delay
  // ends one tick earlier than the one started from a CallFunc in the test above.
  driver.touchDown(Vec2(1, 1));
  for (tick = 1; tick <= 4; ++tick) driver.step();
  EXPECT_EQ(doneAt, 2);  // first stepped in tick 1 (elapsed 0), done in tick 2
}

TEST_F(ActionTest, AnActionQueuedOnASceneThatLeavesBeforeItsNextTickNeverRuns) {
  bool ran = false;
  // The inner callback would have its first step in tick 2, but the scene is replaced at the end
  // of tick 1 and takes its waiting actions with it.
  scene->runAction(CallFunc::create([&] {
    scene->runAction(CallFunc::create([&] { ran = true; }));
    Director::getInstance()->replaceScene(Scene::create());
  }));
  driver.step(3);
  EXPECT_FALSE(ran);
}

TEST_F(ActionTest, RelativeActionsComposeAndKeepMovesMadeBetweenSteps) {
  // Six actions write position or rotation at the same time. Each must add its own change to the
  // current value; one that wrote start plus progress would wipe out the others.
  node->setPosition(100, 100);
  node->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
  node->runAction(MoveBy::create(0.25f, Vec2(0, 30)));
  node->runAction(RotateBy::create(0.5f, 90));
  node->runAction(RotateBy::create(0.5f, -30));
  node->runAction(JumpBy::create(0.5f, Vec2(0, -20), 40, 2));
  node->runAction(BezierBy::create(0.4f, BezierConfig{Vec2(0, 50), Vec2(5, 50), Vec2(5, 5)}));
  driver.step(5);
  // A move from outside while four position actions are under way. It must survive their later
  // steps as an offset.
  node->setPositionX(node->getPositionX() + 1000);
  driver.step(40);
  // x is 100 + 60 (move) + 5 (curve) + 1000 (jolt), y is 100 + 30 (move) - 20 (jump) + 5 (curve),
  // and rotation is 90 - 30. The 45 ticks reach 44/60 s, past the longest action.
  EXPECT_NEAR(node->getPositionX(), 1165, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 115, 1e-3);
  EXPECT_NEAR(node->getRotation(), 60, 1e-3);
}

TEST_F(ActionTest, JumpAndBezierEndAtTheirDeltaAndJumpPeaksAtItsHeight) {
  node->setPosition(0, 0);
  node->runAction(JumpBy::create(1.0f, Vec2(0, 0), 600, 1));
  driver.step(31);  // elapsed 0.5: the top of the one jump
  EXPECT_NEAR(node->getPositionY(), 600, 1e-2);
  driver.step(40);
  EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
  // The height is per jump: two jumps peak at a quarter and three quarters, landing between.
  node->runAction(JumpBy::create(1.0f, Vec2(0, 0), 70, 2));
  // Each of the two jumps lasts 0.5 s. Tick 16 stands at 15/60 s, the middle of the first one.
  driver.step(16);  // elapsed 0.25
  EXPECT_NEAR(node->getPositionY(), 70, 1e-2);
  driver.step(15);  // elapsed 0.5
  EXPECT_NEAR(node->getPositionY(), 0, 1e-2);
  driver.step(15);  // elapsed 0.75
  EXPECT_NEAR(node->getPositionY(), 70, 1e-2);
  driver.step(40);

  // Two control points and then the end point, all relative to the start. The node is back at the
  // origin after the jumps, so the end point is also the expected position.
  BezierConfig c{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)};
  node->runAction(BezierBy::create(0.5f, c));
  driver.step(40);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(ActionTest, AbsoluteActionsSetTheirValueAndTheLastSteppedWins) {
  // Both moves last equally long and write the position in each tick. They are stepped in the
  // order they were started, so the second one has the last word in each tick.
  node->runAction(MoveTo::create(0.5f, Vec2(10, 10)));
  node->runAction(MoveTo::create(0.5f, Vec2(50, 50)));
  node->runAction(ScaleTo::create(0.2f, 1.2f, 0.8f));
  node->runAction(TintTo::create(0.2f, 255, 0, 0));
  driver.step(40);
  EXPECT_EQ(node->getPosition(), Vec2(50, 50));
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 0.8f);
  EXPECT_EQ(node->getColor(), Color3B::RED);
}

TEST_F(ActionTest, RotateToTurnsTheShortWay) {
  // The midway angle reveals the direction, which the end angle alone would not. From 350 to 10
  // the difference of -340 becomes +20, so halfway is 360; from 10 to 350 it becomes -20, so
  // halfway is 0. A half turn goes the positive way for both 180 and -180, hence 90 in either
  // case.
  struct Case {
    float from, to, midway;
  } cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 180, 90}, {0, -180, 90}, {90, -30, 30}};
  for (const Case& c : cases) {
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1.0f, c.to));
    driver.step(31);
    EXPECT_NEAR(node->getRotation(), c.midway, 1e-2) << c.from << " -> " << c.to;
    // Lets the turn finish, so that it cannot write over the start angle of the next case.
    driver.step(40);
  }
}

TEST_F(ActionTest, FadesStartFromTheCurrentOpacity) {
  node->setOpacity(100);
  node->runAction(FadeIn::create(0.5f));
  driver.step(31);
  EXPECT_EQ(node->getOpacity(), 255);
  node->runAction(FadeTo::create(0.5f, 128));
  // Tick 16 is halfway through: 255 + (128 - 255) / 2 = 191.5. The tolerance of 1 leaves the
  // rounding open.
  driver.step(16);
  EXPECT_NEAR(node->getOpacity(), 191, 1);
  driver.step(20);
  node->runAction(FadeOut::create(0.1f));
  driver.step(10);
  EXPECT_EQ(node->getOpacity(), 0);
  // An overshooting easing keeps opacity in range instead of wrapping around.
  node->runAction(EaseBackOut::create(FadeIn::create(0.5f)));
  // Tick 25 stands at 0.4 of 0.5 s, where the easing gives about 1.046. That is an opacity of
  // about 266, which would become 10 if it were cut to 8 bits without clamping.
  driver.step(25);
  EXPECT_EQ(node->getOpacity(), 255);
}

// A node type may override setOpacity() to pass the value on to something else. This holds only
// while fades call the virtual method and do not write the stored opacity directly.
TEST_F(ActionTest, FadesGoThroughTheVirtualSetOpacity) {
  struct Gauge : Node {
    std::vector<int> seen;
    void setOpacity(uint8_t o) override {
      Node::setOpacity(o);
      seen.push_back(o);
    }
  };
  auto* gauge = new Gauge();
  scene->addChild(gauge);
  // addChild() holds its own reference, so the one from new is given up here and the scene alone
  // owns the gauge.
  gauge->release();
  gauge->runAction(FadeOut::create(0.05f));
  driver.step(5);
  ASSERT_FALSE(gauge->seen.empty());
  EXPECT_EQ(gauge->seen.back(), 0);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestMember) {
  EXPECT_EQ(
      framesUntilDone(node, driver, Spawn::create(DelayTime::create(0.1f), DelayTime::create(0.5f), nullptr)),
      31);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextCycle) {
  int cycles = 0;
  node->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++cycles; }), nullptr)));
  // A tick of length 0 uses up the first step, which adds no time. From here on each tick counts
  // in full.
  driver.step(1, 0);
  // The leftover 0.05 s belongs to the unfinished eighth cycle. If the time past each end were
  // dropped, a cycle would take at least two ticks of 0.075 s and no more than five would fit.
  driver.step(10, 0.075f);  // 0.75 s: seven cycles though the steps do not divide 0.1
  EXPECT_EQ(cycles, 7);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatRunsTheActionTheGivenNumberOfTimes) {
  int calls = 0;
  node->runAction(Repeat::create(
      Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++calls; }), nullptr), 3));
  // Three rounds of 0.05 s are over after 0.15 s, so 30 ticks leave ample room for a fourth call
  // that must not come.
  driver.step(30);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfInASequenceStillRunsInstantActionsAtTheSameTimePoint) {
  std::vector<std::string> log;
  // RemoveSelf cancels the node's actions, yet the callback behind it belongs to the same instant
  // and still runs. MoveBy needs time, so the sequence ends there and the last callback is out of
  // reach.
  node->runAction(Sequence::create(
      DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { log.push_back("same point"); }),
      MoveBy::create(0.5f, Vec2(1, 1)), CallFunc::create([&] { log.push_back("never"); }), nullptr));
  // The scene holds the only lasting reference to the node. Without this one the node would be
  // gone before the checks after the ticks.
  node->retain();
  driver.step(30);
  EXPECT_EQ(log, std::vector<std::string>{"same point"});
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->release();
}

// The callback runs out of an action that belongs to the node being removed. The node must outlive
// the call, because code after the removal may still use it, and then be freed within the same
// tick.
TEST_F(ActionTest, NodeRemovedInsideItsOwnCallFuncStaysAliveUntilTheCallReturns) {
  bool afterRemoval = false;
  struct Probe : Node {
    bool* deleted;
    ~Probe() override { *deleted = true; }
  };
  bool deleted = false;
  auto* probe = new Probe();
  probe->deleted = &deleted;
  scene->addChild(probe);
  probe->release();
  probe->runAction(CallFunc::create([&] {
    probe->removeFromParentAndCleanup(true);
    // deleted is tested first, so getParent() is not called on a freed node if the rule is ever
    // broken.
    afterRemoval = !deleted && probe->getParent() == nullptr;
  }));
  driver.step();
  EXPECT_TRUE(afterRemoval);
  EXPECT_TRUE(deleted);
}

TEST_F(ActionTest, ShowHideAndAnimateEndingOnItsLastFrame) {
  Sprite* sprite = Sprite::create();
  scene->addChild(sprite);
  Animation* animation = Animation::create();
  // The test reads the frames after the sequence has finished and let go of the animation, so it
  // needs a reference of its own.
  animation->retain();
  for (int i = 0; i < 3; ++i) animation->addSpriteFrameWithFile("frame_" + std::to_string(i) + ".png");
  animation->setDelayPerUnit(0.1f);
  sprite->runAction(Sequence::create(Hide::create(), Animate::create(animation), Show::create(), nullptr));
  // Hide takes no time, so the first tick hides the sprite and begins the animation. Show has to
  // wait until the three frames of 0.1 s have passed.
  driver.step();
  EXPECT_FALSE(sprite->isVisible());
  driver.step(40);
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_EQ(sprite->getTexture(), animation->getFrames().back()->getTexture());
  EXPECT_EQ(sprite->getParent(), scene);  // a finished animation leaves its sprite in the tree
  animation->release();
}

TEST_F(ActionTest, OneInstanceDrivesOneNodeAndACloneRunsIndependently) {
  Node* other = Node::create();
  scene->addChild(other);
  int calls = 0;
  auto* move = EaseIn::create(MoveBy::create(0.5f, Vec2(60, 0)), 2);
  auto* sequence = Sequence::create(move, CallFunc::create([&] { ++calls; }), nullptr);
  // Keeps the sequence usable after its first run has ended, for the second runAction() at the
  // bottom.
  sequence->retain();
  node->runAction(sequence);
  driver.step(10);
  // The running instance is refused on a second node and on its own; the first run is untouched.
  other->runAction(sequence);
  node->runAction(sequence);
  EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // A clone starts from the beginning on its own node.
  other->runAction(sequence->clone());
  driver.step(40);
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
  EXPECT_NEAR(other->getPositionX(), 60, 1e-3);
  // One call from the original and one from the clone. The clone copies the callback, but the
  // callback captures calls by reference, so both count in the same variable.
  EXPECT_EQ(calls, 2);
  // Once done, the same instance may run again.
  node->runAction(sequence);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  sequence->release();
}

TEST_F(ActionTest, EveryActionClonesWithItsSettings) {
  auto* animation = Animation::create();
  for (int i = 0; i < 3; ++i) animation->addSpriteFrameWithFile("frame_" + std::to_string(i) + ".png");
  animation->setDelayPerUnit(0.05f);
  // The name appears in failure messages, since all cases share the same checks.
  struct Case {
    const char* name;
    FiniteTimeAction* action;
  };
  const Case cases[] = {
      {"MoveTo", MoveTo::create(0.2f, Vec2(5, 6))},
      {"MoveBy", MoveBy::create(0.2f, Vec2(5, 6))},
      {"JumpBy", JumpBy::create(0.2f, Vec2(5, 6), 10, 2)},
      {"BezierBy", BezierBy::create(0.2f, BezierConfig{Vec2(1, 2), Vec2(3, 4), Vec2(5, 6)})},
      {"RotateTo", RotateTo::create(0.2f, 45)},
      {"RotateBy", RotateBy::create(0.2f, 45)},
      {"ScaleTo", ScaleTo::create(0.2f, 2, 3)},
      {"FadeTo", FadeTo::create(0.2f, 100)},
      {"FadeIn", FadeIn::create(0.2f)},
      {"FadeOut", FadeOut::create(0.2f)},
      {"TintTo", TintTo::create(0.2f, 10, 20, 30)},
      {"DelayTime", DelayTime::create(0.2f)},
      {"Animate", Animate::create(animation)},
      {"Show", Show::create()},
      {"Hide", Hide::create()},
      {"Repeat", Repeat::create(RotateBy::create(0.1f, 10), 3)},
      {"Spawn", Spawn::create(MoveBy::create(0.2f, Vec2(5, 0)), RotateBy::create(0.1f, 10), nullptr)},
      {"EaseInOut", EaseInOut::create(MoveBy::create(0.2f, Vec2(5, 6)), 3)},
      {"EaseOut", EaseOut::create(MoveBy::create(0.2f, Vec2(5, 6)), 3)},
      {"EaseBackIn", EaseBackIn::create(MoveBy::create(0.2f, Vec2(5, 6)))},
      {"EaseBackOut", EaseBackOut::create(MoveBy::create(0.2f, Vec2(5, 6)))},
      {"EaseBackInOut", EaseBackInOut::create(MoveBy::create(0.2f, Vec2(5, 6)))},
      {"EaseBounceOut", EaseBounceOut::create(MoveBy::create(0.2f, Vec2(5, 6)))},
      {"EaseElasticOut", EaseElasticOut::create(MoveBy::create(0.2f, Vec2(5, 6)), 0.4f)},
      {"EaseSineIn", EaseSineIn::create(MoveBy::create(0.2f, Vec2(5, 6)))},
      {"EaseSineOut", EaseSineOut::create(MoveBy::create(0.2f, Vec2(5, 6)))},
      {"EaseSineInOut", EaseSineInOut::create(MoveBy::create(0.2f, Vec2(5, 6)))},
  };
  // Each original and its clone run side by side on fresh nodes and leave them in the same state. The
  // originals are kept across the ticks that drain the pool.
  for (const Case& c : cases) c.action->retain();
  animation->retain();
  for (const Case& c : cases) {
    FiniteTimeAction* copy = c.action->clone();
    ASSERT_NE(copy, nullptr) << c.name;
    EXPECT_NE(copy, c.action) << c.name;
    EXPECT_FLOAT_EQ(copy->getDuration(), c.action->getDuration()) << c.name;
    // Sprites rather than plain nodes, because Animate changes the texture. Fresh ones per case
    // keep the effects of one action out of the next.
    Sprite* a = Sprite::create();
    Sprite* b = Sprite::create();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(c.action);
    b->runAction(copy);
    // Five ticks end at 4/60 = 0.067 s, in the middle of the 0.2 s actions. A clone that lost its
    // easing rate, jump count or period differs here, though it might still end at the same place.
    for (int i = 0; i < 5; ++i) {
      driver.step();
      EXPECT_EQ(a->getPosition(), b->getPosition()) << c.name;
      EXPECT_FLOAT_EQ(a->getRotation(), b->getRotation()) << c.name;
      EXPECT_FLOAT_EQ(a->getScaleY(), b->getScaleY()) << c.name;
      EXPECT_EQ(a->getOpacity(), b->getOpacity()) << c.name;
      EXPECT_EQ(a->getColor(), b->getColor()) << c.name;
      EXPECT_EQ(a->isVisible(), b->isVisible()) << c.name;
      EXPECT_EQ(a->getTexture(), b->getTexture()) << c.name;
    }
  }
  for (const Case& c : cases) c.action->release();
  animation->release();
  // Forever, instants and removal, with their own effects.
  int calls = 0;
  Node* looping = Node::create();
  scene->addChild(looping);
  auto* forever = RepeatForever::create(RotateBy::create(0.1f, 10));
  looping->runAction(forever);
  // Cloned in the same tick in which the original starts, so both loops keep the same phase and
  // must show the same angle.
  node->runAction(forever->clone());
  Node* doomed = Node::create();
  // RemoveSelf drops the scene's reference, and getParent() is read after that.
  doomed->retain();
  scene->addChild(doomed);
  auto* call = CallFunc::create([&] { ++calls; });
  node->runAction(call);
  doomed->runAction(RemoveSelf::create()->clone());
  node->runAction(call->clone());
  driver.step(7);
  EXPECT_FLOAT_EQ(node->getRotation(), looping->getRotation());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(doomed->getParent(), nullptr);
  doomed->release();
}

TEST_F(ActionTest, RemovingSomeNodesActionsKeepsTheOthersInTheirRunOrder) {
  // Enough nodes that the manager sweeps removed slots, some of them removed while stepping.
  std::vector<int> ran;
  std::vector<Node*> nodes;
  for (int i = 0; i < 200; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    nodes.push_back(n);
  }
  // i is captured by value. The callbacks run after the loop has ended, when the loop variable no
  // longer exists.
  for (int i = 0; i < 200; ++i) nodes[i]->runAction(CallFunc::create([&ran, i] { ran.push_back(i); }));
  for (int i = 0; i < 200; i += 2) nodes[i]->stopAllActions();
  std::vector<int> odd;
  for (int i = 1; i < 200; i += 2) odd.push_back(i);
  driver.step();
  EXPECT_EQ(ran, odd);

  ran.clear();
  // This node is the first to get a new action, so it is stepped first and stops nodes 100 to 199
  // before their turn. Their callbacks must be skipped in this same tick, while nodes 1 to 99 keep
  // their order.
  nodes[0]->runAction(CallFunc::create([&] {
    ran.push_back(0);
    for (int i = 100; i < 200; ++i) nodes[i]->stopAllActions();
  }));
  for (int i = 1; i < 200; ++i) {
    nodes[i]->runAction(CallFunc::create([&ran, i] { ran.push_back(i); }));
    // The delay outlasts the tick. One action left on node 50 shows that its node was spared, and
    // none on node 150 shows that everything there was stopped.
    nodes[i]->runAction(DelayTime::create(1));
  }
  driver.step();
  std::vector<int> firstHalf;
  for (int i = 0; i < 100; ++i) firstHalf.push_back(i);
  EXPECT_EQ(ran, firstHalf);
  EXPECT_EQ(nodes[50]->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(nodes[150]->getNumberOfRunningActions(), 0u);
}

// A probe action recording the progress it is given.
class Probe : public ActionInterval {
 public:
  static Probe* create() {
    return createWith(new Probe(), [](Probe* p) { p->initWithDuration(1); });
  }
  Probe* clone() const override { return create(); }
  // Stores the eased value exactly as the easing passes it on, including values below 0 or above
  // 1.
  void update(float t) override { last = t; }
  // Stands for no update yet. No case in the table expects -1.
  float last = -1;
};

TEST(Easing, CurvesAtKnownPoints) {
  SceneTestDriver driver(kDesignSize);
  struct Case {
    const char* name;
    ActionEase* ease;
    float t, expected;
  };
  auto p = [] { return Probe::create(); };
  // The expected values follow from the curves. In-out with rate 3 at 0.25 is half of (2 * 0.25)^3
  // = 0.0625. Elastic out with period 0.3 at 0.1 is 1 + 2^-1 * sin(30 degrees) = 1.25. At 1.0
  // elastic must give 1 itself, though its sine still has an amplitude of 2^-10, about ten times
  // the tolerance.
  std::vector<Case> cases{
      {"in 2", EaseIn::create(p(), 2), 0.5f, 0.25f},
      {"in 0.3", EaseIn::create(p(), 0.3f), 0.5f, std::pow(0.5f, 0.3f)},
      {"out 2", EaseOut::create(p(), 2), 0.25f, 0.5f},
      {"out 0.8", EaseOut::create(p(), 0.8f), 0.5f, std::pow(0.5f, 1.25f)},
      {"inout 3 first half", EaseInOut::create(p(), 3), 0.25f, 0.0625f},
      {"inout 3 second half", EaseInOut::create(p(), 3), 0.75f, 0.9375f},
      {"inout 0.1", EaseInOut::create(p(), 0.1f), 0.25f, 0.5f * std::pow(0.5f, 0.1f)},
      {"back in", EaseBackIn::create(p()), 0.5f, -0.0876975f},
      {"back out", EaseBackOut::create(p()), 0.5f, 1.0876975f},
      {"back in-out", EaseBackInOut::create(p()), 0.25f, -0.0996818f},
      {"sine in", EaseSineIn::create(p()), 0.5f, 1 - std::cos(0.785398f)},
      {"sine out", EaseSineOut::create(p()), 0.5f, std::sin(0.785398f)},
      {"sine in-out", EaseSineInOut::create(p()), 0.25f, 0.1464466f},
      {"bounce out", EaseBounceOut::create(p()), 0.5f, 0.765625f},
      {"bounce out end", EaseBounceOut::create(p()), 1.0f, 1.0f},
      {"elastic out", EaseElasticOut::create(p(), 0.3f), 0.1f, 1.25f},
      {"elastic out end", EaseElasticOut::create(p()), 1.0f, 1.0f},
  };
  for (Case& c : cases) {
    // The cast holds because each case wraps a Probe. The easing owns it, so the pointer is good
    // as long as the easing is.
    auto* probe = static_cast<Probe*>(c.ease->getInnerAction());
    c.ease->update(c.t);
    EXPECT_NEAR(probe->last, c.expected, 1e-4) << c.name;
  }
  // An easing has nothing to drive without an inner action, so create() answers null and callers
  // can test for that.
  EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

}  // namespace
