/*
 * Checks how the pots divide the character rows and where each character is drawn, then the
 * boiling times of the eggs. A pot owns a run of rows given by a start index and a count, while
 * positions, rotations and drawing orders are looked up by row. Pots 0 to 5 fill rows 0 to 83, and
 * rows 84 to 111 hold no position or order.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/data/ParameterBoilData.h"
#include "game/data/ParameterPotData.h"

namespace {

EItemPot pot(int i) {
  return static_cast<EItemPot>(i);
}
EItemMubbo m(int i) {
  return static_cast<EItemMubbo>(i);
}

}  // namespace

TEST(ParameterPotData, PotsCoverTheCharacterRowsOnce) {
  EXPECT_EQ(ParameterPotData::getStartMubboIndex(pot(0)), 0);
  EXPECT_EQ(ParameterPotData::getStartMubboIndex(pot(3)), 40);
  EXPECT_EQ(ParameterPotData::getStartMubboIndex(pot(5)), 72);
  EXPECT_EQ(ParameterPotData::getStartMubboIndex(pot(6)), 84);
  int next = 0;
  // next carries the expected start from pot to pot, so a gap or an overlap fails at once. Pot 3
  // starts at 40 and has 18 rows, so pot 4 must start at 58.
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(ParameterPotData::getStartMubboIndex(pot(p)), next);
    const int count = ParameterPotData::getPotMubboMaxNum(pot(p));
    EXPECT_LT(ParameterPotData::getNextPotNum(pot(p)), count);
    // Each pot's places have distinct drawing orders, which a shifted copy would break.
    std::set<float> orders;
    for (int c = next; c < next + count; ++c) orders.insert(ParameterPotData::getPotMubboZorder(m(c)));
    EXPECT_EQ(static_cast<int>(orders.size()), count);
    // Zero is what a row without data gives, so it must not appear as a real drawing order.
    EXPECT_EQ(orders.count(0.0f), 0u);
    next += count;
  }
  EXPECT_EQ(next, 84);
  for (int p = 6; p < 10; ++p) {
    // These pots still report 14 places, though the rows from 84 on are empty.
    EXPECT_EQ(ParameterPotData::getPotMubboMaxNum(pot(p)), 14);
    EXPECT_EQ(ParameterPotData::getNextPotNum(pot(p)), 12);
    EXPECT_EQ(ParameterPotData::getPotAPosition(pot(p)), engine::Vec2(320, 505));
  }
  for (int c = 84; c < 112; ++c) {
    EXPECT_EQ(ParameterPotData::getPotMubboPos(m(c)), engine::Vec2()) << c;
    EXPECT_EQ(ParameterPotData::getPotMubboZorder(m(c)), 0.0f) << c;
  }
}

TEST(ParameterPotData, SpotValues) {
  EXPECT_EQ(ParameterPotData::getPotMubboMaxNum(pot(3)), 18);
  EXPECT_EQ(ParameterPotData::getNextPotNum(pot(3)), 15);
  EXPECT_EQ(ParameterPotData::getPotAPosition(pot(2)), engine::Vec2(320, 560));
  EXPECT_EQ(ParameterPotData::getPotBPosition(pot(2)), engine::Vec2(0, 0));
  EXPECT_EQ(ParameterPotData::getPotBPosition(pot(5)), engine::Vec2(320, 381));
  // Pots 0, 1 and 4 share one picture layout.
  for (int place = 0; place < 14; ++place) {
    // Pot 1 starts at row 14 and pot 4 at row 58, so adding these to the place compares the same
    // spot in each pot.
    EXPECT_EQ(ParameterPotData::getPotMubboPos(m(place)), ParameterPotData::getPotMubboPos(m(14 + place)));
    EXPECT_EQ(ParameterPotData::getPotMubboPos(m(place)), ParameterPotData::getPotMubboPos(m(58 + place)));
  }
  EXPECT_EQ(ParameterPotData::getPotMubboPos(m(0)), engine::Vec2(208, 606.5f));
  EXPECT_EQ(ParameterPotData::getPotMubboPos(m(40)), engine::Vec2(242, 353));
  EXPECT_EQ(ParameterPotData::getPotMubboRotate(m(40)), 11.0f);
  EXPECT_EQ(ParameterPotData::getPotMubboRotate(m(52)), -13.0f);
  EXPECT_EQ(ParameterPotData::getPotMubboRotate(m(0)), 0.0f);
  // Rows 83 and 39 are the last places of pots 5 and 2, where a table shifted by a row would show.
  EXPECT_EQ(ParameterPotData::getPotMubboZorder(m(83)), 13.0f);
  EXPECT_EQ(ParameterPotData::getPotMubboPos(m(39)), engine::Vec2(423, 518));

  for (int bad : {-1, 10, 1000}) {
    EXPECT_EQ(ParameterPotData::getPotMubboMaxNum(pot(bad)), 0) << bad;
    // A bad pot gets the same start as pot 0, so its count of 0 is what keeps a loop over its
    // places empty.
    EXPECT_EQ(ParameterPotData::getStartMubboIndex(pot(bad)), 0) << bad;
    EXPECT_EQ(ParameterPotData::getPotAPosition(pot(bad)), engine::Vec2()) << bad;
  }
  for (int bad : {-1, 112}) {
    EXPECT_EQ(ParameterPotData::getPotMubboPos(m(bad)), engine::Vec2()) << bad;
    EXPECT_EQ(ParameterPotData::getPotMubboRotate(m(bad)), 0.0f) << bad;
  }
}

TEST(ParameterBoilData, EggTimes) {
  struct Case {
    int egg;
    int just;
    int over;
    float bad;
  };
  // Times are in seconds: egg 0, named for 15 minutes, has 900. Eggs 8 and -1 miss the table and
  // get zeros.
  const Case cases[] = {{0, 900, 1800, 1.2345679e-06f},
                        {2, 3600, 7200, 9.259259e-07f},
                        {5, 32400, 48600, 1.286008e-07f},
                        {7, 300, 600, 5.5555556e-06f},
                        {8, 0, 0, 0.0f},
                        {-1, 0, 0, 0.0f}};
  for (const Case& c : cases) {
    const auto egg = static_cast<EItemTamago>(c.egg);
    EXPECT_EQ(ParameterBoilData::getJustTime(egg), c.just) << c.egg;
    EXPECT_EQ(ParameterBoilData::getOverTime(egg), c.over) << c.egg;
    EXPECT_FLOAT_EQ(ParameterBoilData::getBadPer(egg), c.bad) << c.egg;
  }
  // 1 / 810000 is the 1.2345679e-06 of the first case. This check needs an exact match, where
  // EXPECT_FLOAT_EQ accepts a few units in the last place.
  EXPECT_EQ(ParameterBoilData::getBadPer(EItem_Tamago_00), 1.0f / 810000.0f);
  for (int e = 0; e < 8; ++e) {
    const auto egg = static_cast<EItemTamago>(e);
    EXPECT_LT(ParameterBoilData::getJustTime(egg), ParameterBoilData::getOverTime(egg)) << e;
  }
}
