/*
 * Steps the egg-catching scene forward and checks what it throws, catches, misses and shows. A
 * test lays eggs in the shared SaveData, creates the scene, which draws its queue from those
 * floors, and steps until eggs are live. It then moves eggs or taps, and reads the outcome from
 * the scene's getters, its labels and the recorded sounds. The farm has to be laid before the
 * scene is created, and `draw` set before the step or creation that uses it. SaveData outlives a
 * scene, so tests that loop over cases empty the farm first.
 */
#include "game/minigames/miniGameYokeijoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/menu/MenuItemLabel.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameYokeijoEgg.h"
#include "tests/minigames/FarmGameFixture.h"

namespace {

using engine::Vec2;
using Scene = miniGameYokeijoScene;

class YokeijoGameTest : public FarmGameFixture {
 protected:
  // Floors with eggs of these kinds lying on them; the save is clean afterwards.
  void layEggs(const std::vector<std::vector<int>>& floors) {
    SaveData* save = SaveData::getInstance();
    for (const auto& kinds : floors) {
      SaveDataYokeijo* floor = save->addYoKeijo();
      for (int kind : kinds) {
        SaveDataNiwatoriEgg* egg = floor->addNiwatoriEgg();
        // A kind of EItem_Tamago_Max or above still adds an egg to the floor but leaves its kind
        // unset, which gives the queue something to skip.
        if (kind < EItem_Tamago_Max) egg->setTamago(static_cast<EItemTamago>(kind));
      }
    }
    // Settles the changes made above, so a dirty flag seen later comes from the scene and not from
    // laying the eggs.
    save->SaveDataDoIfFlag();
  }
  static void clearFarm() {
    SaveData* save = SaveData::getInstance();
    while (!save->getYokeijo().empty()) save->delYoKeijo(save->getYokeijo().back().get());
  }
  // The game with `eggs` eggs thrown (every draw 0: thrown at x 80 from the left, straight down).
  Scene* playWith(int eggs) {
    // Lay at least `eggs` eggs first: the loop below has no step limit and ends only when that
    // many have been thrown. A null scene is handed back for the caller's ASSERT_TRUE.
    Scene* game = show<Scene>(Scene::createScene());
    while (game && game->getNextIndex() < eggs) step();
    return game;
  }
  // The live eggs put where a test wants them, still falling.
  static void place(Scene* game, const std::vector<Vec2>& points) {
    // Points pair with live eggs by index; at() throws if there are more points than live eggs.
    for (size_t i = 0; i < points.size(); ++i) game->getLiveEggs().at(i)->setPosition(points[i]);
  }
  void tapAt(const Vec2& point) {
    driver().tap(point);
    step();
  }
  // The movement of the newest rating armature.
  static std::string lastRating(Scene* game) {
    // Each match overwrites the one before, so the last rating among the children wins. The text
    // stays empty when nothing has been rated.
    std::string movement;
    for (engine::Node* child : game->getChildren()) {
      auto* armature = dynamic_cast<engine::Armature*>(child);
      if (armature && armature->getArmatureName() == "brindo2_egggame2")
        movement = armature->getAnimation()->getCurrentMovementID();
    }
    return movement;
  }
  void tapTimes(const std::string& item, int times) {
    // A failing ASSERT returns from this helper only; the calling test carries on.
    for (int i = 0; i < times; ++i) ASSERT_TRUE(tap(item));
  }
};

TEST_F(YokeijoGameTest, TheQueueDrawsTheFloorsEggsAtRandomSkipsUnknownKindsAndChangesNoSave) {
  // Five eggs are laid but one has no known kind, so the queue and the label come to four.
  layEggs({{0, 3, EItem_Tamago_Max}, {5, 7}});
  draw = 1;
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  // Pool 0 3 5 7: index 1 of four, then 1 of three, 1 of two, 0 of one.
  EXPECT_EQ(game->getQueue(),
            (std::vector<EItemTamago>{EItem_Tamago_03, EItem_Tamago_05, EItem_Tamago_07, EItem_Tamago_00}));
  EXPECT_EQ(textOf(Scene::kEggsLeft), "4");
  EXPECT_EQ(textOf(Scene::kEggsCaught), "0");
  const auto& floors = SaveData::getInstance()->getYokeijo();
  // Floors are counted from the end, so the check holds even if the save had floors before. The
  // first laid floor still has its three eggs, the unknown one included.
  ASSERT_GE(floors.size(), 2u);
  EXPECT_EQ(floors[floors.size() - 2]->getNiwatoriEgg().size(), 3u);
  EXPECT_FALSE(SaveData::getInstance()->isDirty());
}

TEST_F(YokeijoGameTest, AnEmptyFarmThrowsNothing) {
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  step(300);
  EXPECT_TRUE(game->getQueue().empty());
  EXPECT_TRUE(game->getLiveEggs().empty());
  EXPECT_EQ(textOf(Scene::kEggsLeft), "0");
}

TEST_F(YokeijoGameTest, EggsAreThrownEveryIntervalFromAboveTheScreenAndCountedDown) {
  layEggs({{1, 2}});
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  // 29 and then 2 steps straddle the first throw, which must come on step 30 or 31.
  step(29);
  EXPECT_TRUE(game->getLiveEggs().empty());
  step(2);
  ASSERT_EQ(game->getLiveEggs().size(), 1u);
  miniGameYokeijoEgg* egg = game->getLiveEggs()[0];
  EXPECT_EQ(egg->getFallSpeed(), 8);
  EXPECT_EQ(egg->getDrift(), 0);
  EXPECT_EQ(egg->getSpin(), 4);
  EXPECT_FLOAT_EQ(egg->getPosition().x, 80 + egg->getEggSize().width / 2);
  EXPECT_GT(egg->getPosition().y, 1136);
  EXPECT_EQ(textOf(Scene::kEggsLeft), "1");
  // A chance draw at or above the spawn chance waits for the next interval.
  draw = 75;
  // Long enough for two more intervals, yet the second egg stays in the queue because the draw of
  // 75 refuses it each time.
  step(62);
  EXPECT_EQ(game->getNextIndex(), 1);
}

TEST_F(YokeijoGameTest, OnlyTapsInsideTheBandCatch) {
  const struct {
    float y;
    bool caught;
  } cases[] = {{229, true}, {369, true}, {228, false}, {370, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    // Without this the floor of the previous case would still be in the save and its egg would
    // join the queue.
    clearFarm();
    layEggs({{0}});
    Scene* game = playWith(1);
    ASSERT_TRUE(game);
    // The egg's place and the tap's x are the same in each case, so the tap's height alone
    // decides. The band reaches 70 either side of 299, both ends included: 229 and 369 catch, 228
    // and 370 do not.
    place(game, {Vec2(300, 299)});
    tapAt(Vec2(300, c.y));
    EXPECT_EQ(game->getCaughtCount(), c.caught ? 1 : 0);
    EXPECT_EQ(game->getLiveEggs().empty(), c.caught);
    EXPECT_EQ(count(takeEffects(), static_cast<SeType>(30)), c.caught ? 1 : 0);
  }
}

TEST_F(YokeijoGameTest, OneTapCatchesEveryFallingEggNearItAndRatesEachByDistance) {
  layEggs({{0, 1, 2}});
  Scene* game = playWith(3);
  ASSERT_TRUE(game);
  // Seen from the tap at x 300 the eggs are 50, 50 and 160 away sideways. The first two are caught
  // whatever their height, and the third falls on.
  place(game, {Vec2(250, 299), Vec2(350, 330), Vec2(460, 299)});
  tapAt(Vec2(300, 250));
  EXPECT_EQ(game->getCaughtCount(), 2);
  EXPECT_EQ(textOf(Scene::kEggsCaught), "2");
  ASSERT_EQ(game->getLiveEggs().size(), 1u);
  EXPECT_EQ(game->getLiveEggs()[0]->getStatus(), EMiniGameYokeijo_Fall);
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(30)), 2);
  screenshot("egg_catching_game");
}

