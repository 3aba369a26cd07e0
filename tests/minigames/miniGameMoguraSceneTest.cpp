/*
 * Plays the mole game on its real layout, from the opening through hits, misses and time-up to the
 * way back to the farm. One fixed random answer decides the kind and stay of the targets, so a
 * test sets it before play() builds the scene and steps it into the round. Time moves in counted
 * frames, 60 to the second. Results are read from hole statuses, armature movements, layout nodes
 * and the sound effects taken since the last look.
 */
#include "game/minigames/miniGameMoguraScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoScene.h"
#include "game/ui/CloseMenu.h"
#include "tests/minigames/FarmGameFixture.h"

namespace {

using engine::Armature;
using engine::Vec2;
using Scene = miniGameMoguraScene;

// Draws that make every rise a hit target (kind 5) that stays up 3.0 s, and ones that make it a miss target
// (kind 0) that stays up 1.0 s.
constexpr std::uint32_t kHitDraw = 27;
// The fixture answers each arc4random call with the same number, so a value here has to suit both
// the choice of kind and the choice of time up.
constexpr std::uint32_t kMissDraw = 80;

class MoguraSceneTest : public FarmGameFixture {
 protected:
  // The game with its holes built and the first frame of play done.
  Scene* play() {
    Scene* game = show<Scene>(Scene::createScene());
    if (!game) return nullptr;
    // Waits out the opening, for at most 600 frames. The game is returned even if play was not
    // reached, so the caller's status checks are what catch that.
    for (int i = 0; i < 600 && game->getGameState() != Scene::EGameState_Playing; ++i) step();
    step();
    return game;
  }
  // Steps until every hole is up, or gives up after ten seconds.
  bool allUp(Scene* game) {
    for (int i = 0; i < 600; ++i) {
      bool up = true;
      for (int h = 0; h < Scene::kHoles; ++h) up = up && game->getHoleStatus(h) == Scene::EHoleStatus_Up;
      if (up) return true;
      step();
    }
    return false;
  }
  std::vector<int> statuses(Scene* game) {
    std::vector<int> all;
    for (int h = 0; h < Scene::kHoles; ++h) all.push_back(game->getHoleStatus(h));
    return all;
  }
  // A tap at an offset from a target's foot in its hole.
  void tapTarget(Scene* game, int hole, const Vec2& offset) {
    // The target's position is in its parent's space, so it is converted to world space before the
    // offset is added. The step gives the game a frame to act on the tap.
    Armature* target = game->getTarget(hole);
    driver().tap(target->getParent()->convertToWorldSpace(target->getPosition()) + offset);
    step();
  }
  static int armatures(Scene* game) {
    // Looks at direct children of the layout: five targets in a quiet field, and one armature more
    // while the egg of a hit is out.
    int count = 0;
    for (engine::Node* child : game->getLayout()->getChildren())
      count += dynamic_cast<Armature*>(child) != nullptr;
    return count;
  }
  // The images of the seconds left that are shown: the tens, then the ones.
  std::string secondsShown(Scene* game) {
    // An image wrongly left on would lengthen the string, so a match with two characters also
    // proves that one image per place is lit. For 30 the nodes are mogura_time_num_3 and
    // mogura_time_num_0_0.
    std::string shown;
    for (int d = 0; d < 10; ++d)
      if (game->getLayout()->getChildByName("mogura_time_num_" + std::to_string(d))->isVisible())
        shown += std::to_string(d);
    for (int d = 0; d < 10; ++d) {
      const std::string ones = std::to_string(d);
      if (game->getLayout()->getChildByName("mogura_time_num_" + ones + "_" + ones)->isVisible())
        shown += ones;
    }
    return shown;
  }
  float barWidth(Scene* game) {
    return game->getLayout()->getChildByName("mogura_time_on_00")->getContentSize().width;
  }
};

TEST_F(MoguraSceneTest, TheRoundStartsAfterTheOpeningWithFiveHolesAndAFullBar) {
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  EXPECT_EQ(game->getGameState(), Scene::EGameState_Opening);
  EXPECT_EQ(secondsShown(game), "30");
  EXPECT_FALSE(game->getLayout()->getChildByName("mogura_start_00")->isVisible());
  step(60);
  EXPECT_TRUE(game->getLayout()->getChildByName("mogura_start_00")->isVisible());
  EXPECT_EQ(game->getGameState(), Scene::EGameState_Opening);
  for (int i = 0; i < 300 && game->getGameState() != Scene::EGameState_Playing; ++i) step();
  ASSERT_EQ(game->getGameState(), Scene::EGameState_Playing);
  EXPECT_EQ(armatures(game), Scene::kHoles);
  for (int h = 0; h < Scene::kHoles; ++h) EXPECT_EQ(game->getTarget(h)->getTag(), h);
  EXPECT_FLOAT_EQ(barWidth(game),
                  game->getLayout()->getChildByName("mogura_time_off_00")->getContentSize().width);
}

TEST_F(MoguraSceneTest, ATargetIsHitOnlyWhenFullyUpAndInsideItsArea) {
  draw = kHitDraw;
  Scene* game = play();
  ASSERT_TRUE(game);
  ASSERT_EQ(game->getHoleStatus(0), Scene::EHoleStatus_Rising);
  tapTarget(game, 0, Vec2(0, 200));
  EXPECT_EQ(game->getHoleStatus(0), Scene::EHoleStatus_Rising);

  ASSERT_TRUE(allUp(game));
  EXPECT_EQ(game->getKind(0), EMiniGameMoguraType_Hit00);
  // One point is too far left at a good height, the other just below the foot, so the two edges
  // are tried separately. A tap outside must also stay silent.
  for (const Vec2& outside : {Vec2(-105, 200), Vec2(0, -5)}) tapTarget(game, 0, outside);
  EXPECT_EQ(game->getHoleStatus(0), Scene::EHoleStatus_Up);
  EXPECT_TRUE(takeEffects().empty());

  tapTarget(game, 0, Vec2(0, 200));
  EXPECT_EQ(game->getHoleStatus(0), Scene::EHoleStatus_HitShaking);
  EXPECT_EQ(takeEffects(), std::vector<int>{29});
  EXPECT_EQ(game->getTarget(0)->getAnimation()->getCurrentMovementID(), "target_hit_shake_00");
  EXPECT_EQ(armatures(game), Scene::kHoles + 1);
  screenshot("mole_game");

  // The shake ends in a double-speed sink, and the egg leaves once it has popped out.
  game->getTarget(0)->getAnimation()->jumpToFrame(30);
  // The jump skips most of the shake; two steps let its end be noticed and the sink begin.
  step(2);
  EXPECT_EQ(game->getHoleStatus(0), Scene::EHoleStatus_HitSinking);
  EXPECT_EQ(game->getTarget(0)->getAnimation()->getCurrentMovementID(), "target_hit_out_00");
  EXPECT_FLOAT_EQ(game->getTarget(0)->getAnimation()->getSpeedScale(), 2);
  step(40);
  EXPECT_EQ(armatures(game), Scene::kHoles);
  EXPECT_NE(game->getHoleStatus(0), Scene::EHoleStatus_HitSinking);
}

TEST_F(MoguraSceneTest, AMissTargetSinksAllFiveAndTheyComeBackASecondLater) {
  draw = kMissDraw;
  Scene* game = play();
  ASSERT_TRUE(game);
  ASSERT_TRUE(allUp(game));
  EXPECT_EQ(game->getKind(0), EMiniGameMoguraType_Miss00);
  tapTarget(game, 0, Vec2(0, 200));
  EXPECT_EQ(game->getHoleStatus(0), Scene::EHoleStatus_MissShaking);
  EXPECT_EQ(takeEffects(), std::vector<int>{30});

  game->getTarget(0)->getAnimation()->jumpToFrame(30);
  step(2);
  // One miss ducks the other four holes too, and they leave with the miss movement at double speed
  // although they were not tapped.
  EXPECT_EQ(statuses(game), std::vector<int>(Scene::kHoles, Scene::EHoleStatus_Ducked));
  for (int h = 0; h < Scene::kHoles; ++h) {
    EXPECT_EQ(game->getTarget(h)->getAnimation()->getCurrentMovementID(), "target_miss_out_00");
    EXPECT_FLOAT_EQ(game->getTarget(h)->getAnimation()->getSpeedScale(), 2);
  }
  // The sinks waited for before the duck were dropped with it: nothing moves until the second is over.
  step(55);
  EXPECT_EQ(statuses(game), std::vector<int>(Scene::kHoles, Scene::EHoleStatus_Ducked));
  // At 57 frames after the jump the second was not yet over; these six pass it, and the five holes
  // rise together.
  step(6);
  EXPECT_EQ(statuses(game), std::vector<int>(Scene::kHoles, Scene::EHoleStatus_Rising));
}

TEST_F(MoguraSceneTest, TheRoundEndsAtThirtySecondsAndNothingNewRisesAfterIt) {
  draw = kHitDraw;
  Scene* game = play();
  ASSERT_TRUE(game);
  // The limit is one second longer than the 30 second round, so a round that does not end fails
  // the next assertion instead of looping on.
  for (int i = 0; i < 31 * 60 && game->getGameState() == Scene::EGameState_Playing; ++i) step();
  ASSERT_EQ(game->getGameState(), Scene::EGameState_TimeUp);
  // Elapsed time stops at exactly the round's length, which keeps the clock at 00 and the bar at
  // zero width instead of below it.
  EXPECT_FLOAT_EQ(game->getElapsed(), Scene::kPlaySeconds);
  EXPECT_EQ(secondsShown(game), "00");
  EXPECT_FLOAT_EQ(barWidth(game), 0);
  EXPECT_TRUE(game->getLayout()->getChildByName("mogura_finish_00")->isVisible());

  // Targets already up sink and stay down; one rising from an earlier delay stays up.
  step(5 * 60);
  // Five seconds outlast the 3.0 s stay, so a target due to sink has done so. Equal statuses after
  // five more seconds show that no new rise was waiting.
  const std::vector<int> settled = statuses(game);
  for (int status : settled)
    EXPECT_TRUE(status == Scene::EHoleStatus_Empty || status == Scene::EHoleStatus_Risen);
  step(5 * 60);
  EXPECT_EQ(statuses(game), settled);
  screenshot("mole_game_over");
}

TEST_F(MoguraSceneTest, TheGaugeShrinksTowardItsLeftEdgeAndShowsTheWholeSecondsLeft) {
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  engine::Node* off = game->getLayout()->getChildByName("mogura_time_off_00");
  engine::Node* on = game->getLayout()->getChildByName("mogura_time_on_00");
  const float width = off->getContentSize().width;
  const struct {
    float elapsed;
    const char* shown;
    float fraction;
  } cases[] = {
      {0, "30", 0}, {0.5f, "29", 0.5f / 30}, {15, "15", 0.5f}, {29.5f, "00", 29.5f / 30}, {30, "00", 1}};
  // Seconds are rounded down: 0.5 s elapsed leaves 29.5 and shows 29, and 29.5 s leaves 0.5 and
  // shows 00. The bar is not rounded. At 15 s it has half its width and its centre lies a quarter
  // of the full width further left, which keeps the left edge in place.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elapsed);
    game->setGauge(c.elapsed);
    EXPECT_EQ(secondsShown(game), c.shown);
    EXPECT_NEAR(on->getContentSize().width, (1 - c.fraction) * width, 1e-3);
    EXPECT_NEAR(on->getPosition().x - on->getContentSize().width / 2, off->getPosition().x - width / 2, 1e-3);
  }
}

