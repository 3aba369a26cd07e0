/*
 * Checks the rules that carry a chicken through stages 0, 1 and 2. Hatching stores a start time
 * for each stage, ageAt reads the stage at a given moment from those times, and advance moves the
 * stored stage on. Queued arc4random values make the random part of the stage lengths exact.
 */
#include <gtest/gtest.h>

#include "game/rules/NiwatoriAge.h"
#include "tests/farm/FarmFixture.h"

class NiwatoriAgeTest : public FarmFixture {};

TEST_F(NiwatoriAgeTest, HatchDrawsTheStageTimesFromTheBreed) {
  arc = {100, 200};
  SaveDataNiwatori* c = floor().addNiwatori();
  // Starts at the last stage, so the check for stage 0 below proves that hatch resets it.
  c->setAge(ENiwatoriAge_60);
  NiwatoriAge::hatch(*c, 0, now);
  EXPECT_EQ(c->getType(), 0);
  EXPECT_EQ(c->getAge(), ENiwatoriAge_20);
  EXPECT_EQ(c->getAgeThreshold(ENiwatoriAge_20), now);
  EXPECT_EQ(c->getAgeThreshold(ENiwatoriAge_40), now + 172800 + 100);
  EXPECT_EQ(c->getAgeThreshold(ENiwatoriAge_60), now + 172800 + 100 + 172800 + 200);

  // The golden breed takes 6 to 9 days per stage.
  arc = {259199, 259200};
  // A draw of 259200 adds 0 s while 259199 counts in full, so the extra time stays below three
  // days.
  NiwatoriAge::hatch(*c, 3, now);
  EXPECT_EQ(c->getType(), 3);
  EXPECT_EQ(c->getAgeThreshold(ENiwatoriAge_40), now + 518400 + 259199);
  EXPECT_EQ(c->getAgeThreshold(ENiwatoriAge_60), now + 518400 + 259199 + 518400);
}

TEST_F(NiwatoriAgeTest, StageAtATime) {
  const SaveDataNiwatori& c = *chicken(0, 100, 200);
  const struct {
    time64 offset;
    int age;
  } cases[] = {{-5000, 0}, {99, 0}, {100, 1}, {199, 1}, {200, 2}, {10 * 86400, 2}};
  // The start second belongs to the new stage: offset 99 gives 0 and 100 gives 1.
  for (const auto& k : cases) EXPECT_EQ(NiwatoriAge::ageAt(c, now + k.offset), k.age) << k.offset;
}

TEST_F(NiwatoriAgeTest, AdvanceMovesOneStagePerCall) {
  // Both stage times passed while the game was closed: stage 1 now, stage 2 on the next call.
  SaveDataNiwatori& c = *chicken(0, -2 * 86400, -86400);
  EXPECT_TRUE(NiwatoriAge::advance(c, now));
  EXPECT_EQ(c.getAge(), 1);
  EXPECT_TRUE(NiwatoriAge::advance(c, now));
  EXPECT_EQ(c.getAge(), 2);
  EXPECT_FALSE(NiwatoriAge::advance(c, now));
  EXPECT_EQ(c.getAge(), 2);

  // A stage begins only once its time is earlier than now.
  SaveDataNiwatori& young = *chicken(0, 0, 100);
  // Stricter than ageAt: with stage 1 starting at now, ageAt would already give 1, but advance
  // waits for now + 1.
  EXPECT_FALSE(NiwatoriAge::advance(young, now));
  EXPECT_EQ(young.getAge(), 0);
  EXPECT_TRUE(NiwatoriAge::advance(young, now + 1));
  EXPECT_FALSE(NiwatoriAge::advance(young, now + 100));
  EXPECT_TRUE(NiwatoriAge::advance(young, now + 101));
}

TEST_F(NiwatoriAgeTest, OnlyOlderChickensStartAsleep) {
  EXPECT_FLOAT_EQ(NiwatoriAge::startAsleepChance(0), 0.0f);
  EXPECT_FLOAT_EQ(NiwatoriAge::startAsleepChance(1), 0.4f);
  EXPECT_FLOAT_EQ(NiwatoriAge::startAsleepChance(2), 0.8f);
  EXPECT_FLOAT_EQ(NiwatoriAge::startAsleepChance(3), 0.0f);
  EXPECT_FLOAT_EQ(NiwatoriAge::startAsleepChance(-1), 0.0f);
}
