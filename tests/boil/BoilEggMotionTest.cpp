/*
 * Steps BoilEggMotion frame by frame and checks an egg's way through the pot: fall, splash, sink
 * with a turn, bobbing, and the jump out. The fixture keeps the eggs in one list that serves both
 * as the update order and as the neighbours that push each other. Ends of turns and jumps come
 * back through two callbacks, which the fixture counts or records. Positions and speeds are
 * compared with values worked out by hand, and random draws are queued so that runs repeat.
 */
#include "game/boil/BoilEggMotion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/FadeIn.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "game/boil/BoilEgg.h"
#include "game/boil/TimeGauge.h"
#include "tests/boil/BoilFixture.h"

namespace {

constexpr int kSplashSe = 7;

class BoilEggMotionTest : public BoilFixture {
 protected:
  // Puts a raw egg straight into the wanted sequence and appends it to eggs, so later calls to
  // updateEgg also see it as a neighbour.
  BoilEgg* newEgg(float x, float y, EEggSeq seq) {
    BoilEgg* egg = addEgg(addRecord(EItem_Tamago_00, 0));
    egg->setPosition(x, y);
    egg->setSequence(seq);
    eggs.push_back(egg);
    return egg;
  }
  // One frame: the motion of every egg in list order, then the engine's tick.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The motion runs before the tick, so an action it starts gets its first tick in the same
      // frame.
      for (BoilEgg* egg : eggs) motion.updateEgg(egg, eggs);
      clock->stepFrames(1);
    }
  }

  std::vector<BoilEgg*> eggs;
  int turns = 0;
  std::vector<BoilEgg*> jumped;
  // The first callback fires when the sinking turn ends, the second when a jump has ended, with
  // the egg that jumped.
  BoilEggMotion motion{[this](BoilEgg*) { ++turns; }, [this](BoilEgg* egg) { jumped.push_back(egg); }};
};

TEST_F(BoilEggMotionTest, ANewEggFallsSplashesSinksWhileTurningAndThenBobs) {
  BoilEgg* egg = newEgg(124, 1920, EEggSeq_Spawn);
  frame();
  EXPECT_EQ(egg->getSequence(), EEggSeq_Fall);
  EXPECT_EQ(egg->getPosition(), engine::Vec2(124, 1116)) << "placed at the top and falling at 20 a frame";
  // From 1116, 16 steps of 20 lead to 796. The last of them began at 816, so the check against 800
  // did not yet start the sink.
  frame(16);
  EXPECT_FLOAT_EQ(egg->getPositionY(), 796);
  EXPECT_EQ(egg->getSequence(), EEggSeq_Fall) << "still above 800 when this frame began";
  EXPECT_EQ(effectPlays(kSplashSe), 0);
  // This frame begins at 796, below 800, and starts the sink. A further 20 down would give 776,
  // but the limit holds the egg at 760 while its speed stays at -20.
  frame();
  EXPECT_EQ(egg->getSequence(), EEggSeq_Sink);
  EXPECT_EQ(effectPlays(kSplashSe), 1);
  EXPECT_FLOAT_EQ(egg->getPositionY(), 760) << "held below 760 from the sink on";
  EXPECT_FLOAT_EQ(egg->getMoveVec().y, -20);
  frame();
  EXPECT_NEAR(egg->getMoveVec().y, -20 * 0.980665, 1e-4) << "then slower every frame";
  // The sink began one frame before the slowdown check, so 60 ticks have passed here. The first
  // tick starts the turn without advancing it, which is why the 1.0 s ends on the 61st.
  frame(58);
  EXPECT_EQ(egg->getSequence(), EEggSeq_Sink);
  EXPECT_EQ(turns, 0);
  frame();
  EXPECT_EQ(egg->getSequence(), EEggSeq_Bob) << "the turn of 1.0 s has ended";
  EXPECT_EQ(turns, 1);
  EXPECT_FLOAT_EQ(egg->getEggSprite()->getRotation(), -30);
  frame(30);
  EXPECT_EQ(egg->getChildrenCount(), 2u) << "the splash and its batch are gone";
}