TEST_F(YokeijoGameTest, TheRatingFollowsTheDistanceFromTheCatchPoint) {
  // Pairs of neighbouring offsets pin the limits: excellent up to 23, great from 24 to 46, good
  // from 47, and 105 is still a catch.
  const struct {
    float dx;
    const char* rating;
  } cases[] = {{0, "excellent"}, {23, "excellent"}, {24, "great"},
               {46, "great"},    {47, "good"},      {105, "good"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    clearFarm();
    layEggs({{4}});
    Scene* game = playWith(1);
    ASSERT_TRUE(game);
    place(game, {Vec2(300 + c.dx, 299)});
    tapAt(Vec2(300, 300));
    EXPECT_EQ(game->getCaughtCount(), 1);
    EXPECT_EQ(lastRating(game), c.rating);
  }
}

TEST_F(YokeijoGameTest, AnEggPastTheLineIsMissedOnceCannotBeCaughtAndLeavesBelowTheScreen) {
  layEggs({{6}});
  Scene* game = playWith(1);
  ASSERT_TRUE(game);
  place(game, {Vec2(300, 160)});
  step();
  miniGameYokeijoEgg* egg = game->getLiveEggs().at(0);
  EXPECT_EQ(egg->getStatus(), EMiniGameYokeijo_Miss);
  EXPECT_EQ(lastRating(game), "miss");
  // Drops the sounds made so far, so the counts below see only the delayed miss sound. It is
  // absent after 29 more steps and present once after 31.
  takeEffects();
  step(29);
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(29)), 0);
  step(2);
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(29)), 1);

  // Back at catching height, the egg still can't be caught, because its status stays at miss.
  egg->setPosition(Vec2(300, 299));
  tapAt(Vec2(300, 299));
  EXPECT_EQ(game->getCaughtCount(), 0);
  // The egg survives the first step from here and is removed on the second, without a further miss
  // sound.
  egg->setPosition(Vec2(300, -130));
  step();
  EXPECT_EQ(game->getLiveEggs().size(), 1u);
  step();
  EXPECT_TRUE(game->getLiveEggs().empty());
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(29)), 0);
}

