/*
 * Checks that collecting an egg takes it off its floor and adds it to the stock of its kind, or
 * pays coins when that stock is at kStockMax. Both ways raise the harvest count, but collect
 * returns true only when it pays. A null egg or one from another floor also gives false, so false
 * alone does not tell a stocked egg from a refused one.
 */
#include <gtest/gtest.h>

#include "game/rules/YokeijoHarvest.h"
#include "tests/farm/FarmFixture.h"

class Harvest : public FarmFixture {};

TEST_F(Harvest, AFullStockPaysCoinsByKind) {
  const int coins[] = {5, 10, 15, 20, 25, 30, 300, 300};
  for (int kind = 0; kind < EItem_Tamago_Max; ++kind) {
    SCOPED_TRACE(kind);
    const EItemTamago k = static_cast<EItemTamago>(kind);
    save()->setEggNum(k, SaveData::kStockMax);
    // Coins and harvests add up over the loop, so each kind is compared with the values read just
    // before its egg.
    const int before = save()->getCoin();
    const int harvests = save()->getHarvestNumber();
    SaveDataNiwatoriEgg* egg = floor().addNiwatoriEgg();
    egg->setTamago(k);
    EXPECT_TRUE(YokeijoHarvest::collect(floor(), egg));
    EXPECT_EQ(save()->getCoin(), before + coins[kind]);
    EXPECT_EQ(save()->getEggNum(k), SaveData::kStockMax);
    EXPECT_EQ(save()->getHarvestNumber(), harvests + 1);
    EXPECT_TRUE(floor().getNiwatoriEgg().empty());
  }
}

TEST_F(Harvest, AnEggGoesIntoTheStockUntilItIsFull) {
  save()->setEggNum(EItem_Tamago_03, SaveData::kStockMax - 1);
  const int before = save()->getCoin();
  const int plain = save()->getEggNum(EItem_Tamago_00);
  layEggs(2);
  // Collecting the second egg shows that the one passed in is removed, not simply the first on the
  // floor.
  floor().getNiwatoriEgg()[1]->setTamago(EItem_Tamago_03);
  EXPECT_FALSE(YokeijoHarvest::collect(floor(), floor().getNiwatoriEgg()[1].get()));
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_03), SaveData::kStockMax);
  EXPECT_EQ(save()->getCoin(), before);
  EXPECT_EQ(save()->getHarvestNumber(), 1);
  ASSERT_EQ(floor().getNiwatoriEgg().size(), 1u);
  EXPECT_EQ(floor().getNiwatoriEgg()[0]->getTamago(), 0);

  // An egg of another floor, or one already collected, changes nothing.
  SaveDataYokeijo* second = save()->addYoKeijo();
  SaveDataNiwatoriEgg* elsewhere = second->addNiwatoriEgg();
  elsewhere->setTamago(EItem_Tamago_00);
  EXPECT_FALSE(YokeijoHarvest::collect(floor(), elsewhere));
  EXPECT_FALSE(YokeijoHarvest::collect(floor(), nullptr));
  EXPECT_EQ(save()->getHarvestNumber(), 1);
  EXPECT_EQ(second->getNiwatoriEgg().size(), 1u);
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_00), plain);
}
