/*
 * Checks how a random draw, the egg kind, the gold multiplier and the held characters decide what
 * hatches. Fixed draws go in through setDraw and BoilEggHatch turns them into character numbers,
 * so a test can name the exact result. The last test runs the same choice through a live egg and
 * its save record.
 */
#include "game/boil/BoilEggHatch.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/boil/BoilEgg.h"
#include "game/data/SaveData.h"
#include "tests/boil/BoilFixture.h"

namespace {

// Pot 0 holds characters 0-13; 12 and 13 are special. Kind 0's weights add up to 100, the specials' to 2.
class BoilEggHatchTest : public BoilFixture {
 protected:
  // Sets the draw right before each decision and collects the results in a set, so repeats vanish
  // and a single draw gives a set of one.
  std::set<int> drawsOver(EItemTamago kind, float gold, const std::vector<float>& draws) {
    std::set<int> seen;
    for (float r : draws) {
      setDraw(r);
      seen.insert(BoilEggHatch::decide(kind, gold, false));
    }
    return seen;
  }
  const std::vector<float> kSpread = {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 0.97f, 0.999f};
};

TEST_F(BoilEggHatchTest, DrawsWalkThePotsWeightsInIndexOrder) {
  EXPECT_EQ(drawsOver(EItem_Tamago_00, 1, {0.0f}), std::set<int>{0});
  // Character 0 covers the first 24 of 100: 0.239 lands at 23.9 and stays in it, 0.241 at 24.1
  // falls to character 1.
  EXPECT_EQ(drawsOver(EItem_Tamago_00, 1, {0.239f}), std::set<int>{0});
  EXPECT_EQ(drawsOver(EItem_Tamago_00, 1, {0.241f}), std::set<int>{1});
  EXPECT_EQ(drawsOver(EItem_Tamago_00, 1, {0.999f}), std::set<int>{13});
  EXPECT_EQ(drawsOver(EItem_Tamago_00, 1, {0.9f}), std::set<int>{7}) << "plain without gold";
  // Plain weights fill 98 and the specials 2 x 10 = 20, so 0.9 x 118 = 106.2 lies past 98.
  EXPECT_TRUE(BoilEggHatch::isSpecial(*drawsOver(EItem_Tamago_00, BoilEgg::kGoldL, {0.9f}).begin()))
      << "the large gold salt makes specials ten times as likely: 20 of 118";
  EXPECT_EQ(drawsOver(EItem_Tamago_06, 1, kSpread), (std::set<int>{12, 13}))
      << "kind 6 hatches specials only";
}

TEST_F(BoilEggHatchTest, KindSevenHatchesWhatIsNotHeldOrAnyOnceAllAreHeld) {
  // The list names the characters left out, so 5 is the one not held.
  holdPot(EItem_Pot_00, {5});
  EXPECT_EQ(drawsOver(EItem_Tamago_07, 1, kSpread), std::set<int>{5});
  holdPot(EItem_Pot_00);
  EXPECT_GT(drawsOver(EItem_Tamago_07, 1, kSpread).size(), 4u) << "every character held: all take part";
  EXPECT_EQ(drawsOver(EItem_Tamago_07, 1, {0.0f}), std::set<int>{0});
}

TEST_F(BoilEggHatchTest, ARedecisionPicksAnotherHeldPlainCharacterOrThePotsFirst) {
  holdPot(EItem_Pot_00, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11});  // held: 3 and the specials
  EXPECT_EQ(BoilEggHatch::redecide(EItem_Tamago_00, 3, 1, false), 0);
  SaveData::getInstance()->getMubbo()[9]->setHoldrNum(1);
  EXPECT_EQ(BoilEggHatch::redecide(EItem_Tamago_00, 3, 1, false), 9);
  EXPECT_EQ(BoilEggHatch::redecide(EItem_Tamago_00, 3, 1, true), 0) << "a rotten egg looks at the hidden set";
}

TEST_F(BoilEggHatchTest, ARawEggDrawsAgainEveryFrameSoAGoldSaltCountsForTheFinalCharacter) {
  setDraw(0.9f);
  SaveDataBoilEgg* record = addRecord(EItem_Tamago_00, 0);
  BoilEgg* egg = addEgg(record);
  settle();
  EXPECT_FALSE(BoilEggHatch::isSpecial(record->getMubbo()));
  egg->addEggSalt(EItemSioEffectEgg_Gold_L);
  clock->stepFrames(1);
  EXPECT_TRUE(BoilEggHatch::isSpecial(record->getMubbo()));
}

}  // namespace
