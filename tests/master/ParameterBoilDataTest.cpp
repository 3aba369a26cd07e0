/*
 * Checks the weights for characters dropping into a pot, looked up by pot, egg and place. Whole
 * rows are compared with the pot table's place counts and known sums, then single cells are read
 * in a new game, and last the held counts in the save are changed to see how they reshape the
 * weights. In that last test the holdings pile up, so each step depends on those before it.
 */
#include <gtest/gtest.h>

#include "game/data/ParameterBoilData.h"
#include "game/data/ParameterPotData.h"
#include "tests/master/SaveFixture.h"

namespace {

EItemPot pot(int i) {
  return static_cast<EItemPot>(i);
}
EItemTamago egg(int i) {
  return static_cast<EItemTamago>(i);
}

}  // namespace

class ParameterBoilDataDrop : public SaveFixture {
 protected:
  // Writes the count straight into the save; the next lookup sees it without a reload.
  void hold(int mubbo, int count) { save()->getMubbo()[mubbo]->setHoldrNum(count); }
};

TEST_F(ParameterBoilDataDrop, RowLengthsAndSumsMatchThePots) {
  struct Off {
    int pot;
    int egg;
    float sum;
  };
  // The rows that do not sum to 100; every other row does.
  const Off offRows[] = {{2, 0, 99},    {2, 1, 99}, {2, 2, 98}, {2, 3, 96},  {2, 4, 94},
                         {2, 5, 88},    {2, 6, 82}, {2, 7, 82}, {3, 6, 104}, {3, 7, 104},
                         {4, 0, 99.9f}, {5, 6, 82}, {5, 7, 82}};
  for (int p = 0; p < 10; ++p) {
    for (int e = 0; e < 8; ++e) {
      SCOPED_TRACE(testing::Message() << "pot " << p << " egg " << e);
      const int count = ParameterPotData::getPotMubboMaxNum(pot(p));
      // A mismatch ends the test here, since count bounds the place loop below.
      ASSERT_EQ(ParameterBoilData::getMubboDropRowSize(pot(p), egg(e)), count);
      float sum = 0;
      for (int place = 0; place < count; ++place) {
        const float w = ParameterBoilData::getMubboDropPer(pot(p), egg(e), place);
        EXPECT_GE(w, 0.0f);
        sum += w;
      }
      float expected = 100;
      for (const Off& o : offRows) {
        if (o.pot == p && o.egg == e) expected = o.sum;
      }
      // Weights such as 16.15 are not exact in a float, so the sum gets a 0.01 margin.
      EXPECT_NEAR(sum, expected, 0.01f);
      // place == count is the first index past the row and must give 0, not a weight from the next
      // row.
      EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(p), egg(e), count), 0.0f);
      EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(p), egg(e), -1), 0.0f);
    }
  }
}

TEST_F(ParameterBoilDataDrop, SpotWeightsOfANewGame) {
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 0), 24.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(3), egg(0), 4), 16.15f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(4), egg(1), 0), 31.95f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(5), egg(4), 1), 14.6f);
  // Pots 6-9 share one block, which differs from pot 0's in egg rows 1 and 4.
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(9), egg(1), 1), 21.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(1), 1), 22.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(6), egg(4), 0), 10.0f);
  for (int bad : {-1, 10}) {
    EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(bad), egg(0), 0), 0.0f);
    // The bad egg is -1 or 8, just outside the eight egg rows.
    EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(bad < 0 ? -1 : 8), 0), 0.0f);
    EXPECT_EQ(ParameterBoilData::getMubboDropRowSize(pot(bad), egg(0)), 0);
  }
}

TEST_F(ParameterBoilDataDrop, HeldCharactersShareTheirMeanWeight) {
  hold(0, 1);
  hold(3, 2);
  // Places 0 and 3 weigh 24 and 6 when not held; with both held, each gets (24 + 6) / 2 = 15. The
  // counts 1 and 2 do not shift the mean.
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 0), 15.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 3), 15.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 1), 23.0f);
  // A held special character keeps its own weight and stays out of the mean.
  hold(12, 1);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(5), 12), 9.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 0), 15.0f);
  // The hidden set's holdings play no part.
  save()->getMubboUra()[1]->setHoldrNum(5);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 1), 23.0f);
  // A corrupt negative count counts as not held.
  hold(3, -4);
  // With place 3 out, the mean covers place 0 alone, so it is back at 24.
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 0), 24.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPer(pot(0), egg(0), 3), 6.0f);

  const float row[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  // Place 2 is not held and keeps row[2] = 3. Place 14 would be one past the row's 14 entries and
  // gives 0.
  EXPECT_EQ(ParameterBoilData::getMubboDropPerChange(row, pot(0), 2), 3.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPerChange(nullptr, pot(0), 2), 0.0f);
  EXPECT_EQ(ParameterBoilData::getMubboDropPerChange(row, pot(0), 14), 0.0f);
}
