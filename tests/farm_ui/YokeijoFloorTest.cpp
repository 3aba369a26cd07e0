/*
 * Builds whole floors and runs them frame by frame to check how chickens move, lay, starve and are
 * startled, and how eggs reach the stock. A test first fills the floor's record with chickens,
 * feed and lays and queues its random draws, because build() reads the record and runs a frame at
 * once. After that the floor changes sprites and record together, so checks compare chickens and
 * eggs on screen with the save. With `calm` set, chickens make no random changes beyond the queued
 * draws.
 */
#include "game/farm/YokeijoFloor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/node/Sprite.h"
#include "game/farm/FoodDetailDialog.h"
#include "game/farm/FoodGauge.h"
#include "tests/farm_ui/FloorFixture.h"

namespace {

constexpr SeType kSeLaid = static_cast<SeType>(11);
// Eggs taken together can be stocked and paid for at once, so the tong test counts this sound and
// the next as one.
constexpr SeType kSeCoins = static_cast<SeType>(35);
constexpr SeType kSeStock = static_cast<SeType>(36);

class YokeijoFloorTest : public FloorFixture {
 protected:
  // A lay of that chicken due `in` seconds from the clock's now, in time order.
  void schedule(int chickenIndex, time64 in, int kind) {
    // The new lay goes before the first one that is strictly later, so lays due at the same second
    // keep the order they were added in. A negative `in` makes a lay that is already overdue.
    auto& lays = floor().getFuture();
    const time64 t = clockNow() + in;
    const auto later = std::find_if(lays.begin(), lays.end(), [t](const auto& lay) { return lay.time > t; });
    lays.insert(later, {chickenIndex, t, kind});
  }
  // A lay so far ahead that the floor keeps its schedule and draws nothing for a rebuild.
  void farLay() { schedule(0, 1000000, 0); }
  // Where the next chicken starts: x, facing (even: right) and walking.
  void place(std::uint32_t x, bool right) { arcs.insert(arcs.end(), {x, right ? 0u : 1u, 0u}); }
  static std::vector<NiwaSeqStep> steps(const YokeijoFloor* f) {
    std::vector<NiwaSeqStep> all;
    for (const auto& c : f->getChickens()) all.push_back(c.step);
    return all;
  }
  // The egg sprites' x, in drawing order.
  static std::vector<float> eggXs(const YokeijoFloor* f) {
    std::vector<float> xs;
    for (const auto& e : f->getEggs()) xs.push_back(e.sprite->getPositionX());
    return xs;
  }
  // Every chicken of the floor in reach of the tong.
  static engine::Rect everywhere() { return engine::Rect(0, 0, 640, 400); }
};

TEST_F(YokeijoFloorTest, AFloorWhoseFoodRanOutBuildsHungryChickensAndSchedulesNothing) {
  chicken(0);
  chicken(1);
  // This feed lasts 14400 seconds, so it ran out 5600 seconds ago.
  feed(EYokeijoFood_Nomal, 20000);
  YokeijoFloor* f = build();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(floor().getFuture().empty());
  EXPECT_EQ(steps(f), (std::vector<NiwaSeqStep>{NiwaSeqStep_Hungry, NiwaSeqStep_Hungry}));
  for (const auto& c : f->getChickens()) EXPECT_EQ(movementOf(c), "08_hungry");
  EXPECT_EQ(f->getNotSleet(), 0);
}

TEST_F(YokeijoFloorTest, DueLaysBecomeEggsAtBuildingAndAfterAPauseUpToFifteen) {
  calm = true;
  chicken(0);
  feed(EYokeijoFood_Type6);
  for (int k = 0; k < 3; ++k) floor().addNiwatoriEgg()->setTamago(EItem_Tamago_00);
  // Four lays are overdue, from 100 to 97 seconds ago; the twelve below fall due 30 to 41 seconds
  // from now. With the three eggs already there, building gives 3 + 4 = 7.
  for (int k = 0; k < 4; ++k) schedule(0, -100 + k, 2);
  for (int k = 0; k < 12; ++k) schedule(0, 30 + k, 3);
  YokeijoFloor* f = build();
  EXPECT_EQ(floor().getNiwatoriEgg().size(), 7u) << "the four lays due while away";
  EXPECT_EQ(f->getEggs().size(), 7u);

  // The jump passes all twelve lays at once: 7 + 12 would be 19, so eight become eggs and four are
  // dropped.
  clock->jump(3600);
  EXPECT_EQ(floor().getNiwatoriEgg().size(), 15u) << "every due lay, up to fifteen eggs";
  EXPECT_EQ(f->getEggs().size(), 15u) << "drawn at once";
  EXPECT_TRUE(floor().getFuture().empty()) << "lays due on a full floor are lost";
  const std::vector<float> xs = eggXs(f);
  // The first three eggs were recorded above without a position, so the range is checked from the
  // fourth on.
  for (float x : std::vector<float>(xs.begin() + 3, xs.end())) {
    EXPECT_GE(x, 50);
    EXPECT_LE(x, 639);
  }
}

TEST_F(YokeijoFloorTest, AChickenLaysItsDueEggWithTheLayingMovementWhereItStands) {
  calm = true;
  // The queued values are taken in the order the floor draws them, so they must be in place before
  // build().
  place(200, false);
  chicken(0);
  feed(EYokeijoFood_Type6);
  // Both lays share one second. The chicken holds one undrawn egg at a time, so the second lay
  // forces the first egg onto the floor while its own waits for the movement to end.
  schedule(0, 2, 4);
  schedule(0, 2, 5);
  YokeijoFloor* f = build();
  clock->advance(3);
  clock->stepFrames(2);
  ASSERT_EQ(floor().getNiwatoriEgg().size(), 2u) << "both lays fell due, one per frame";
  EXPECT_EQ(f->getEggs().size(), 1u) << "the first egg is drawn once the second replaces it";
  EXPECT_EQ(f->getChickens()[0].step, NiwaSeqStep_Egg);
  EXPECT_EQ(movementOf(f->getChickens()[0]), "07_egg");
  const float x = f->getChickens()[0].armature->getPositionX();

  takeEffects();
  // This just moves to the last frame; the next frame ends the movement, draws the egg, plays the
  // sound and sends the chicken walking.
  finishMovement(f->getChickens()[0]);
  clock->stepFrames(1);
  EXPECT_EQ(count(takeEffects(), kSeLaid), 1);
  ASSERT_EQ(f->getEggs().size(), 2u);
  EXPECT_NEAR(f->getEggs()[1].sprite->getPositionX(), x, 1.0f);
  EXPECT_EQ(f->getEggs()[1].record->getTamago(), 5);
  EXPECT_EQ(f->getChickens()[0].step, NiwaSeqStep_Walk);
  EXPECT_EQ(movementOf(f->getChickens()[0]), "00_walk");
}

TEST_F(YokeijoFloorTest, SellingAChickenDrawsItsPendingEggAndRenumbersTheRest) {
  calm = true;
  chicken(0);
  chicken(3);
  feed(EYokeijoFood_Type6);
  schedule(0, 1, 1);
  YokeijoFloor* f = build();
  // The lay is one second old: its egg is in the record, but its sprite waits for the laying
  // movement, which the sale cuts short.
  clock->advance(2);
  ASSERT_EQ(f->getChickens()[0].step, NiwaSeqStep_Egg);
  ASSERT_EQ(f->getEggs().size(), 0u);
  // Kept as a pointer, since the sale moves this chicken from index 1 to 0.
  SaveDataNiwatori* second = floor().getNiwatori()[1].get();

  f->delNiwatori(0);
  EXPECT_EQ(f->getEggs().size(), 1u) << "no egg record stays undrawn";
  ASSERT_EQ(f->getChickens().size(), 1u);
  EXPECT_EQ(f->getChickens()[0].record, second);
  EXPECT_EQ(floor().getNiwatori().size(), 1u);
  // Lays name their chicken by index, so those left must point to the one that remains, now 0.
  for (const auto& lay : floor().getFuture()) EXPECT_EQ(lay.niwatori, 0);
}

TEST_F(YokeijoFloorTest, AStartledChickenJumpsOnlyWhenItLandsOnTheFloorAndLaysWhereItLands) {
  calm = true;
  place(506, true);  // x 568, facing right: a jump would land past 578
  chicken(1);
  feed(EYokeijoFood_Type6);
  farLay();
  YokeijoFloor* f = build();
  // A reference into the floor's list, so later checks read the current state; it holds because no
  // chicken is added or removed here.
  const TagYokeijoFloorNiwatori& c = f->getChickens()[0];
  f->getNiwatori(everywhere());
  EXPECT_EQ(c.step, NiwaSeqStep_Walk) << "near the edge it keeps walking";

  c.armature->setPositionX(300);
  f->getNiwatori(everywhere());
  ASSERT_EQ(c.step, NiwaSeqStep_JumpRequest);
  // The landing point is fixed when the jump is requested: 2.3 * 516 / 60 * 30 = 593.4, times the
  // walk speed.
  const float reach = 2.3f * 516 * (1.0f / 60) * YokeijoFloor::kWalkSpeed * 30;
  EXPECT_NEAR(c.landingX, 300 + reach, 0.01f);
  clock->stepFrames(2);
  EXPECT_EQ(movementOf(c), "04_jump_zengo");
  finishMovement(c);
  driver().step(1, 0.5f);  // a long frame takes off
  EXPECT_EQ(movementOf(c), "03_jump");
  EXPECT_EQ(c.step, NiwaSeqStep_JumpAir);

  // Falls due in mid-air: the egg is recorded at once, but the laying movement has to wait for the
  // landing.
  schedule(0, -1, 2);
  clock->stepFrames(1);
  EXPECT_TRUE(c.layPending);
  EXPECT_EQ(floor().getNiwatoriEgg().size(), 1u);
  clock->advance(2);
  ASSERT_EQ(c.step, NiwaSeqStep_JumpLand);
  EXPECT_NEAR(c.armature->getPositionX(), c.landingX, 0.05f) << "the long frame made no longer jump";
  finishMovement(c);
  clock->stepFrames(2);
  EXPECT_EQ(c.step, NiwaSeqStep_Egg) << "it lays after landing";
  finishMovement(c);
  clock->stepFrames(1);
  ASSERT_EQ(f->getEggs().size(), 1u);
  // The egg lies where the chicken came down, not where it was when the lay fell due.
  EXPECT_NEAR(f->getEggs()[0].sprite->getPositionX(), 300 + reach, 0.05f);
}

TEST_F(YokeijoFloorTest, TheTongCollectsEggsIntoTheStockOrCoinsAtAFullStock) {
  calm = true;
  feed(EYokeijoFood_Type6);
  farLay();
  // One egg of each kind: kind 0 has room in the stock, the others are full and have to turn into
  // coins.
  for (int kind = 0; kind < EItem_Tamago_Max; ++kind) {
    SaveDataNiwatoriEgg* egg = floor().addNiwatoriEgg();
    egg->setTamago(static_cast<EItemTamago>(kind));
    egg->setWigth(60 + 70 * kind);
    save()->setEggNum(static_cast<EItemTamago>(kind), kind == 0 ? 5 : SaveData::kStockMax);
  }
  // Compared as differences, so the amounts the save starts with do not matter.
  const int coins = save()->getCoin(), harvest = save()->getHarvestNumber();
  YokeijoFloor* f = build();
  takeEffects();
  f->getEgg(everywhere());
  clock->stepFrames(20);
  EXPECT_EQ(save()->getCoin() - coins, 10 + 15 + 20 + 25 + 30 + 300 + 300) << "kinds 1-7 at 99";
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_00), 6);
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_07), SaveData::kStockMax);
  // Paid eggs count as harvested just like the stocked one: 1 + 7 = 8.
  EXPECT_EQ(save()->getHarvestNumber() - harvest, 8);
  EXPECT_TRUE(floor().getNiwatoriEgg().empty());
  const std::vector<int> heard = takeEffects();
  EXPECT_EQ(count(heard, kSeStock) + count(heard, kSeCoins), 1)
      << "one pick-up sound for eggs taken together";
  // The records went when the eggs were taken; the sprites stay longer for their fade.
  clock->stepFrames(30);
  EXPECT_TRUE(f->getEggs().empty()) << "the sprites fade away";
}