TEST_F(BoilEggMotionTest, ABobbingEggFollowsItsBorderAtKnownValues) {
  BoilEgg* egg = newEgg(200, 600, EEggSeq_Bob);
  queueDraws({0.5f, 0.5f, 0.5f});  // border, x speed, y speed
  const float border = egg->getMoveBorder();
  motion.updateEgg(egg, eggs);
  // Inside its border: pulled in above the middle line, rising near the border.
  const float d = border - 200, vy = (1 - d / (border * 0.5f)) * 8.5f;
  EXPECT_FLOAT_EQ(egg->getMoveBorder(), border);
  EXPECT_FLOAT_EQ(egg->getMoveVec().x, -0.25f * 5.5f);
  EXPECT_FLOAT_EQ(egg->getMoveVec().y, vy);
  EXPECT_FLOAT_EQ(egg->getMoveRotate(), -0.375f);
  EXPECT_FLOAT_EQ(egg->getPositionX(), 200 - 1.375f);
  EXPECT_FLOAT_EQ(egg->getEggSprite()->getRotation(), -0.375f);
}

TEST_F(BoilEggMotionTest, EggsPushEachOtherApartButNotFromTheSamePointAndNeverFasterThanTheCap) {
  BoilEgg* a = newEgg(320, 500, EEggSeq_Fall);
  BoilEgg* b = newEgg(320, 500, EEggSeq_Fall);
  motion.updateEgg(a, eggs);
  EXPECT_EQ(a->getMoveVec(), engine::Vec2(0, 0)) << "two eggs on one point do not push";
  b->setPosition(320, 450);
  // Together with b at 450 these make five eggs just below a. Their pushes add up to more than the
  // cap, so the speed comes out at kMaxSpeed with the direction still upwards.
  for (float y : {470.0f, 471.0f, 472.0f, 473.0f}) newEgg(320, y, EEggSeq_Fall);
  a->setPosition(320, 500);
  motion.updateEgg(a, eggs);
  EXPECT_NEAR(a->getMoveVec().length(), BoilEggMotion::kMaxSpeed, 1e-3);
  EXPECT_GT(a->getMoveVec().y, 0) << "pushed up, away from the eggs below";
}

TEST_F(BoilEggMotionTest, BobbingEggsStayInThePotWithBoundedSpinAndAWanderingBorder) {
  const float slots[] = {124, 460, 236, 572, 348, 180, 404, 68, 516, 292};
  for (float x : slots) newEgg(x, 500, EEggSeq_Bob);
  // A fixed seed gives the same draws on each run. The unsigned product wraps by definition, and
  // 16 bits divided by 65536 stay in 0 up to just under 1.
  unsigned seed = 12345;
  std::vector<float> draws;
  // Ten eggs over 600 frames at three draws apiece use 18000, so 40000 do not run out.
  for (int i = 0; i < 40000; ++i) {
    seed = seed * 1103515245u + 12345u;
    draws.push_back(static_cast<float>((seed >> 8) & 0xffff) / 65536.0f);
  }
  queueDraws(draws);
  std::vector<float> borders;
  for (BoilEgg* egg : eggs) {
    EXPECT_GE(egg->getMoveBorder(), 280);
    EXPECT_LE(egg->getMoveBorder(), 360);
    borders.push_back(egg->getMoveBorder());
  }
  for (int f = 0; f < 600; ++f) {
    frame();
    for (size_t i = 0; i < eggs.size(); ++i) {
      const BoilEgg* egg = eggs[i];
      ASSERT_GE(egg->getPositionX(), 40);
      ASSERT_LE(egg->getPositionX(), 600);
      ASSERT_GE(egg->getPositionY(), 300);
      ASSERT_LE(egg->getPositionY(), 760);
      ASSERT_LE(std::fabs(egg->getMoveRotate()), 4);
      // The border may drift by at most 1 a frame from its last value, with a little room for
      // float rounding. It starts within 280 to 360 and may wander out to 240 or 400.
      ASSERT_LE(std::fabs(egg->getMoveBorder() - borders[i]), 1.0f + 1e-4f);
      ASSERT_GE(egg->getMoveBorder(), 240);
      ASSERT_LE(egg->getMoveBorder(), 400);
      borders[i] = egg->getMoveBorder();
    }
  }
  // Left of the middle the spin settles negative, right of it positive.
  for (BoilEgg* egg : eggs) removeEgg(egg);
  BoilEgg* left = newEgg(100, 500, EEggSeq_Bob);
  BoilEgg* right = newEgg(540, 500, EEggSeq_Bob);
  // The list still holds the ten removed eggs in front of the new pair, so it is replaced before
  // the motion walks it again.
  eggs = {left, right};
  motion.updateEgg(left, eggs);
  motion.updateEgg(right, eggs);
  EXPECT_LT(left->getMoveRotate(), 0);
  EXPECT_GT(right->getMoveRotate(), 0);
}