TEST_F(YokeijoGameTest, TheTuningPanelKeepsItsFloorsAndChangesWhileTransparent) {
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  for (engine::MenuItemLabel* item : game->getTuningItems()) EXPECT_EQ(item->getOpacity(), 0);
  // These taps land while the items have opacity 0, so being invisible must not disable them.
  // Chance and interval stop at 1, drift width at 0.
  tapTimes("spawn_chance_down", 75);
  EXPECT_EQ(game->getSpawnChance(), 1);
  EXPECT_EQ(textOf("spawn_chance"), "1");
  tapTimes("spawn_interval_down", 30);
  EXPECT_EQ(game->getSpawnInterval(), 1);
  // A fall speed of 0 would leave eggs hanging for ever.
  tapTimes("fall_speed_down", 8);
  EXPECT_EQ(game->getFallSpeed(), Scene::kMinFallSpeed);
  tapTimes("drift_width_down", 1);
  EXPECT_EQ(game->getDriftWidth(), 0);
  // Counts up from the floors reached above: 1 + 2 and 0 + 3 both show 3.
  tapTimes("spawn_chance_up", 2);
  tapTimes("drift_width_up", 3);
  EXPECT_EQ(textOf("spawn_chance"), "3");
  EXPECT_EQ(textOf("drift_width"), "3");

  tapTimes(Scene::kDebugSwitch, 1);
  for (engine::MenuItemLabel* item : game->getTuningItems()) EXPECT_EQ(item->getOpacity(), 255);
  screenshot("egg_catching_tuning");
  tapTimes(Scene::kDebugSwitch, 1);
  for (engine::MenuItemLabel* item : game->getTuningItems()) EXPECT_EQ(item->getOpacity(), 0);
}

TEST_F(YokeijoGameTest, ADriftingEggBouncesBetweenTheSideEdges) {
  layEggs({{3}});
  Scene* game = show<Scene>(Scene::createScene());
  ASSERT_TRUE(game);
  draw = 3;  // drift 3 % 10, made negative by the odd draw
  // The width has to be raised before the throw, since the egg gets its drift when it is thrown.
  tapTimes("drift_width_up", 10);
  while (game->getNextIndex() < 1) step();
  miniGameYokeijoEgg* egg = game->getLiveEggs().at(0);
  ASSERT_EQ(egg->getDrift(), -3);
  const float half = egg->getEggSize().width / 2;
  // One unit inside the left edge, a drift of -3 takes the egg to half - 2. It is not pushed back
  // to the edge; only the drift flips, and the next step brings it to half + 1.
  egg->setPosition(Vec2(half + 1, 900));
  step();
  EXPECT_FLOAT_EQ(egg->getPosition().x, half - 2);
  EXPECT_EQ(egg->getDrift(), 3);
  step();
  EXPECT_FLOAT_EQ(egg->getPosition().x, half + 1);
  // On the right the same happens in mirror image: a drift of 3 passes 640 - half and turns to -3.
  egg->setPosition(Vec2(640 - half - 1, 900));
  step();
  EXPECT_EQ(egg->getDrift(), -3);
}

}  // namespace

namespace {

TEST_F(YokeijoGameTest, ACatchSoundsOneOfEightVoicesForHalfTheDrawsAndAlwaysTheCatchEffect) {
  layEggs({{2}});
  Scene* game = playWith(1);
  ASSERT_TRUE(game);
  miniGameYokeijoEgg* egg = game->getLiveEggs().at(0);
  const int voices[] = {1, 3, 5, 8, 9, 10, 12, 13};
  // The low four bits of the draw choose: 0 to 7 pick a voice, 8 to 15 stay silent. Draws 16 and
  // 17 wrap round to the first two voices.
  for (std::uint32_t r = 0; r < 18; ++r) {
    SCOPED_TRACE(r);
    draw = r;
    // Clears the log so the search below hears this draw's sounds alone.
    audio->clear();
    egg->setSE();
    std::string heard;
    for (const std::string& call : audio->calls())
      for (size_t v = 0; v < SoundTable::voice().size(); ++v)
        if (call.find(SoundTable::voice()[v].getPath()) != std::string::npos) heard = std::to_string(v);
    EXPECT_EQ(heard, (r & 15) < 8 ? std::to_string(voices[r & 15]) : "");
    EXPECT_EQ(takeEffects(), std::vector<int>{30});
  }
}

}  // namespace
