/*
 * Checks the rules of single save records by driving setters and reading the values and the
 * store's dirty state back. The records are mostly plain locals that were not added to the store,
 * yet their setters still mark it dirty, so one helper can test them all. That helper commits the
 * store first, runs one change, then reads the flag. The floor test uses the store's own first
 * floor, because its lists and its clock come from a started game.
 */
#include <climits>
#include <map>
#include <string>

#include "game/data/SaveDataBase.h"

#include "tests/data/DataFixture.h"

class SaveDataRecordsTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    store = committed();
  }
  // Runs change on a clean store and tells whether it marked the store dirty.
  template <typename F>
  bool dirties(F change) {
    // The commit clears the flag left by earlier setters, so the result depends on the change
    // alone. Without it a previous test line would make every later answer true.
    store->SaveDataDoIfFlag();
    change();
    return store->isDirty();
  }
  SaveData* store = nullptr;
};

TEST_F(SaveDataRecordsTest, BoilEggBoundsAndDirtyRule) {
  SaveDataBoilEgg egg;
  // A fresh egg holds 8, 9 and 112, each one past the last value its setter accepts, so an unset
  // field differs from any valid one. The loops below show that these same numbers are refused as
  // input.
  EXPECT_EQ(egg.getKind(), 8);
  EXPECT_EQ(egg.getStatus(), 9);
  EXPECT_EQ(egg.getMubbo(), 112);
  egg.setKind(EItemTamago(3));
  for (int bad : {-1, 8}) egg.setKind(EItemTamago(bad));
  EXPECT_EQ(egg.getKind(), 3);
  for (int bad : {-1, 9}) egg.setStatus(EEggState(bad));
  EXPECT_EQ(egg.getStatus(), 9);
  egg.setStatus(EEggState(8));
  EXPECT_EQ(egg.getStatus(), 8);
  for (int bad : {-1, 112}) egg.setMubbo(EItemMubbo(bad));
  EXPECT_EQ(egg.getMubbo(), 112);
  // The kind is 3 already, so the flag can only come from the call itself, not from a difference.
  EXPECT_TRUE(dirties([&] { egg.setKind(EItemTamago(3)); }));  // always
  EXPECT_TRUE(dirties([&] { egg.setSaltEffect(EItemSioEffectEgg_Rot_L, true); }));
  EXPECT_FALSE(dirties([&] { egg.setSaltEffect(EItemSioEffectEgg_Rot_L, true); }));  // on change
  EXPECT_FALSE(dirties([&] { egg.setSaltEffect(EItemSioEffectEgg(-1), true); }));
  EXPECT_FALSE(egg.getSaltEffect(EItemSioEffectEgg_Max));
  // 4102444800 is above the 32-bit range, so a time narrowed on the way in or out would come back
  // different.
  EXPECT_TRUE(dirties([&] { egg.setInTime(4102444800); }));
  EXPECT_EQ(egg.getInTime(), 4102444800);
}

TEST_F(SaveDataRecordsTest, BoilPotBoundsAndPower) {
  SaveDataBoilPot pot;
  EXPECT_EQ(pot.getPot(), 10);
  EXPECT_EQ(pot.getSkinKind(), 6);
  EXPECT_EQ(pot.getPowerEggNum(), 11);
  // The number of eggs allowed is 5 plus the power: power 5 gives 10, and the unset pot's 11
  // matches a power of 6, which the setter refuses.
  pot.setPower(ESaveDataPower(5));
  EXPECT_EQ(pot.getPowerEggNum(), 10);
  for (int bad : {-1, 6}) pot.setPower(ESaveDataPower(bad));
  EXPECT_EQ(pot.getPower(), 5);
  for (int bad : {-1, 10}) pot.setPot(EItemPot(bad));
  for (int bad : {-1, 6}) pot.setSkinKind(EItemSkin(bad));
  EXPECT_EQ(pot.getPot(), 10);
  EXPECT_EQ(pot.getSkinKind(), 6);
  EXPECT_FALSE(dirties([&] { pot.setSaltEffect(EItemSioEffectPot(5), true); }));
  EXPECT_FALSE(dirties([&] { pot.setInTimeSaltEffect(EItemSioEffectPot(-1), 5); }));
  EXPECT_EQ(pot.getInTimeSaltEffect(EItemSioEffectPot(5)), 0);
  EXPECT_TRUE(dirties([&] { pot.setSaltEffect(EItemSioEffectPot_Rot, false); }));  // always
}

TEST_F(SaveDataRecordsTest, ChickenAndLaidEgg) {
  SaveDataNiwatori chicken;
  // A new chicken already has age 0, so this is no change. Age 3 below leaves the store clean for
  // another reason: it is outside the range.
  EXPECT_FALSE(dirties([&] { chicken.setAge(ENiwatoriAge(0)); }));  // on change
  EXPECT_TRUE(dirties([&] { chicken.setAge(ENiwatoriAge_60); }));
  EXPECT_FALSE(dirties([&] { chicken.setAge(ENiwatoriAge(3)); }));
  EXPECT_FALSE(dirties([&] { chicken.setType(ENiwatoriType(-1)); }));
  EXPECT_FALSE(dirties([&] { chicken.setAgeThreshold(ENiwatoriAge(3), 5); }));
  EXPECT_EQ(chicken.getAgeThreshold(ENiwatoriAge(3)), 0);
  EXPECT_TRUE(dirties([&] { chicken.setAgeThreshold(ENiwatoriAge_40, 4102444800); }));
  EXPECT_FALSE(dirties([&] { chicken.setAgeThreshold(ENiwatoriAge_40, 4102444800); }));

  SaveDataNiwatoriEgg egg;
  EXPECT_EQ(egg.getTamago(), 8);
  EXPECT_TRUE(dirties([&] { egg.setAngle(0.0f); }));  // always, even unchanged
  EXPECT_FALSE(dirties([&] { egg.setTamago(EItemTamago(9)); }));
}