TEST_F(BoilEggMotionTest, AThrownAwayEggJumpsOutSidewaysOnceAndIsHandedBack) {
  BoilEgg* right = newEgg(400, 500, EEggSeq_JumpOut);
  BoilEgg* left = newEgg(200, 500, EEggSeq_JumpOut);
  frame();
  EXPECT_EQ(right->getSequence(), EEggSeq_Gone);
  EXPECT_EQ(effectPlays(kSplashSe), 2);
  // Taken after the first frame, yet the full 480 is still ahead: the tick that starts the jump
  // does not move the egg. Twelve more ticks make up the 0.2 s. At 400 the egg is right of the
  // middle and goes right, at 200 it goes left.
  const float rightX = right->getPositionX(), leftX = left->getPositionX();
  frame(11);
  EXPECT_TRUE(jumped.empty()) << "the jump lasts 0.2 s";
  frame();
  EXPECT_EQ(jumped, (std::vector<BoilEgg*>{right, left}));
  EXPECT_NEAR(right->getPositionX(), rightX + 480, 1e-3);
  EXPECT_NEAR(left->getPositionX(), leftX - 480, 1e-3);
  frame(10);
  EXPECT_EQ(jumped.size(), 2u) << "gone eggs take no more steps";
}

TEST_F(BoilEggMotionTest, AnEggThrownAwayWhileSinkingDoesNotGoBackToBobbing) {
  BoilEgg* egg = newEgg(124, 790, EEggSeq_Fall);
  frame();
  ASSERT_EQ(egg->getSequence(), EEggSeq_Sink);
  egg->setSequence(EEggSeq_JumpOut);
  // Long enough for the 1.0 s turn to have ended, so a turn still running would have set the egg
  // back to bobbing and raised turns.
  frame(70);
  EXPECT_EQ(egg->getSequence(), EEggSeq_Gone);
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(jumped, std::vector<BoilEgg*>{egg});
}

TEST_F(BoilEggMotionTest, AGalleryOfEggsInThePot) {
  scene->addChild(engine::LayerColor::create(engine::Color4B(70, 140, 200, 255)), -1);
  // Raw, soft, done, done special and over-boiled eggs of kind 0, and a rotten egg above them.
  const std::vector<std::pair<time64, int>> looks = {{0, 3}, {900, 3}, {960, 3}, {960, 12}, {1800, 3}};
  std::vector<BoilEgg*> shown;
  float x = 80;
  for (const auto& look : looks) {
    SaveDataBoilEgg* record = addRecord(EItem_Tamago_00, look.first);
    record->setMubbo(static_cast<EItemMubbo>(look.second));
    shown.push_back(addEgg(record));
    shown.back()->setPosition(x, 500);
    x += 120;
  }
  SaveDataBoilEgg* rotten = addRecord(EItem_Tamago_07, 0);
  rotten->setStatus(EEggState_RareKusa);
  // A rotten record carries an in-time of 0, the value an egg leaves there when it rots.
  rotten->setInTime(0);
  shown.push_back(addEgg(rotten));
  shown.back()->setPosition(320, 760);
  settle();
  for (BoilEgg* egg : shown) egg->actionTimeGauge(engine::FadeIn::create(0.15f));
  // One second is well past the 0.15 s fade, so the gauges are fully opaque in the picture.
  clock->stepFrames(60);
  EXPECT_EQ(shown[0]->getTimeGauge()->getOpacity(), 255);
  EXPECT_TRUE(screenshot("boil_eggs"));
}

}  // namespace