TEST_F(MoguraSceneTest, AGameReplacedDuringItsOpeningIsNotCalledBackByItsTimeline) {
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  step(70);
  ASSERT_TRUE(game->getLayout()->getChildByName("mogura_start_00")->isVisible());
  // The game is released with its opening still under way. The frames that follow give a leftover
  // callback the chance to fire on a scene that is gone.
  SceneChange::replace(engine::Scene::create());
  step(3 * 60);
  EXPECT_TRUE(engine::Director::getInstance()->getRunningScene()->getChildren().empty());
}

TEST_F(MoguraSceneTest, KindsMapToTheirMovements) {
  const struct {
    int kind;
    bool hit;
    const char* in;
    const char* out;
    const char* shake;
  } cases[] = {{0, false, "target_miss_in_00", "target_miss_out_00", "target_miss_shake_00"},
               {4, false, "target_miss_in_04", "target_miss_out_04", "target_miss_shake_04"},
               {5, true, "target_hit_in_00", "target_hit_out_00", "target_hit_shake_00"},
               {7, true, "target_hit_in_02", "target_hit_out_02", "target_hit_shake_02"},
               {8, false, "", "", ""},
               {-1, false, "", "", ""}};
  // Misses use their own number as the suffix, while hits count from 5, so kind 7 ends in 02. A
  // kind outside the table is no hit and gets empty names.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Scene::getPlayStatus(c.kind), c.hit);
    EXPECT_EQ(Scene::getPlayStringIn(c.kind), c.in);
    EXPECT_EQ(Scene::getPlayStringOut(c.kind), c.out);
    EXPECT_EQ(Scene::getPlayStringShake(c.kind), c.shake);
  }
}

}  // namespace

TEST_F(MoguraSceneTest, TheFarmLeadsInBehindItsWipeAndTheCloseButtonLeadsBackToAWorkingFarm) {
  YokeijoScene* farm = show<YokeijoScene>(YokeijoScene::createScene(false));
  ASSERT_TRUE(farm);
  // The dirty flag is set by hand to time the save: it is still set after 30 frames and cleared by
  // 70, when the game is running. The flag is therefore dealt with during the change of scene, not
  // at the call that starts it.
  SaveData::getInstance()->SaveSetFlag();
  farm->startGameTamago();
  step(30);
  EXPECT_TRUE(SaveData::getInstance()->isDirty());
  step(40);
  EXPECT_FALSE(SaveData::getInstance()->isDirty());
  Scene* game = runningLayer<Scene>();
  ASSERT_TRUE(game);

  ASSERT_TRUE(tap(CloseMenu::kItemName, game));
  step(2);
  EXPECT_TRUE(runningLayer<YokeijoScene>());
  // The farm's own timelines survive the release of the game's loaders.
  EXPECT_TRUE(
      engine::ActionManagerEx::getInstance()->getActionByName(YokeijoScene::kLayoutFile, "list_eggget_00"));
}
