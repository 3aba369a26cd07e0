/*
 * Runs the feed gauge, the harvest counter and the top strip on a live scene and reads their state
 * after an update. Time for the gauge moves when a test changes `now`, and the strip shows it on
 * the following step. The counter is driven through the save: a test sets the harvest number,
 * steps once so the slots get new targets, then waits for the digits to flip. Gauge tests share
 * `finished`, which the finish callable raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/node/Sprite.h"
#include "game/farm/FoodGauge.h"
#include "game/farm/YokeijoBottom.h"
#include "game/farm/YokeijoBottomCunt.h"
#include "game/farm/YokeijoTop.h"
#include "game/ui/IFArmatureDataManager.h"
#include "tests/farm_ui/FarmUiFixture.h"

namespace {

class FarmStripsTest : public FarmUiFixture {
 protected:
  // Returns before any frame has run, so a test can still see the gauge as it was before its first
  // update.
  FoodGauge* gauge(time64 start, time64 measure) {
    FoodGauge* g = FoodGauge::create(start, measure);
    g->setFinishCallback([this] { ++finished; });
    g->setPosition(200, 600);
    scene->addChild(g);
    return g;
  }
  // The armature file is registered before the strip is created, and one frame runs so callers get
  // an updated strip.
  YokeijoBottom* bottom() {
    IFArmatureDataManager::getInstance()->addArmatureFileInfo("", "",
                                                              "Scene/Yokeijo/ykj_queen/ykj_queen.ExportJson");
    YokeijoBottom* b = YokeijoBottom::create();
    scene->addChild(b);
    step();
    return b;
  }
  // Joins the digits now showing, highest place first; in the middle of a flip these are not yet
  // the targets.
  static std::string shown(const YokeijoBottom* b) {
    std::string digits;
    for (const YokeijoBottomCunt* slot : b->getSlots()) digits += std::to_string(slot->getDigit());
    return digits;
  }
  int finished = 0;
};

TEST_F(FarmStripsTest, TheGaugeShrinksFinishesOnceAndBlinksUntilRestarted) {
  FoodGauge* g = gauge(now, 100);
  step();
  EXPECT_FLOAT_EQ(g->getBar()->getScaleX(), 1.0f);
  // 25 of 100 seconds are gone, so 75 / 100 of the bar is left.
  now += 25;
  step();
  EXPECT_FLOAT_EQ(g->getBar()->getScaleX(), 0.75f);
  EXPECT_EQ(g->getBlink(0)->getOpacity(), 0);
  // Exactly 100 seconds have passed: reaching the measure already counts as out of food.
  now += 75;
  step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(g->getBar()->isVisible());
  EXPECT_TRUE(g->isFoodOut());
  // A blink passes through dim frames, so the brightest value over 48 frames is what counts.
  int brightest[2] = {0, 0};
  for (int frame = 0; frame < 48; ++frame) {
    step();
    for (int i = 0; i < 2; ++i) brightest[i] = std::max<int>(brightest[i], g->getBlink(i)->getOpacity());
  }
  EXPECT_GT(brightest[0], 200);
  EXPECT_GT(brightest[1], 200);
  EXPECT_EQ(finished, 1) << "the finish callable runs once";

  g->setStartTime(now);
  step();
  EXPECT_TRUE(g->getBar()->isVisible());
  EXPECT_FLOAT_EQ(g->getBar()->getScaleX(), 1.0f);
  EXPECT_EQ(g->getBlink(0)->getOpacity(), 0);
  EXPECT_EQ(g->getBlink(1)->getOpacity(), 0);
}

TEST_F(FarmStripsTest, AGaugeWithoutFeedLeftFinishesOnItsFirstFrame) {
  struct Case {
    time64 start, measure;
  };
  // The feed ran out 400 seconds ago, lasts no time at all, or has start time 0, as on a floor
  // that was never fed.
  for (const Case& c : {Case{now - 500, 100}, Case{now, 0}, Case{0, 14400}}) {
    finished = 0;
    FoodGauge* g = gauge(c.start, c.measure);
    EXPECT_EQ(finished, 0);
    step();
    EXPECT_EQ(finished, 1) << c.start << " " << c.measure;
    EXPECT_FALSE(g->getBar()->isVisible());
    g->removeFromParentAndCleanup(true);
  }
}

TEST_F(FarmStripsTest, TheCounterAddsASlotForANewDigitThatFlipsFromZero) {
  save()->setHarvestNumber(99);
  YokeijoBottom* b = bottom();
  screenshot("farm_bottom_strip");
  ASSERT_EQ(b->getSlots().size(), 2u);
  EXPECT_EQ(shown(b), "99");
  ASSERT_NE(b->getQueen(), nullptr);
  EXPECT_EQ(b->getQueen()->getAnimation()->getCurrentMovementID(), "sleep_00");

  // 99 becomes 100: the old slots go from 9 to 1 and from 9 to 0, at most two flips of 0.2 s,
  // which the 0.4 s below covers.
  save()->addHarvestNumber(1);
  step();
  ASSERT_EQ(b->getSlots().size(), 3u);
  EXPECT_EQ(b->getSlots()[0]->getTarget(), 1);
  EXPECT_EQ(b->getSlots()[1]->getTarget(), 0);
  EXPECT_EQ(b->getSlots()[2]->getDigit(), 0);
  EXPECT_FALSE(b->getSlots()[2]->isFlipping()) << "already at its digit";
  stepSeconds(0.4f);
  EXPECT_EQ(shown(b), "100");

  save()->setHarvestNumber(7);
  step();
  EXPECT_EQ(b->getSlots().size(), 1u) << "a shorter total drops the slots it no longer has";
  // From 1 to 7 takes six flips and from 0 seven, so 1.4 s is enough for either.
  stepSeconds(1.4f);
  EXPECT_EQ(shown(b), "7");
}

TEST_F(FarmStripsTest, ADigitCountsForwardThroughNineAndZeroOneStepPerFifthOfASecond) {
  save()->setHarvestNumber(8);
  YokeijoBottom* b = bottom();
  save()->setHarvestNumber(1);
  std::vector<int> seen = {b->getSlots()[0]->getDigit()};
  int frames = 0;
  // The frame limit ends the loop if the digit never arrives.
  while (b->getSlots()[0]->getDigit() != 1 && frames < 120) {
    step();
    ++frames;
    if (b->getSlots()[0]->getDigit() != seen.back()) seen.push_back(b->getSlots()[0]->getDigit());
  }
  EXPECT_EQ(seen, (std::vector<int>{8, 9, 0, 1}));
  EXPECT_GE(frames, 30) << "three steps of 0.2 s";
  EXPECT_LE(frames, 45);
  // Longer than one flip, so a digit that overran its target would show.
  stepSeconds(0.3f);
  EXPECT_EQ(shown(b), "1") << "it stops at its target";
}

TEST_F(FarmStripsTest, TheTopStripShowsTheNextFloorsPriceAndAsksForIt) {
  // The argument is the number of floors already owned: 0 means free, -1 that there is no price.
  EXPECT_EQ(YokeijoTop::getFloorPrice(1), 0);
  EXPECT_EQ(YokeijoTop::getFloorPrice(2), 50);
  EXPECT_EQ(YokeijoTop::getFloorPrice(9), 600);
  EXPECT_EQ(YokeijoTop::getFloorPrice(10), -1);
  EXPECT_EQ(YokeijoTop::getFloorPrice(-1), -1);

  int asked = 0;
  struct Case {
    int floors;
    const char* price;
  };
  // Floor counts must rise from case to case, since the loop below can add floors but not remove
  // them.
  for (const Case& c : {Case{1, "無料"}, Case{2, "50"}, Case{6, "300"}}) {
    while (static_cast<int>(save()->getYokeijo().size()) < c.floors) save()->addYoKeijo()->init();
    YokeijoTop* top = YokeijoTop::create([&asked] { ++asked; });
    top->setPosition(0, 400);
    scene->addChild(top);
    step();
    EXPECT_EQ(textOf("price", top), c.price);
    if (c.floors == 1) screenshot("farm_top_strip");
    top->removeFromParentAndCleanup(true);
  }
  YokeijoTop* top = YokeijoTop::create([&asked] { ++asked; });
  scene->addChild(top);
  step();
  ASSERT_TRUE(tap("menu/add_floor", top));
  EXPECT_EQ(asked, 1);
}

}  // namespace
