/*
 * Plays the movements of a sample armature in a scene, one tick at a time, and checks the events
 * it sends and the poses of its bones. The fixture registers the file, adds the armature to the
 * scene and records each event as text with the tick it came in. A test calls play, which restarts
 * the tick count, then run, which steps the scene. The first update after play adds no time, so at
 * normal speed frame n is reached in update n + 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/node/Scene.h"
#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

const char* const kConfig = "Scene/sample/sample_chara.ExportJson";

class ArmatureTest : public UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    // The data must be registered before create can find it by name. A fatal failure here keeps
    // the test body from running with a null mArmature.
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Scene/sample/sample_chara0.png", "Scene/sample/sample_chara0.plist", kConfig))
        << logText();
    mArmature = Armature::create("sample_chara");
    ASSERT_NE(mArmature, nullptr);
    mArmature->setPosition(320, 100);
    mScene->addChild(mArmature);
    mArmature->getAnimation()->setMovementEventCallFunc(
        [this](Armature*, MovementEventType type, const std::string& id) {
          mEvents.push_back(event(type, id));
        });
  }

  std::string event(MovementEventType type, const std::string& id) const {
    // Indexed by the enum's value, so the order must stay that of MovementEventType.
    const char* names[] = {"start", "complete", "loop"};
    return std::to_string(mTicks) + " " + names[static_cast<int>(type)] + " " + id;
  }

  // Steps n ticks, numbering them from 1 after each play.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      ++mTicks;
      step();
    }
  }

  void play(const std::string& movement, int blend = -1) {
    mTicks = 0;
    mArmature->getAnimation()->play(movement, blend);
  }

  Armature* mArmature = nullptr;
  std::vector<std::string> mEvents;
  int mTicks = 0;
};

TEST_F(ArmatureTest, TakesItsSizeAndAnchorFromTheFile) {
  EXPECT_EQ(mArmature->getContentSize(), Size(120, 160));
  EXPECT_EQ(mArmature->getAnchorPoint(), Vec2(0.5f, 0));
  // With the anchor at half the width, the left edge is 320 - 0.5 * 120 = 260, and the bottom
  // stays at 100.
  EXPECT_EQ(mArmature->getBoundingBox(), Rect(260, 100, 120, 160));
  mArmature->setRotationSkewY(180);  // facing the other way keeps the box
  Rect box = mArmature->getBoundingBox();
  // Turning about the middle maps 260..380 onto itself; the tolerance covers the rounding of a
  // half turn in floats.
  EXPECT_NEAR(box.origin.x, 260, 1e-3);
  EXPECT_NEAR(box.size.width, 120, 1e-3);
}

TEST_F(ArmatureTest, ANonLoopingMovementStartsAndCompletesOnce) {
  play("jump");
  EXPECT_EQ(mArmature->getAnimation()->getCurrentMovementID(), "jump");
  run(120);
  // 60 frames at 60 per second: the first update adds no time, so the end comes in update 61.
  EXPECT_EQ(mEvents, (std::vector<std::string>{"1 start jump", "61 complete jump"}));
  EXPECT_FALSE(mArmature->getAnimation()->isPlaying());
  EXPECT_EQ(mArmature->getAnimation()->getCurrentMovementID(), "jump");
}

TEST_F(ArmatureTest, ALoopingMovementSendsLoopCompleteEachPassAndNeverComplete) {
  play("wait");
  // The movement is 30 frames long, so its passes end in updates 31, 61 and 91.
  run(91);
  EXPECT_EQ(mEvents,
            (std::vector<std::string>{"1 start wait", "31 loop wait", "61 loop wait", "91 loop wait"}));
  EXPECT_TRUE(mArmature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, PlayingAgainInterruptsWithoutAnEventForTheOldMovement) {
  play("jump");
  run(20);
  play("wait");
  run(20);
  play("wait");  // the same movement again restarts it
  // Had the second play of wait carried on from frame 19, the loop event would come in tick 11;
  // with a restart it comes in 31, and 45 ticks end before the next one at 61.
  run(45);
  EXPECT_EQ(mEvents,
            (std::vector<std::string>{"1 start jump", "1 start wait", "1 start wait", "31 loop wait"}));
}

TEST_F(ArmatureTest, StopAndUnknownMovementsSendNothing) {
  play("wait");
  run(10);
  mArmature->getAnimation()->stop();
  run(100);
  EXPECT_EQ(mEvents, (std::vector<std::string>{"1 start wait"}));

  play("fly");
  run(100);
  // Still the one start event from before; the unknown name adds none, and it clears the current
  // movement.
  EXPECT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mArmature->getAnimation()->getCurrentMovementID(), "");
  EXPECT_NE(logText().find("armature \"sample_chara\" has no movement \"fly\""), std::string::npos);
}

TEST_F(ArmatureTest, JumpingToTheLastFrameForcesTheEndEvent) {
  play("jump");
  // Jumping before the first update does not skip the start event: tick 1 sends start, tick 2 the
  // end.
  mArmature->getAnimation()->jumpToFrame(60);
  run(2);
  play("wait");
  run(1);
  mArmature->getAnimation()->jumpToFrame(1e9f);  // clamped to the length
  run(1);
  EXPECT_EQ(mEvents,
            (std::vector<std::string>{"1 start jump", "2 complete jump", "1 start wait", "2 loop wait"}));
}

TEST_F(ArmatureTest, SpeedScaleMultipliesTheRate) {
  // Two frames per update: 60 / 2 = 30 updates after the first, which adds no time, so the end
  // comes in 31.
  mArmature->getAnimation()->setSpeedScale(2);
  play("jump");
  run(40);
  EXPECT_EQ(mEvents, (std::vector<std::string>{"1 start jump", "31 complete jump"}));
}

TEST_F(ArmatureTest, CallbacksMayPlayTheNextMovementOrRemoveTheArmature) {
  mArmature->getAnimation()->setMovementEventCallFunc(
      [this](Armature* armature, MovementEventType type, const std::string& id) {
        mEvents.push_back(event(type, id));
        if (type == MovementEventType::COMPLETE && id == "jump") {
          // The next movement's start is expected with 1, so it is sent in the following update
          // and not inside this callback, where it would read 0.
          mTicks = 0;
          armature->getAnimation()->play("wait");
        }
        // After this mArmature must not be used, so the test goes on to look only at the scene and
        // the recorded texts.
        if (type == MovementEventType::LOOP_COMPLETE) armature->removeFromParentAndCleanup(true);
      });
  play("jump");
  run(100);
  EXPECT_EQ(mEvents,
            (std::vector<std::string>{"1 start jump", "61 complete jump", "1 start wait", "31 loop wait"}));
  EXPECT_TRUE(mScene->getChildren().empty());
  run(60);  // the removed (and freed) armature is not updated again
  EXPECT_EQ(mEvents.size(), 4u);
}

TEST_F(ArmatureTest, BonesFollowTheMovementAndBlendIntoIt) {
  int body = mArmature->getBoneIndex("body");
  int head = mArmature->getBoneIndex("head");
  ASSERT_GE(body, 0);
  ASSERT_GE(head, 0);
  play("jump");
  run(31);  // frame 30
  EXPECT_NEAR(mArmature->getBonePoses()[body].position.y, 180, 1e-3);
  EXPECT_NEAR(mArmature->getBonePoses()[body].position.x, 0, 1e-3);

  play("wait");
  run(16);  // frame 15: the head at 10 degrees
  EXPECT_NEAR(mArmature->getBonePoses()[head].rotation, 10, 1e-3);
  play("jump", 10);  // the jump does not turn the head: it eases back to 0 over 10 frames
  // The blend starts from the pose at hand: before any update the head is still at 10.
  EXPECT_NEAR(mArmature->getBonePoses()[head].rotation, 10, 1e-3);
  // Six updates give five frames, half of the blend of 10: 10 * (1 - 5 / 10) = 5 degrees.
  run(6);  // frame 5
  EXPECT_NEAR(mArmature->getBonePoses()[head].rotation, 5, 1e-3);
  run(10);
  EXPECT_NEAR(mArmature->getBonePoses()[head].rotation, 0, 1e-3);
}

TEST_F(ArmatureTest, RegistrationRulesAndTheAsynchronousForm) {
  ArmatureDataManager* manager = ArmatureDataManager::getInstance();
  // The same data under another path: harmless, one armature.
  EXPECT_TRUE(manager->addArmatureFileInfo("x0.png", "x0.plist", kConfig));
  EXPECT_NE(Armature::create("sample_chara"), nullptr);
  EXPECT_EQ(Armature::create("nobody"), nullptr);
  EXPECT_NE(logText().find("no armature named \"nobody\" is registered"), std::string::npos);
  EXPECT_FALSE(manager->addArmatureFileInfo("", "", "Scene/sample/missing.ExportJson"));
  EXPECT_NE(logText().find("Scene/sample/missing.ExportJson: armature file not found"), std::string::npos);
  // Readable JSON but a layout, without armatures: the parser's message reaches the log.
  EXPECT_FALSE(manager->addArmatureFileInfo("", "", "Scene/test/broken_layout.json"));
  EXPECT_NE(logText().find("Scene/test/broken_layout.json: /armatures: needs at least one armature"),
            std::string::npos);

  // A new manager knows no armatures; with the old one the check for null data below would find
  // what SetUp registered.
  ArmatureDataManager::destroyInstance();
  manager = ArmatureDataManager::getInstance();
  std::vector<float> progress;
  manager->addArmatureFileInfoAsync("a.png", "a.plist", kConfig, [&](float p) { progress.push_back(p); });
  manager->addArmatureFileInfoAsync("", "", "Scene/sample/missing.ExportJson",
                                    [&](float p) { progress.push_back(p); });
  // The asynchronous calls have not loaded anything yet; one step completes both in the order they
  // were made, reporting 1 for success and 0 for failure.
  EXPECT_EQ(manager->getArmatureData("sample_chara"), nullptr);
  step();
  EXPECT_EQ(progress, (std::vector<float>{1.0f, 0.0f}));
  EXPECT_NE(manager->getArmatureData("sample_chara"), nullptr);

  // A pending load is dropped with its manager.
  manager->addArmatureFileInfoAsync("a.png", "a.plist", kConfig, [&](float p) { progress.push_back(p); });
  ArmatureDataManager::destroyInstance();
  step(2);
  EXPECT_EQ(progress.size(), 2u);
}

}  // namespace
}  // namespace engine