TEST_F(YokeijoFloorTest, FoodRunningOutTurnsChickensHungryAndFoodBringsThemBack) {
  calm = true;
  // Three draws are queued for each chicken, in the order the chickens are built.
  for (int k = 0; k < 3; ++k) {
    place(100, false);
    chicken(k, 1);
  }
  arcs.push_back(0);           // the sleep delay: 30 s
  arcs.push_back(0xffffffff);  // the wait: 4 s
  // These uniforms decide, in the order they are drawn, that the first chicken walks on, the
  // second sleeps and the third waits. One more or one fewer draw in the floor would shift them
  // all.
  draws.insert(draws.end(), {0.9f, 0.1f, 0.9f, 0.999f, 0.001f});
  // Two seconds of feed are left.
  feed(EYokeijoFood_Nomal, 14400 - 2);
  farLay();
  YokeijoFloor* f = build();
  clock->stepFrames(1);
  EXPECT_EQ(steps(f), (std::vector<NiwaSeqStep>{NiwaSeqStep_Walk, NiwaSeqStep_Sleep, NiwaSeqStep_Wait}));
  EXPECT_EQ(movementOf(f->getChickens()[1]), "06_sleep");
  EXPECT_EQ(movementOf(f->getChickens()[2]), "05_wait");

  // One second past the end of the feed, but still inside the third chicken's 4 s wait.
  clock->advance(3);
  EXPECT_EQ(steps(f), (std::vector<NiwaSeqStep>{NiwaSeqStep_Hungry, NiwaSeqStep_Hungry, NiwaSeqStep_Wait}))
      << "walking and sleeping chickens at once, the waiting one when it resumes";
  // Six seconds in total, so the wait is over.
  clock->advance(3);
  EXPECT_EQ(steps(f), (std::vector<NiwaSeqStep>(3, NiwaSeqStep_Hungry)));
  EXPECT_EQ(movementOf(f->getChickens()[2]), "08_hungry");

  clock->advance(60);
  EXPECT_EQ(movementOf(f->getChickens()[0]), "08_hungry") << "hungry until food is put down";
  const int before = notices.rebuilds;
  // The test does the food window's part: record first, then gauge, then the call that tells the
  // floor.
  feed(EYokeijoFood_Nomal);
  f->getGauge()->setStartTime(clockNow());
  // Restarts the walking movement at once, while the step stays hungry until an update finds the
  // feed.
  f->onFoodPutDown(EYokeijoFood_Nomal);
  for (const auto& c : f->getChickens()) EXPECT_EQ(movementOf(c), "00_walk");
  EXPECT_EQ(steps(f), (std::vector<NiwaSeqStep>(3, NiwaSeqStep_Hungry))) << "the next frame sees the food";
  clock->stepFrames(2);
  EXPECT_EQ(steps(f), (std::vector<NiwaSeqStep>(3, NiwaSeqStep_Walk)));
  EXPECT_GT(notices.rebuilds, before);
  EXPECT_FALSE(floor().getFuture().empty()) << "the lays are rebuilt from the new food";
}

