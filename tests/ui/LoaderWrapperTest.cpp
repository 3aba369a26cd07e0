/*
 * Tests the thin wrappers between the game and the engine's layout reader, timelines and armature
 * data, plus a positioning helper. SetUp writes a small layout and an armature file; loading the
 * layout registers its timelines, which are then looked up by the file's base name and the
 * timeline's name. Destroying a wrapper must also release what was loaded through it, so most
 * tests destroy or release something and check what is left in the engine.
 */
#include <gtest/gtest.h>

#include "engine/action/CallFunc.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/editor/TimelineAction.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LayoutUtils.h"
#include "tests/ui/UiFixture.h"

namespace {

// Two timelines on one widget: "pop" ends by itself after 10 frames, so its end action can run,
// while "spin" loops until it is stopped.
const char* const kLayout = R"({
  "version": 1,
  "root": {"kind": "Layout", "name": "root", "size": [640, 1136],
           "children": [{"kind": "ImageView", "name": "icon", "position": [50, 50], "size": [64, 64]}]},
  "timelines": [
    {"name": "pop", "frames": 10, "tracks": [
      {"widget": "icon", "keyframes": [{"frame": 0, "opacity": 0}, {"frame": 10, "opacity": 255}]}]},
    {"name": "spin", "frames": 10, "loop": true, "tracks": [
      {"widget": "icon", "keyframes": [{"frame": 0, "rotation": 0}, {"frame": 10, "rotation": 90}]}]}
  ]
})";

const char* const kArmature = R"({
  "version": 1,
  "armatures": [{"name": "wrapper_chara", "size": [10, 10], "movements": [{"name": "wait", "frames": 10}]}]
})";

class LoaderWrapperTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    res.write("Scene/test/json/wrapper_layout.json", kLayout);
    res.write("wrapper_chara.ExportJson", kArmature);
  }
  void TearDown() override {
    // Both wrappers are shared instances; destroying them drops the timelines and armatures that
    // the next test would otherwise find.
    IFGUIReader::destroyInstance();
    IFArmatureDataManager::destroyInstance();
    UiFixture::TearDown();
  }
  engine::ui::Widget* load() {
    engine::ui::Widget* root =
        IFGUIReader::getInstance()->widgetFromJsonFile("Scene/test/json/wrapper_layout.json");
    if (root) scene->addChild(root);
    return root;
  }
  engine::FiniteTimeAction* countingEnd() {
    return engine::CallFunc::create([this] { ++ends; });
  }
  int ends = 0;
};

TEST_F(LoaderWrapperTest, TimelinesPlayThroughTheWrapperAndUnknownNamesAreNotRemembered) {
  ASSERT_NE(load(), nullptr);
  IFActionManagerEx* actions = IFActionManagerEx::getInstance();
  EXPECT_EQ(actions->playActionByName("wrapper_layout.json", "missing"), nullptr);
  // Both parts of the key must match: "pop" exists, but not under this file name.
  EXPECT_EQ(actions->getActionByName("other.json", "pop"), nullptr);
  engine::TimelineAction* pop = actions->playActionByName("wrapper_layout.json", "pop", countingEnd());
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(pop->isPlaying());
  // Past the 10 frames of "pop", so its end action has run exactly once.
  driver->step(15);
  EXPECT_EQ(ends, 1);
  // Looking a timeline up does not start it.
  engine::TimelineAction* idle = actions->getActionByName("wrapper_layout.json", "spin");
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(IFGUIReader::getInstance()->widgetFromJsonFile("missing.json"), nullptr);
}

