/*
 * Checks how the speed salts shorten boiling, first as bare factors and then on a saved egg.
 */
#include <gtest/gtest.h>

#include "game/data/BoilEggSpeed.h"
#include "tests/master/SaveFixture.h"

TEST(BoilEggSpeed, FactorsAndScaledTimes) {
  EXPECT_EQ(BoilEggSpeed::getTimeFactor(false, false), 1.0f);
  EXPECT_EQ(BoilEggSpeed::getTimeFactor(true, false), 0.75f);
  EXPECT_EQ(BoilEggSpeed::getTimeFactor(false, true), 0.5f);
  // The stronger salt wins and the factors are not multiplied, which would give 0.75 * 0.5 =
  // 0.375.
  EXPECT_EQ(BoilEggSpeed::getTimeFactor(true, true), 0.5f);
  EXPECT_EQ(BoilEggSpeed::scaleJustTime(900, 0.75f), 675);
  EXPECT_EQ(BoilEggSpeed::scaleJustTime(301, 0.75f), 225);  // 225.75 truncated
  EXPECT_EQ(BoilEggSpeed::scaleJustTime(32400, 0.5f), 16200);
}

class BoilEggSpeedRecord : public SaveFixture {};

TEST_F(BoilEggSpeedRecord, ScaledJustTimeOfARecord) {
  SaveDataBoilEgg* egg = save()->addBoilEgg();
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(BoilEggSpeed::getScaledJustTime(*egg), 0);  // no kind yet
  egg->setKind(EItem_Tamago_03);
  EXPECT_EQ(BoilEggSpeed::getScaledJustTime(*egg), 10800);
  egg->setSaltEffect(EItemSioEffectEgg_Speed, true);
  // 10800 * 0.75 = 8100; with the stronger salt added it is 10800 * 0.5 = 5400, not half of 8100.
  EXPECT_EQ(BoilEggSpeed::getScaledJustTime(*egg), 8100);
  egg->setSaltEffect(EItemSioEffectEgg_Speed_L, true);
  EXPECT_EQ(BoilEggSpeed::getScaledJustTime(*egg), 5400);
}