TEST_F(SaveDataRecordsTest, MubboCountAndFlags) {
  SaveDataMubbo mubbo;
  // 998 + 5 would be 1003, and the add stops at 999. The plain setter has no such cap and stores
  // 5000 as given.
  mubbo.setHoldrNum(998);
  mubbo.addHoldrNum(5);
  EXPECT_EQ(mubbo.getHoldrNum(), 999);
  mubbo.setHoldrNum(5000);
  EXPECT_EQ(mubbo.getHoldrNum(), 5000);
  // One below INT_MIN does not fit an int, so the sum is brought back to INT_MIN instead of
  // wrapping to a large positive count.
  mubbo.setHoldrNum(INT_MIN);
  mubbo.addHoldrNum(-1);  // computed in 64 bits
  EXPECT_EQ(mubbo.getHoldrNum(), INT_MIN);
  EXPECT_FALSE(dirties([&] { mubbo.setFlg(ESaveDataMubbo(4), true); }));
  EXPECT_FALSE(mubbo.getFlg(ESaveDataMubbo(-1)));
  EXPECT_TRUE(dirties([&] { mubbo.setFlg(ESaveDataMubbo_Book, false); }));
}

TEST_F(SaveDataRecordsTest, QuestAndTheaterFlags) {
  SaveDataQuest quest;
  EXPECT_FALSE(dirties([&] { quest.setQuestServer(EQuest_Max, true); }));
  EXPECT_FALSE(dirties([&] { quest.setQuest(EQuest(-1), true); }));
  EXPECT_FALSE(quest.getQuest(EQuest_Max));
  // The quest flags follow different rules: the server flag reacts to a difference, while the
  // appear flag marks dirty even when false is written over false.
  EXPECT_TRUE(dirties([&] { quest.setQuestServer(EQuest_Chat, true); }));
  EXPECT_FALSE(dirties([&] { quest.setQuestServer(EQuest_Chat, true); }));  // on change
  EXPECT_TRUE(dirties([&] { quest.setQuestAppear(EQuest_Chat, false); }));  // always
  EXPECT_FALSE(dirties([&] { quest.setReview(false); }));
  EXPECT_TRUE(dirties([&] { quest.setSns(true); }));

  SaveDataTheater theater;
  EXPECT_FALSE(dirties([&] { theater.setTheater(ETheater_Max, true); }));
  EXPECT_FALSE(theater.getTheaterAppear(ETheater(-1)));
  EXPECT_TRUE(dirties([&] { theater.setTheaterUpdate(ETheater_09, false); }));
}

TEST_F(SaveDataRecordsTest, FloorListsAndInit) {
  SaveDataYokeijo* floor = store->getYokeijo()[0].get();
  // The started floor has one chicken, so four more fill it to five and the next add returns null.
  for (int i = 0; i < 4; ++i) ASSERT_NE(floor->addNiwatori(), nullptr);
  EXPECT_EQ(floor->addNiwatori(), nullptr);
  while (floor->getNiwatoriEgg().size() < 15) ASSERT_NE(floor->addNiwatoriEgg(), nullptr);
  EXPECT_EQ(floor->addNiwatoriEgg(), nullptr);
  SaveDataNiwatori* second = floor->getNiwatori()[1].get();
  // Deletion matches by address and closes the gap, so the former second chicken moves to index 0
  // while its own address stays the same.
  floor->delNiwatori(floor->getNiwatori()[0].get());
  EXPECT_EQ(floor->getNiwatori()[0].get(), second);
  SaveDataNiwatori stranger;
  EXPECT_FALSE(dirties([&] { floor->delNiwatori(&stranger); }));
  floor->getFuture().push_back({1, 2, 3});

  // The fixture's clock moves forward so that the feed times show whether init reads the time anew
  // or keeps the old one.
  now = kNow + 50;
  floor->init();
  EXPECT_EQ(floor->getFood(), 1);
  EXPECT_EQ(floor->getFoodTime(), kNow + 50);
  // The end is derived from the start plus the duration of feed 1, which is 28800.
  EXPECT_EQ(floor->getFoodEndTime(), kNow + 50 + 28800);
  ASSERT_EQ(floor->getNiwatori().size(), 1u);
  EXPECT_EQ(floor->getNiwatori()[0]->getType(), 0);
  EXPECT_TRUE(floor->getNiwatoriEgg().empty());
  EXPECT_EQ(floor->getFuture().size(), 1u);  // the schedule stays
  for (int bad : {-1, 7}) floor->setFood(EYokeijoFood(bad));
  EXPECT_EQ(floor->getFood(), 1);
}

TEST(SaveDataBaseTest, MissingKeysGiveNeutralValues) {
  // The lookup is tried with several value types; an absent key yields that type's neutral value,
  // so callers need no separate existence check.
  EXPECT_EQ(SaveDataBase::getValue(std::map<std::string, int>{{"a", 4}}, "a"), 4);
  EXPECT_EQ(SaveDataBase::getValue(std::map<std::string, int>{}, "a"), 0);
  EXPECT_EQ(SaveDataBase::getValue(std::map<std::string, time64>{{"t", 4102444800}}, "t"), 4102444800);
  EXPECT_FALSE(SaveDataBase::getValue(std::map<std::string, bool>{}, "b"));
  EXPECT_EQ(SaveDataBase::getValue(std::map<std::string, std::string>{}, "s"), "");
}