TEST_F(LoaderWrapperTest, ReleaseStopsEveryRememberedTimelineAndDropsTheirEndActions) {
  ASSERT_NE(load(), nullptr);
  IFActionManagerEx* actions = IFActionManagerEx::getInstance();
  engine::TimelineAction* pop = actions->playActionByName("wrapper_layout.json", "pop", countingEnd());
  engine::TimelineAction* spin = actions->playActionByName("wrapper_layout.json", "spin");
  // Releasing the registry may drop the last reference, so the test holds its own to inspect the
  // timelines afterwards; the two release() calls at the end balance these.
  pop->retain();
  spin->retain();
  driver->step(3);
  actions->releaseActions();
  EXPECT_FALSE(pop->isPlaying());
  EXPECT_FALSE(spin->isPlaying());
  EXPECT_FALSE(pop->isValid());
  // Long enough for "pop" to have finished had it gone on playing, so a surviving end action would
  // show up in ends.
  driver->step(20);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(actions->playActionByName("wrapper_layout.json", "pop"), nullptr) << "the registry is empty";
  pop->release();
  spin->release();
}

TEST_F(LoaderWrapperTest, DestroyingTheReaderReleasesTheTimelinesAndAFreshOneLoadsAgain) {
  ASSERT_NE(load(), nullptr);
  engine::TimelineAction* pop =
      IFActionManagerEx::getInstance()->playActionByName("wrapper_layout.json", "pop", countingEnd());
  pop->retain();
  // The timelines belong to the reader's lifetime: destroying it releases them although they were
  // played through the action manager.
  IFGUIReader::destroyInstance();
  EXPECT_FALSE(pop->isValid());
  driver->step(20);
  EXPECT_EQ(ends, 0);
  pop->release();
  ASSERT_NE(load(), nullptr);
  engine::TimelineAction* again =
      IFActionManagerEx::getInstance()->playActionByName("wrapper_layout.json", "pop");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isPlaying());
}

TEST_F(LoaderWrapperTest, ArmatureFilesGoToTheEngineAndGoWithIt) {
  IFArmatureDataManager* armatures = IFArmatureDataManager::getInstance();
  // Only the third argument differs between the two calls, so the ExportJson file alone decides
  // the result.
  EXPECT_FALSE(armatures->addArmatureFileInfo("a.png", "a.plist", "missing.ExportJson"));
  EXPECT_TRUE(armatures->addArmatureFileInfo("a.png", "a.plist", "wrapper_chara.ExportJson"));
  EXPECT_NE(engine::ArmatureDataManager::getInstance()->getArmatureData("wrapper_chara"), nullptr);
  IFArmatureDataManager::destroyInstance();
  EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getArmatureData("wrapper_chara"), nullptr);
  // Starts at -1 so that a callback that never ran cannot pass for progress 0. It is captured by
  // reference and must live until the step below.
  float progress = -1;
  IFArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
      "a.png", "a.plist", "wrapper_chara.ExportJson", [&](float p) { progress = p; });
  driver->step();
  EXPECT_FLOAT_EQ(progress, 1.0f);
}

TEST_F(LoaderWrapperTest, TopLeftPositionIsMeasuredFromTheTopLeftOfTheVisibleArea) {
  engine::Node* node = engine::Node::create();
  node->setContentSize(engine::Size(100, 80));
  node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  LayoutUtils::setTopLeftPosition(node, 0, 0, 0.5f);
  EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0, 0));
  // The anchor has moved to the bottom-left corner, so y is the visible height minus the scaled
  // node height minus the top offset: 1136 - 80 * 0.5 - 0 = 1096.
  EXPECT_EQ(node->getPosition(), engine::Vec2(0, 1136 - 40));
  EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
  // With two scales the first is horizontal and the second vertical, so only 1.5 affects y: 1136 -
  // 80 * 1.5 - 30 = 986.
  LayoutUtils::setTopLeftPosition(node, 20, 30, 2.0f, 1.5f);
  EXPECT_EQ(node->getPosition(), engine::Vec2(20, 1136 - 120 - 30));
  EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
  // Without a scale the node goes back to 1 and does not keep the 2.0 and 1.5 from before.
  LayoutUtils::setTopLeftPosition(node, 10, 10);
  EXPECT_EQ(node->getPosition(), engine::Vec2(10, 1136 - 80 - 10));
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  // A null node is accepted and ignored.
  LayoutUtils::setTopLeftPosition(nullptr, 0, 0);
}

}  // namespace
