/*
 * Plays timelines loaded from JSON layouts one tick at a time and compares the node properties
 * they write with values worked out by hand. Layouts go through the shared reader first, because
 * the shared manager finds a timeline by its layout and its name once that layout is loaded.
 * Playing writes frame 0 immediately; after that time passes in step(), and since the first tick
 * adds none, n ticks show frame n - 1 at the default speed. End actions count their runs in
 * locals, which shows when and how often a timeline finished. Several tests change the manager or
 * director midway and fetch the instances again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/GUIReader.h"
#include "engine/editor/TimelineAction.h"
#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

// Serves twice: as the file to load and as the layout name in the manager's lookups.
const char* const kSample = "Scene/sample/sample_layout.json";

// Puts the sample layout into the running scene, so that its "pop" timeline has a visible icon to
// move.
class TimelineTest : public UiTestFixture {
 protected:
  void SetUp() override {
    // The base goes first: it resets the engine, sets the search path that the layout is found on
    // and creates mScene.
    UiTestFixture::SetUp();
    mRoot = GUIReader::getInstance()->widgetFromJsonFile(kSample);
    // A fatal failure here makes the framework skip the test body, so the tests can use mRoot
    // unchecked.
    ASSERT_NE(mRoot, nullptr) << logText();
    mScene->addChild(mRoot);
    // Names are looked up among direct children, hence one call for each level of the tree.
    mIcon = mRoot->getChildByName("panel")->getChildByName("icon");
  }

  // A callback action that counts how often it ran.
  CallFunc* counter(int* count) {
    // The pointer is captured, not the number, so the int has to outlive the last step that can
    // run the action. The tests pass a local of their own body.
    return CallFunc::create([count] { ++*count; });
  }

  // Plain pointers into the scene's tree; neither is retained here.
  ui::Widget* mRoot = nullptr;
  Node* mIcon = nullptr;
};

TEST_F(TimelineTest, PlaysKeyframesAtKnownTimes) {
  // The layout was loaded from another folder, yet this name has to find it: the folder in front
  // of the file name does not decide the match.
  TimelineAction* pop = ActionManagerEx::getInstance()->playActionByName("brindo2/sample_layout.json", "pop");
  ASSERT_NE(pop, nullptr);
  // The total is in frames, not seconds.
  EXPECT_EQ(pop->getTotalTime(), 60);
  // Frame 0 shows at once; the first tick adds no time; each later tick adds one frame.
  EXPECT_EQ(mIcon->getOpacity(), 0);
  // Ticks are counted from the start of playback, not from the previous case.
  struct Case {
    int ticks;
    float x, y, scaleX, opacity;
    bool visible;
  };
  // Tick 16 shows frame 15, halfway to frame 30: x is 50 + 60 / 2 = 80, scale 1.5, and opacity
  // 127.5 is expected as 128. Tick 46 shows frame 45, where y is halfway from 50 to 110.
  // Visibility is not blended: it is still true there and turns false at frame 60.
  const Case cases[] = {
      {1, 50, 50, 1, 0, true},     {16, 80, 50, 1.5f, 128, true}, {31, 110, 50, 2, 255, true},
      {46, 110, 80, 2, 255, true}, {61, 110, 110, 2, 255, false},
  };
  int done = 0;
  for (const Case& c : cases) {
    // Runs just the missing ticks, 1 and then 15 four times, so one playback passes through all
    // the cases.
    step(c.ticks - done);
    done = c.ticks;
    EXPECT_NEAR(mIcon->getPositionX(), c.x, 1e-3) << c.ticks;
    EXPECT_NEAR(mIcon->getPositionY(), c.y, 1e-3) << c.ticks;
    EXPECT_NEAR(mIcon->getScaleX(), c.scaleX, 1e-4) << c.ticks;
    EXPECT_EQ(mIcon->getOpacity(), c.opacity) << c.ticks;
    EXPECT_EQ(mIcon->isVisible(), c.visible) << c.ticks;
  }
  // The 61st tick reached frame 60: playback is over, but the last values stay on the icon.
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_EQ(mIcon->getColor(), Color3B(0, 0, 255));
}

TEST_F(TimelineTest, EndActionRunsOnceAfterTheLastFrameAndLoopsNeverEnd) {
  int ends = 0;
  TimelineAction* pop = ActionManagerEx::getInstance()->playActionByName(kSample, "pop", counter(&ends));
  // Sixty ticks reach frame 59, one short of the end.
  step(60);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(pop->isPlaying());
  step(1);
  EXPECT_EQ(ends, 1);
  // Two more lengths of the timeline would expose a second run of the end action.
  step(120);
  EXPECT_EQ(ends, 1);

  int loopEnds = 0;
  Node* label = mRoot->getChildByName("panel")->getChildByName("label");
  TimelineAction* blink =
      ActionManagerEx::getInstance()->playActionByName(kSample, "blink", counter(&loopEnds));
  // Looping comes from the layout file. The checks below mean nothing without it, so the test
  // stops here if it is missing.
  ASSERT_TRUE(blink->getLoop());
  step(16);  // frame 15
  EXPECT_EQ(label->getOpacity(), 0);
  step(30);  // frame 45 = frame 15 of the second pass
  EXPECT_EQ(label->getOpacity(), 0);
  // Ten more passes of 30 frames, and the end action still has not run.
  step(300);
  EXPECT_EQ(loopEnds, 0);
  EXPECT_TRUE(blink->isPlaying());
}

TEST_F(TimelineTest, StopPauseAndReplay) {
  int ends = 0;
  TimelineAction* pop = ActionManagerEx::getInstance()->playActionByName(kSample, "pop", counter(&ends));
  // Tick 31 shows frame 30, where x has reached 110.
  step(31);
  pop->pause();
  step(100);
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(mIcon->getPositionX(), 110, 1e-3);  // frozen at frame 30
  pop->play();                                    // starts over
  EXPECT_EQ(mIcon->getOpacity(), 0);
  // A replay again spends its first tick without adding time, so 16 ticks give frame 15 and x 80.
  step(16);
  EXPECT_NEAR(mIcon->getPositionX(), 80, 1e-3);
  // Stopping is not finishing: the 100 ticks below would cover the whole timeline, yet the end
  // action stays silent.
  pop->stop();
  step(100);
  EXPECT_EQ(ends, 0);
  pop->play();
  // The end action given at the first play is still attached after a pause, a stop and two
  // replays.
  step(61);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, JumpToTimeGoesOnFromThere) {
  int ends = 0;
  TimelineAction* pop = ActionManagerEx::getInstance()->playActionByName(kSample, "pop", counter(&ends));
  // Uses up the tick that adds no time, so that after the jump every tick counts as one frame.
  step(1);
  // A jump writes the values of its frame at once, without waiting for a step.
  pop->jumpToTime(45);
  EXPECT_NEAR(mIcon->getPositionY(), 80, 1e-3);
  // Frame 55: y is 50 + 60 * 25 / 30 = 100. Five more ticks then reach frame 60 and the end
  // action.
  step(10);
  EXPECT_NEAR(mIcon->getPositionY(), 100, 1e-3);
  step(5);
  EXPECT_EQ(ends, 1);
  pop->jumpToTime(1000);  // clamped to the end; the timeline has stopped, so nothing more fires
  EXPECT_NEAR(mIcon->getPositionY(), 110, 1e-3);
  step(5);
  EXPECT_EQ(ends, 1);
  // Played and sent to its end at once, it ends at its first step: how tests force the end action.
  pop->play();
  // The first tick after play() adds no time, but the position is already 60 of 60, so that tick
  // finishes the timeline.
  pop->jumpToTime(pop->getTotalTime());
  step(1);
  EXPECT_EQ(ends, 2);
}

TEST_F(TimelineTest, UnitTimeScalesPlayback) {
  int ends = 0;
  // A lookup alone does not start the timeline, which leaves room to set its speed and end action
  // first.
  TimelineAction* pop = ActionManagerEx::getInstance()->getActionByName(kSample, "pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->isPlaying());
  // The unit is seconds per frame, so a tick of 1/60 s now moves half a frame: 31 ticks add 30 *
  // 0.5 = 15 frames.
  pop->setUnitTime(2.0f / 60);  // 60 frames now last two seconds
  pop->setEndAction(counter(&ends));
  pop->play();
  step(31);
  EXPECT_NEAR(mIcon->getPositionX(), 80, 1e-3);  // frame 15
  // 121 ticks in all add 120 * 0.5 = 60 frames, exactly the end.
  step(90);
  EXPECT_EQ(ends, 1);
}

// The end action runs while its timeline is being stepped, so replaying or destroying that
// timeline from inside it must not upset the step in progress.
TEST_F(TimelineTest, EndActionMayReplayStopOrReleaseItsTimeline) {
  ActionManagerEx* manager = ActionManagerEx::getInstance();
  TimelineAction* pop = manager->getActionByName(kSample, "pop");
  int ends = 0;
  pop->setEndAction(CallFunc::create([&] {
    // Runs one and two start the timeline again; the third does not, which ends the chain.
    if (++ends < 3) pop->play();
  }));
  pop->play();
  // Each replay needs the full 61 ticks, because its first tick adds no time either.
  step(61 * 3);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(pop->isPlaying());

  // An end action that takes time is stepped on until done.
  int later = 0;
  // Replaces the replaying end action set above.
  pop->setEndAction(Sequence::create(DelayTime::create(0.5f), counter(&later)));
  pop->play();
  step(61);
  EXPECT_EQ(later, 0);
  // Half a second is 30 ticks, counted from the tick that ended the timeline.
  step(30);
  EXPECT_EQ(later, 1);

  // Releasing everything from inside an end action is safe, and so is starting over at once.
  ui::Widget* next = nullptr;
  // Destroying the instance leaves the local manager pointer dangling, so the callback asks for
  // the instance anew and nothing below uses manager again. The fresh layout has to be loaded
  // before its timeline can be played.
  manager->playActionByName(kSample, "pop", CallFunc::create([this, &next] {
                              ActionManagerEx::destroyInstance();
                              next = GUIReader::getInstance()->widgetFromJsonFile(kSample);
                              mScene->addChild(next);
                              ActionManagerEx::getInstance()->playActionByName(kSample, "pop");
                            }));
  step(61);
  // Stays null if the end action never ran.
  ASSERT_NE(next, nullptr);
  // The new timeline reaches x 110 at frame 30 and holds it up to frame 60.
  step(31);
  EXPECT_NEAR(next->getChildByName("panel")->getChildByName("icon")->getPositionX(), 110, 1e-3);
}

TEST_F(TimelineTest, UnknownNamesGiveNullAndALogLine) {
  ActionManagerEx* manager = ActionManagerEx::getInstance();
  EXPECT_EQ(manager->playActionByName(kSample, "nope"), nullptr);
  // The line quotes both the timeline and the layout as they were asked for.
  EXPECT_NE(logText().find("no timeline \"nope\" in \"Scene/sample/sample_layout.json\""), std::string::npos);
  int ends = 0;
  EXPECT_EQ(manager->playActionByName("other.json", "pop", counter(&ends)), nullptr);
  // A layout that is not loaded gets a message of its own, distinct from a missing timeline in a
  // loaded one.
  EXPECT_NE(logText().find("the layout is not loaded"), std::string::npos);
  EXPECT_EQ(manager->getActionByName(kSample, ""), nullptr);
  // A null end action is no end action.
  TimelineAction* pop = manager->playActionByName(kSample, "pop", nullptr);
  ASSERT_NE(pop, nullptr);
  // Goes past tick 61, where an end action would have been started.
  step(70);
  EXPECT_FALSE(pop->isPlaying());
}

TEST_F(TimelineTest, LoadingAFileAgainRebindsLookupsAndKeepsOldObjectsOnTheirTree) {
  ActionManagerEx* manager = ActionManagerEx::getInstance();
  // Fetched before the second load, so it belongs to the first tree.
  TimelineAction* first = manager->getActionByName(kSample, "pop");
  first->retain();  // as a game keeps a handle
  ui::Widget* second = GUIReader::getInstance()->widgetFromJsonFile(kSample);
  ASSERT_NE(second, nullptr);
  mScene->addChild(second);
  Node* secondIcon = second->getChildByName("panel")->getChildByName("icon");

  TimelineAction* latest = manager->getActionByName(kSample, "pop");
  // Holds the object past releaseActions() below, so that it can still be asked whether it is
  // valid.
  latest->retain();
  EXPECT_NE(latest, first);
  EXPECT_EQ(latest->getRootWidget(), second);
  EXPECT_EQ(first->getRootWidget(), mRoot);

  first->play();
  step(31);
  EXPECT_NEAR(mIcon->getPositionX(), 110, 1e-3);
  EXPECT_NEAR(secondIcon->getPositionX(), 50, 1e-3);  // untouched
  latest->play();
  step(16);
  EXPECT_NEAR(secondIcon->getPositionX(), 80, 1e-3);

  // Release stops and invalidates every returned object, old and new; using a held one is harmless.
  manager->releaseActions();
  EXPECT_FALSE(first->isValid());
  EXPECT_FALSE(latest->isValid());
  // The second icon was left at frame 15 with its timeline running. That x is still 80 after five
  // ticks shows that neither the old run nor these calls move anything.
  first->play();
  first->stop();
  first->jumpToTime(10);
  step(5);
  EXPECT_NEAR(secondIcon->getPositionX(), 80, 1e-3);
  EXPECT_EQ(manager->getActionByName(kSample, "pop"), nullptr);
  // Balances the two retains above.
  first->release();
  latest->release();
}

TEST_F(TimelineTest, TimelinesDriveWidgetsMovedOutOfTheirLayout) {
  // Screens take widgets out of a layout that is never shown and put them elsewhere.
  ui::Widget* root = GUIReader::getInstance()->widgetFromJsonFile("Scene/test/touch_layout.json");
  ASSERT_NE(root, nullptr);
  Node* row = root->getChildByName("list")->getChildByName("row_btn");
  // Removal drops the parent's reference; without this one the row could be destroyed before the
  // scene takes it.
  row->retain();
  row->removeFromParentAndCleanup(false);
  mScene->addChild(row);
  // The scene holds the row now.
  row->release();
  // The bare file name is enough, although the layout was loaded with its folder.
  ActionManagerEx::getInstance()->playActionByName("touch_layout.json", "slide");
  step(11);
  EXPECT_NEAR(row->getPositionX(), 420, 1e-3);
}

TEST_F(TimelineTest, TimelinesStillPlayAfterTheDirectorIsPurged) {
  // Test drivers purge the director between scenes while the manager lives on.
  ActionManagerEx::getInstance()->playActionByName(kSample, "pop");
  // Leaves the timeline in mid-run when the director is purged.
  step(2);
  Director::getInstance()->purge();
  // The fixture's pointer still names the scene from before the purge, so it is replaced.
  mScene = Scene::create();
  Director::getInstance()->runWithScene(mScene);
  step();
  // Loaded again so that the timeline drives widgets of the new scene.
  ui::Widget* root = GUIReader::getInstance()->widgetFromJsonFile(kSample);
  ASSERT_NE(root, nullptr);
  mScene->addChild(root);
  ActionManagerEx::getInstance()->playActionByName(kSample, "pop");
  step(31);
  EXPECT_NEAR(root->getChildByName("panel")->getChildByName("icon")->getPositionX(), 110, 1e-3);
}

TEST_F(TimelineTest, ATrackDrivesTheFirstWidgetOfItsNameInFileOrder) {
  // The first "dup" sits in front (z 5), so the tree's child order puts it last.
  const char* text =
      "{\"version\": 1, \"root\": {\"kind\": \"Widget\", \"children\": ["
      "{\"kind\": \"Widget\", \"name\": \"dup\", \"tag\": 1, \"z\": 5},"
      "{\"kind\": \"Widget\", \"name\": \"dup\", \"tag\": 2}]},"
      "\"timelines\": [{\"name\": \"t\", \"frames\": 1, \"tracks\": [{\"widget\": \"dup\", "
      "\"keyframes\": [{\"frame\": 0, \"opacity\": 7}]}]}]}";
  // The second argument stands in for a file name and becomes the name to look the timeline up by.
  ui::Widget* root = GUIReader::getInstance()->widgetFromJsonString(text, "dup.json");
  ASSERT_NE(root, nullptr);
  // No step is needed: playing writes frame 0 at once.
  ActionManagerEx::getInstance()->playActionByName("dup.json", "t");
  EXPECT_EQ(root->getChildByTag(1)->getOpacity(), 7);
  // The second "dup" keeps the full opacity it started with.
  EXPECT_EQ(root->getChildByTag(2)->getOpacity(), 255);
}

TEST_F(TimelineTest, TracksNameTheirWidgetByPathFromTheRoot) {
  // Every button holds its own "btn_on": a path picks one, a bare name still means the first in the tree.
  const char* text = R"({"version": 1, "root": {"kind": "Layout", "children": [
      {"kind": "Button", "name": "btn_shop", "tag": 1, "children": [
        {"kind": "ImageView", "name": "btn_on", "tag": 11}]},
      {"kind": "Button", "name": "btn_boil", "tag": 2, "children": [
        {"kind": "ImageView", "name": "btn_on", "tag": 12},
        {"kind": "Widget", "name": "inner", "children": [{"kind": "ImageView", "name": "btn_on", "tag": 13}]}]}]},
    "timelines": [{"name": "t", "frames": 1, "tracks": [
      {"widget": "btn_boil/btn_on", "keyframes": [{"frame": 0, "opacity": 7}]},
      {"widget": "btn_boil/inner/btn_on", "keyframes": [{"frame": 0, "opacity": 9}]},
      {"widget": "btn_on", "keyframes": [{"frame": 0, "opacity": 5}]},
      {"widget": "btn_on/btn_boil", "keyframes": [{"frame": 0, "opacity": 3}]}]}]})";
  ui::Widget* root = GUIReader::getInstance()->widgetFromJsonString(text, "paths.json");
  ASSERT_NE(root, nullptr) << logText();
  // The reversed path matches nothing. This is reported while loading, before anything plays, and
  // the layout and its other tracks remain usable.
  EXPECT_NE(logText().find("no widget named \"btn_on/btn_boil\"; the track is skipped"), std::string::npos)
      << logText();
  ActionManagerEx::getInstance()->playActionByName("paths.json", "t");
  // Tags tell apart the three pictures that share one name.
  Node* shop = root->getChildByTag(1);
  Node* boil = root->getChildByTag(2);
  EXPECT_EQ(shop->getChildByTag(11)->getOpacity(), 5);
  EXPECT_EQ(boil->getChildByTag(12)->getOpacity(), 7);
  EXPECT_EQ(boil->getChildByName("inner")->getChildByTag(13)->getOpacity(), 9);
  // A path drives its last widget, not the ones it passes through.
  EXPECT_EQ(shop->getOpacity(), 255);
  EXPECT_EQ(boil->getOpacity(), 255);
}

}  // namespace
}  // namespace engine
