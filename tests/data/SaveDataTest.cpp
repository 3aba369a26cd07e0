/*
 * Checks the store as a whole through tables of lambdas, so that one loop applies the same rule to
 * many accessors. A row describes how its accessor should behave, and the loops commit with
 * SaveDataDoIfFlag before each step whose dirty state matters. Separate tests cover the values of
 * a new game, what a reset leaves alone, list capacities and the key texts used in the save. Rows
 * share one store, so a row has to set its own starting value and must not rely on a fresh one.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "tests/data/DataFixture.h"

namespace {

// One counter of the store: its accessors, its add cap (INT_MAX when uncapped), whether set clamps to the
// cap, and whether set marks dirty on every call or only on change.
struct Counter {
  const char* name;
  std::function<int(SaveData*)> get;
  std::function<void(SaveData*, int)> set;
  std::function<void(SaveData*, int)> add;
  std::function<void(SaveData*, int)> del;  // null when the counter has no del
  // Upper limit for add. Whether set obeys it too is told by the next field, since most counters
  // here store a larger set value unchanged.
  int cap;
  bool setClamps;
  // True when writing the stored value again leaves the store clean; false when any call to set
  // marks it dirty.
  bool onChange;
};

// Expands to two lambdas with a comma between them, so a single ACC fills both the get and the set
// field of a row. The order of the arguments must therefore follow the order of the fields.
#define ACC(get_, set_) [](SaveData* s) { return s->get_(); }, [](SaveData* s, int v) { s->set_(v); }
#define OP(op) [](SaveData* s, int v) { s->op(v); }

std::vector<Counter> counters() {
  // Static constants can be used inside the lambdas without a capture, and they outlive this
  // function, which matters because the lambdas are called after the table is returned.
  static constexpr EYokeijoFood f = EYokeijoFood_Type3;
  static constexpr EItemTamago t = EItem_Tamago_05;
  static constexpr EItemSio k = EItem_Sio_Revi;
  // Fields are filled by position: name, get, set, add, del, cap, setClamps, onChange. Swapping
  // the last two flags would still compile but would test the wrong rule.
  return {
      {"TwitterNum", ACC(getTwitterNum, setTwitterNum), OP(addTwitterNum), nullptr, 10, false, false},
      {"LINENum", ACC(getLINENum, setLINENum), OP(addLINENum), nullptr, 10, false, false},
      {"ReviewNum", ACC(getReviewNum, setReviewNum), OP(addReviewNum), nullptr, 10, false, false},
      {"Coin", ACC(getCoin, setCoin), OP(addCoin), OP(delCoin), 9999999, false, false},
      {"Money", ACC(getMoney, setMoney), OP(addMoney), OP(delMoney), 9999, false, false},
      {"TapjoyMoney", ACC(getTapjoyMoney, setTapjoyMoney), OP(addTapjoyMoney), nullptr, 9999, false, false},
      {"KaramukiNum", ACC(getKaramukiNum, setKaramukiNum), OP(addKaramukiNum), OP(delKaramukiNum), 999, false,
       false},
      {"SoftBonusMiss", ACC(getSoftBonusMissNum, setSoftBonusMissNum), OP(addSoftBonusMissNum), nullptr,
       INT_MAX, false, false},
      {"MiniGameCunt", ACC(getMiniGameCunt, setMiniGameCunt), OP(addMiniGameCunt), nullptr, 99999999, true,
       true},
      {"MiniGameHeart", ACC(getMiniGameHeart, setMiniGameHeart), OP(addMiniGameHeart), OP(delMiniGameHeart),
       3, true, true},
      {"CumulativeTotalLoginDates", ACC(getCumulativeTotalLoginDates, setCumulativeTotalLoginDates),
       OP(addCumulativeTotalLoginDates), nullptr, 99999999, true, true},
      {"HarvestNumber", ACC(getHarvestNumber, setHarvestNumber), OP(addHarvestNumber), nullptr, 99999999,
       true, true},
      {"FoodNum", [](SaveData* s) { return s->getFoodNum(f); },
       [](SaveData* s, int v) { s->setFoodNum(f, v); }, [](SaveData* s, int v) { s->addFoodNum(f, v); },
       [](SaveData* s, int v) { s->delFoodNum(f, v); }, 99, false, true},
      {"EggNum", [](SaveData* s) { return s->getEggNum(t); }, [](SaveData* s, int v) { s->setEggNum(t, v); },
       [](SaveData* s, int v) { s->addEggNum(t, v); }, [](SaveData* s, int v) { s->delEggNum(t, v); }, 99,
       false, false},
      {"SaltNum", [](SaveData* s) { return s->getSaltNum(k); },
       [](SaveData* s, int v) { s->setSaltNum(k, v); }, [](SaveData* s, int v) { s->addSaltNum(k, v); },
       [](SaveData* s, int v) { s->delSaltNum(k, v); }, 99, false, false},
  };
}

#undef ACC
#undef OP

}  // namespace

class SaveDataTest : public DataFixture {};

TEST_F(SaveDataTest, CountersCapFloorAndMarkDirtyByTheirRule) {
  SaveData* s = committed();
  for (const Counter& c : counters()) {
    SCOPED_TRACE(c.name);
    // One below the cap plus 5 must end exactly on the cap. For Coin that is 9999998 + 5 =
    // 10000003, stored as 9999999.
    c.set(s, c.cap - 1);
    s->SaveDataDoIfFlag();
    c.add(s, 5);
    EXPECT_EQ(c.get(s), c.cap);
    EXPECT_TRUE(s->isDirty());
    c.add(s, INT_MAX);  // computed in 64 bits: no overflow
    EXPECT_EQ(c.get(s), c.cap);

    // Setting the stored value again marks dirty only for the "always" setters.
    s->SaveDataDoIfFlag();
    c.set(s, c.get(s));
    EXPECT_EQ(s->isDirty(), !c.onChange);
    // Adding 0 changes nothing, yet it marks dirty under the same rule as set: clean for on-change
    // counters, dirty for the others.
    s->SaveDataDoIfFlag();
    c.add(s, 0);
    EXPECT_EQ(s->isDirty(), !c.onChange);

    // A set beyond the cap is stored as given unless the setter clamps.
    if (c.cap < INT_MAX) {
      // Seven over the cap tells the two kinds apart: Money keeps 10006, while MiniGameHeart,
      // given 10, keeps 3. Uncapped counters are skipped because INT_MAX + 7 cannot be formed.
      c.set(s, c.cap + 7);
      EXPECT_EQ(c.get(s), c.setClamps ? c.cap : c.cap + 7);
    }
    // A negative add may go below 0 and stops at the int range.
    c.set(s, 2);
    c.add(s, -5);
    EXPECT_EQ(c.get(s), -3);
    // The exact sum, twice INT_MIN plus 1, lies far below the int range and must end at INT_MIN
    // rather than wrap around to 1.
    c.set(s, INT_MIN + 1);
    c.add(s, INT_MIN);
    EXPECT_EQ(c.get(s), INT_MIN);

    if (c.del) {
      // Unlike a negative add, del has a floor: 3 - 10 gives 0, not -7.
      c.set(s, 3);
      s->SaveDataDoIfFlag();
      c.del(s, 10);
      EXPECT_EQ(c.get(s), 0);
      EXPECT_TRUE(s->isDirty());
      c.set(s, 1);
      // Deleting a negative amount raises the count. The exact result, 2147483649, is limited to
      // INT_MAX, and del does not apply the add cap itself; only a clamping setter brings it down,
      // so hearts end at 3 and coins at INT_MAX.
      c.del(s, INT_MIN);  // 1 - INT_MIN does not overflow either
      EXPECT_EQ(c.get(s), c.setClamps ? c.cap : INT_MAX);
    }
  }
}

TEST_F(SaveDataTest, OnChangeClampsAfterComparing) {
  SaveData* s = committed();
  // The comparison uses the value passed in, before the clamp, so the store turns dirty even
  // though the stored 3 ends up unchanged.
  s->setMiniGameHeart(5);  // differs from the stored 3: dirty, and 3 is stored
  EXPECT_TRUE(s->isDirty());
  EXPECT_EQ(s->getMiniGameHeart(), 3);
  s->SaveDataDoIfFlag();
  s->setMiniGameHeart(3);
  EXPECT_FALSE(s->isDirty());
  // The high score is clamped on set as well, here from 2000000 down to 999999.
  s->setMiniGameHiScore(2000000);
  EXPECT_EQ(s->getMiniGameHiScore(), 999999);
}

TEST_F(SaveDataTest, FlagsAndTextsMarkDirtyByTheirRule) {
  // Treats any setting as an on/off switch. Numbers, times and texts take part by mapping true to
  // one fixed value and false to 0 or an empty text, and get compares with that fixed value.
  struct Flag {
    const char* name;
    std::function<void(SaveData*, bool)> set;
    std::function<bool(SaveData*)> get;
    bool onChange;
  };
  // The indexed rows use a single entry of their group, enough to show the dirty rule; the range
  // test below covers the index limits.
  const Flag flags[] = {
      {"IsGetNewMubbo", [](SaveData* s, bool v) { s->setIsGetNewMubbo(v); },
       [](SaveData* s) { return s->isGetNewMubbo(); }, true},
      {"IsGetNewUraMubbo", [](SaveData* s, bool v) { s->setIsGetNewUraMubbo(v); },
       [](SaveData* s) { return s->isGetNewUraMubbo(); }, true},
      {"IsAchieveQuest", [](SaveData* s, bool v) { s->setIsAchieveQuest(v); },
       [](SaveData* s) { return s->isAchieveQuest(); }, true},
      {"IsGetNewTheater", [](SaveData* s, bool v) { s->setIsGetNewTheater(v); },
       [](SaveData* s) { return s->isGetNewTheater(); }, true},
      {"BGMFlg", [](SaveData* s, bool v) { s->setBGMFlg(v); }, [](SaveData* s) { return s->getBGMFlg(); },
       true},
      {"SEFlg", [](SaveData* s, bool v) { s->setSEFlg(v); }, [](SaveData* s) { return s->getSEFlg(); }, true},
      {"YokeijoNotice", [](SaveData* s, bool v) { s->setYokeijoNotice(v); },
       [](SaveData* s) { return s->getYokeijoNotice(); }, true},
      {"LoginBonus", [](SaveData* s, bool v) { s->setLoginBonus(v); },
       [](SaveData* s) { return s->getLoginBonus(); }, true},
      {"LoginBonusPop", [](SaveData* s, bool v) { s->setLoginBonusPop(v); },
       [](SaveData* s) { return s->getLoginBonusPop(); }, true},
      {"BGM", [](SaveData* s, bool v) { s->setBGM(v ? 4 : 0); }, [](SaveData* s) { return s->getBGM() == 4; },
       true},
      {"MiniGameLastTime", [](SaveData* s, bool v) { s->setMiniGameLastTime(v ? 4102444800 : 0); },
       [](SaveData* s) { return s->getMiniGameLastTime() == 4102444800; }, true},
      {"FirstLoginDate", [](SaveData* s, bool v) { s->setFirstLoginDate(v ? 4102444800 : 0); },
       [](SaveData* s) { return s->getFirstLoginDate() == 4102444800; }, true},
      {"LoginDates", [](SaveData* s, bool v) { s->setLoginDates(v ? 20270115 : 0); },
       [](SaveData* s) { return s->getLoginDates() == 20270115; }, true},
      {"ExpansionFileName", [](SaveData* s, bool v) { s->setExpansionFileName(v ? "x.obb" : ""); },
       [](SaveData* s) { return s->getExpansionFileName() == "x.obb"; }, true},
      {"AppVersion", [](SaveData* s, bool v) { s->setAppVersion(v ? "1.2.3" : ""); },
       [](SaveData* s) { return s->getAppVersion() == "1.2.3"; }, false},
      {"Pot", [](SaveData* s, bool v) { s->setPot(EItem_Pot_09, v); },
       [](SaveData* s) { return s->getPot(EItem_Pot_09); }, false},
      {"UraPot", [](SaveData* s, bool v) { s->setUraPot(EItem_UraPot_09, v); },
       [](SaveData* s) { return s->getUraPot(EItem_UraPot_09); }, false},
      {"ReadFlag", [](SaveData* s, bool v) { s->setFlg(ERead_Tuto_Boil_Rot, v); },
       [](SaveData* s) { return s->getFlg(ERead_Tuto_Boil_Rot); }, false},
      {"TutorialYokeijo", [](SaveData* s, bool v) { s->setTutorialYokeijo(ETutorialYokeijo_Age60, v); },
       [](SaveData* s) { return s->getTutorialYokeijo(ETutorialYokeijo_Age60); }, false},
      {"TutorialBoil", [](SaveData* s, bool v) { s->setTutorialBoil(ETutorialBoil_NonEgg, v); },
       [](SaveData* s) { return s->getTutorialBoil(ETutorialBoil_NonEgg); }, false},
      {"TutorialEtc", [](SaveData* s, bool v) { s->setTutorialEtc(ETutorialEtc_Init, v); },
       [](SaveData* s) { return s->getTutorialEtc(ETutorialEtc_Init); }, false},
  };
  SaveData* s = committed();
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.name);
    // Some switches, such as the sound flags, are on in a new game. Turning the switch off and
    // committing first makes the following true a real change for each row.
    f.set(s, false);
    s->SaveDataDoIfFlag();
    f.set(s, true);
    EXPECT_TRUE(f.get(s));
    EXPECT_TRUE(s->isDirty());
    s->SaveDataDoIfFlag();
    // The second write of true separates the two rules: the on-change rows stay clean and the rest
    // turn dirty.
    f.set(s, true);
    EXPECT_EQ(s->isDirty(), !f.onChange);
    f.set(s, false);
    EXPECT_FALSE(f.get(s));
    // Commits what this row left behind before the next row runs.
    s->SaveDataDoIfFlag();
  }
}

TEST_F(SaveDataTest, IndexesOutsideTheRangeAreIgnoredAtBothEnds) {
  SaveData* s = committed();
  // Adapts each indexed group to plain ints so that one loop can pass indexes outside the enum.
  // Count is the first invalid index, and get returns 0 for an entry that is absent or off.
  struct Range {
    const char* name;
    int count;
    std::function<void(SaveData*, int)> set;
    std::function<int(SaveData*, int)> get;
  };
  const Range ranges[] = {
      {"Food", EYokeijoFood_Max,
       [](SaveData* s, int i) {
         // One call runs all three operations, so a bad index is tried on each of them. For a
         // valid index the result is 5 + 1 - 1 = 5, which is not 0 and so passes the last check of
         // the loop.
         s->setFoodNum(EYokeijoFood(i), 5);
         s->addFoodNum(EYokeijoFood(i), 1);
         s->delFoodNum(EYokeijoFood(i), 1);
       },
       [](SaveData* s, int i) { return s->getFoodNum(EYokeijoFood(i)); }},
      {"Egg", EItem_Tamago_Max,
       [](SaveData* s, int i) {
         s->setEggNum(EItemTamago(i), 5);
         s->addEggNum(EItemTamago(i), 1);
         s->delEggNum(EItemTamago(i), 1);
       },
       [](SaveData* s, int i) { return s->getEggNum(EItemTamago(i)); }},
      {"Salt", EItem_Sio_Max,
       [](SaveData* s, int i) {
         s->setSaltNum(EItemSio(i), 5);
         s->addSaltNum(EItemSio(i), 1);
         s->delSaltNum(EItemSio(i), 1);
       },
       [](SaveData* s, int i) { return s->getSaltNum(EItemSio(i)); }},
      {"Pot", EItem_Pot_Max, [](SaveData* s, int i) { s->setPot(EItemPot(i), true); },
       [](SaveData* s, int i) { return int{s->getPot(EItemPot(i))}; }},
      {"UraPot", EItem_UraPot_Max, [](SaveData* s, int i) { s->setUraPot(EItemUraPot(i), true); },
       [](SaveData* s, int i) { return int{s->getUraPot(EItemUraPot(i))}; }},
      {"Read", ERead_Max, [](SaveData* s, int i) { s->setFlg(EReadKind(i), true); },
       [](SaveData* s, int i) { return int{s->getFlg(EReadKind(i))}; }},
      {"TutorialYokeijo", ETutorialYokeijo_Max,
       [](SaveData* s, int i) { s->setTutorialYokeijo(ETutorialYokeijo(i), true); },
       [](SaveData* s, int i) { return int{s->getTutorialYokeijo(ETutorialYokeijo(i))}; }},
      {"TutorialShop", ETutorialShop_Max,
       [](SaveData* s, int i) { s->setTutorialShop(ETutorialShop(i), true); },
       [](SaveData* s, int i) { return int{s->getTutorialShop(ETutorialShop(i))}; }},
      {"TutorialBoil", ETutorialBoil_Max,
       [](SaveData* s, int i) { s->setTutorialBoil(ETutorialBoil(i), true); },
       [](SaveData* s, int i) { return int{s->getTutorialBoil(ETutorialBoil(i))}; }},
      {"TutorialPot", ETutorialPot_Max, [](SaveData* s, int i) { s->setTutorialPot(ETutorialPot(i), true); },
       [](SaveData* s, int i) { return int{s->getTutorialPot(ETutorialPot(i))}; }},
      {"Wall", EItemWall_Max, [](SaveData* s, int i) { s->setGalleryWall(EItemWall(i)); },
       [](SaveData* s, int i) { return int{s->getGalleryWall(EItemWall(i))}; }},
      {"Skin", EItemSkin_Max, [](SaveData* s, int i) { s->setGallerySkin(EItemSkin(i)); },
       [](SaveData* s, int i) { return int{s->getGallerySkin(EItemSkin(i))}; }},
  };
  for (const Range& r : ranges) {
    // Covers the nearest invalid index on each side and the extremes of int. Index 0 is not tried
    // here, since some groups hold a value there from the start.
    for (int i : {-1, INT_MIN, r.count, INT_MAX}) {
      SCOPED_TRACE(std::string(r.name) + " " + std::to_string(i));
      r.set(s, i);
      // This holds only if the store was clean before the call. The fixture's commit ensures that
      // for the first row, and the commit at the end of the loop body for the later ones.
      EXPECT_FALSE(s->isDirty());
      EXPECT_EQ(r.get(s, i), 0);
    }
    r.set(s, r.count - 1);  // the last valid index works
    // The name is streamed here because the trace above ended with the inner loop.
    EXPECT_NE(r.get(s, r.count - 1), 0) << r.name;
    s->SaveDataDoIfFlag();
  }
}

TEST_F(SaveDataTest, NewGameValues) {
  // Uses save() instead of committed(), since the new game must be seen before its first commit:
  // it starts dirty so that it gets written.
  SaveData* s = save();
  EXPECT_TRUE(s->isDirty());
  EXPECT_EQ(s->getCoin(), 3000);
  EXPECT_EQ(s->getMoney(), 0);
  EXPECT_TRUE(s->getPot(EItem_Pot_00));
  for (int i = 1; i < EItem_Pot_Max; ++i) EXPECT_FALSE(s->getPot(EItemPot(i)));
  EXPECT_EQ(s->getEggNum(EItem_Tamago_00), 1);
  EXPECT_EQ(s->getEggNum(EItem_Tamago_01), 0);
  EXPECT_TRUE(s->getBGMFlg());
  EXPECT_TRUE(s->getSEFlg());
  EXPECT_EQ(s->getMiniGameHeart(), 3);
  EXPECT_TRUE(s->getGalleryWall().empty());
  // Skin 0 is owned from the start, whereas the list of wallpapers starts empty.
  EXPECT_EQ(s->getGallerySkin(), std::vector<EItemSkin>{EItemSkin(0)});
  EXPECT_EQ(s->getMubbo().size(), 112u);
  EXPECT_EQ(s->getMubboUra().size(), 112u);
  EXPECT_EQ(s->getBoilPot()->getPot(), 0);
  EXPECT_EQ(s->getBoilPot()->getSkinKind(), 0);
  EXPECT_EQ(s->getBoilPot()->getPowerEggNum(), 5);
  EXPECT_TRUE(s->getBoilEgg().empty());
  ASSERT_EQ(s->getYokeijo().size(), 1u);
  const SaveDataYokeijo& floor = *s->getYokeijo()[0];
  EXPECT_EQ(floor.getFood(), 1);
  EXPECT_EQ(floor.getFoodTime(), kNow);
  ASSERT_EQ(floor.getNiwatori().size(), 1u);
  EXPECT_EQ(floor.getNiwatori()[0]->getAgeThreshold(ENiwatoriAge_20), kNow);
  // Each later age starts 173800 after the one before, which is 172800 + 1000. Age 60 therefore
  // begins 347600 after the start, and both are counted from the same clock reading.
  EXPECT_EQ(floor.getNiwatori()[0]->getAgeThreshold(ENiwatoriAge_40), kNow + 172800 + 1000);
  EXPECT_EQ(floor.getNiwatori()[0]->getAgeThreshold(ENiwatoriAge_60), kNow + 2 * (172800 + 1000));
  for (int q = 0; q < EQuest_Max; ++q) {
    // The server flags start on except for quests 32 to 38, while no quest starts as achieved.
    EXPECT_EQ(s->getQuest()->getQuestServer(EQuest(q)), q < 32 || q > 38) << q;
    EXPECT_FALSE(s->getQuest()->getQuest(EQuest(q)));
  }
  for (int t = 0; t < ETheater_Max; ++t) {
    EXPECT_FALSE(s->getTheater()->getTheater(ETheater(t)));
    EXPECT_TRUE(s->getTheater()->getTheaterUpdate(ETheater(t)));
    EXPECT_TRUE(s->getTheater()->getTheaterAppear(ETheater(t)));
  }
  EXPECT_EQ(s->getAppVersion(), "");
  // Despite its name, this returns true when a stored save could not be loaded. A new game with no
  // save behind it therefore gives false.
  EXPECT_FALSE(s->getPlaydataInitSuccess());
}

TEST_F(SaveDataTest, DataClearKeepsTheFieldsItDoesNotOwn) {
  SaveData* s = committed();
  s->setIsAchieveQuest(true);
  s->setLoginBonus(true);
  s->setExpansionFileName("kept.obb");
  s->setReviewNum(4);
  s->setCoin(5);
  s->setGalleryWall(EItemWall(3));
  // The reset restores only part of the store. Coins go from 5 back to 3000 and the wallpapers are
  // emptied, but the fields checked first keep the values set above, so a caller that wants those
  // cleared must do it separately.
  s->DataClear();
  EXPECT_TRUE(s->isAchieveQuest());
  EXPECT_TRUE(s->getLoginBonus());
  EXPECT_EQ(s->getExpansionFileName(), "kept.obb");
  EXPECT_EQ(s->getReviewNum(), 4);
  EXPECT_EQ(s->getCoin(), 3000);
  EXPECT_TRUE(s->getGalleryWall().empty());
}

TEST_F(SaveDataTest, ListsHoldTheirLimits) {
  SaveData* s = committed();
  s->setGalleryWall(EItemWall(4));
  s->SaveDataDoIfFlag();
  // Adding an owned wallpaper again is no change: the list holds no duplicates and the store stays
  // clean.
  s->setGalleryWall(EItemWall(4));
  EXPECT_FALSE(s->isDirty());
  EXPECT_EQ(s->getGalleryWall().size(), 1u);

  // The new game's pot has power 0, which allows five eggs; the sixth add returns null and leaves
  // the list as it was.
  for (int i = 0; i < 5; ++i) ASSERT_NE(s->addBoilEgg(), nullptr);
  EXPECT_EQ(s->addBoilEgg(), nullptr);
  // The limit is looked up at each add, so raising the power to 1 at once makes room for a sixth
  // egg.
  s->getBoilPot()->setPower(ESaveDataPower(1));
  SaveDataBoilEgg* sixth = s->addBoilEgg();
  ASSERT_NE(sixth, nullptr);
  // Both addresses are taken before the deletion. The list owns its eggs through pointers, so
  // removing the first shifts the entries without moving the second egg itself; the first address
  // must not be used afterwards.
  SaveDataBoilEgg* first = s->getBoilEgg()[0].get();
  SaveDataBoilEgg* second = s->getBoilEgg()[1].get();
  s->delBoilEgg(first);
  EXPECT_EQ(s->getBoilEgg()[0].get(), second);
  SaveDataBoilEgg stranger;
  // The adds and the deletion above left the store dirty, so it is committed before checking that
  // an egg from outside the list changes nothing.
  s->SaveDataDoIfFlag();
  s->delBoilEgg(&stranger);
  EXPECT_FALSE(s->isDirty());
  EXPECT_EQ(s->getBoilEgg().size(), 5u);

  // The loop starts at 1 because a new game already has one floor; nine more reach the limit of
  // ten.
  for (int i = 1; i < 10; ++i) ASSERT_NE(s->addYoKeijo(), nullptr);
  EXPECT_EQ(s->addYoKeijo(), nullptr);
  s->delYoKeijo(s->getYokeijo()[3].get());
  EXPECT_EQ(s->getYokeijo().size(), 9u);
}

TEST_F(SaveDataTest, SaveKeyHelpers) {
  EXPECT_EQ(SaveData::getStringToFood(EYokeijoFood_Nomal), "EYokeijoFood_Nomal");
  // Indexes outside the enum give an empty text at both ends instead of reading past the table of
  // names.
  EXPECT_EQ(SaveData::getStringToFood(EYokeijoFood_Max), "");
  EXPECT_EQ(SaveData::getStringToFood(EYokeijoFood(-1)), "");
  // The expected text has a capital U that the enumerator lacks. Stored flags are looked up by
  // such texts, so they have to stay fixed even if an enumerator is renamed.
  EXPECT_EQ(SaveData::getStringToTutorialBoil(ETutorialBoil_NonEgg), "ETUtorialBoil_NonEgg");
  EXPECT_EQ(SaveData::getStringToTutorialYokeijo(ETutorialYokeijo_Age40), "ETutorialYokeijo_Age40");
  EXPECT_EQ(SaveData::getStringToTutorialShop(ETutorialShop_Init), "ETutorialShop_Init");
  EXPECT_EQ(SaveData::getStringToTutorialPot(ETutorialPot_Init), "ETutorialPot_Init");
  EXPECT_EQ(SaveData::getStringToTutorialEtc(ETutorialEtc_Init), "ETutorialEtc_Init");
  EXPECT_EQ(SaveDataQuest::getStringToQuest(EQuest_Secret_Touch_30), "EQuest_Secret_Touch_30");
  EXPECT_EQ(SaveDataQuest::getStringToQuest(EQuest_Max), "");
  EXPECT_EQ(SaveDataTheater::getStringToTheater(ETheater_09), "ETheater_09");
}