TEST_F(YokeijoFloorTest, OverSeededDrawsChickensPlayEveryMovementAndYoungOnesNeverSleep) {
  for (int k = 0; k < 5; ++k) chicken(k % ENiwatoriType_Max);
  // Ages differ because the expected set holds two pairs of sleep movements; chicken 0 is the
  // young one that must not sleep.
  const int ages[5] = {0, 1, 2, 2, 1};
  for (int k = 0; k < 5; ++k) floor().getNiwatori()[k]->setAge(static_cast<ENiwatoriAge>(ages[k]));
  feed(EYokeijoFood_Type6);
  YokeijoFloor* f = build();
  std::set<std::string> played;
  bool youngSlept = false;
  // 72000 frames are 20 minutes. `calm` is off and the seed is fixed, so the same choices come up
  // on each run and the exact set of movements can be expected.
  for (int frame = 0; frame < 60 * 60 * 20; ++frame) {
    // Every ten seconds the chickens are startled, which is how jumps come about.
    if (frame % 600 == 0) f->getNiwatori(engine::Rect(0, 0, 640, 400));
    // The hungry movement needs the feed to run out during the run; food put down at minute 12
    // gets the chickens moving again.
    if (frame == 60 * 60 * 12) {
      feed(EYokeijoFood_Type6);
      f->getGauge()->setStartTime(clockNow());
      f->onFoodPutDown(EYokeijoFood_Type6);
    }
    clock->stepFrames(1);
    for (const auto& c : f->getChickens()) played.insert(movementOf(c));
    youngSlept = youngSlept || f->getChickens()[0].step == NiwaSeqStep_Sleep;
  }
  EXPECT_EQ(played, (std::set<std::string>{"00_walk", "01_dash", "02_turn", "03_jump", "04_jump_zengo",
                                           "05_wait", "06_sleep", "07_egg", "08_hungry", "09_sleep_reverse",
                                           "10_sleep_old", "11_sleep_reverse_old"}));
  EXPECT_FALSE(youngSlept);
  EXPECT_LE(floor().getNiwatoriEgg().size(), 15u);
}

TEST_F(YokeijoFloorTest, AFloorTakesItsFoodDialogAwayWithIt) {
  finishTutorial();
  chicken(0);
  feed(EYokeijoFood_Nomal);
  farLay();
  YokeijoFloor* f = build();
  ASSERT_TRUE(tap(YokeijoFloor::kFoodButton, f));
  stepSeconds(0.25f);
  FoodDetailDialog* dialog = f->getFoodDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  // The dialog hangs on the scene, not on the floor, so removing the floor does not take it along
  // by itself: the floor has to remove it.
  EXPECT_EQ(dialog->getParent(), scene);

  f->removeFromParentAndCleanup(true);
  clock->stepFrames(2);
  // Searches the scene by type, because `dialog` may no longer be used once the floor is gone.
  for (engine::Node* node : scene->getChildren()) EXPECT_EQ(dynamic_cast<FoodDetailDialog*>(node), nullptr);
}

}  // namespace
