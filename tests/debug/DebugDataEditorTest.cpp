/*
 * Drives the two debug item editors by using their menu rows and checks the SaveData behind them,
 * along with the plain step function for login days. A test prepares the save, opens an editor
 * through the fixture, uses rows by index and reads the save back. Values that a ladder text shows
 * must be set before the editor is opened, since these texts are not rebuilt later. Random draws
 * come from a fixed sequence, and edits stay in memory until the editor is closed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/node/Label.h"
#include "game/data/DebugSaveData.h"
#include "game/data/ParameterPotData.h"
#include "game/debug/DebugDataEdit.h"
#include "game/debug/DebugDataItemScene.h"
#include "game/debug/DebugDataItemScene2.h"
#include "game/util/Random.h"
#include "tests/debug/DebugFixture.h"

namespace {

// The item rows of the two editors that the tests touch.
enum Item1 {
  // The values are positions in getItems(), so a row inserted into or removed from an editor
  // shifts the numbers after it, and the enum has to follow.
  kMoney = 0,
  kCoin = 1,
  kStocksFull = 2,
  kStocksEmpty = 3,
  kMubbo999 = 8,
  kPerPot = 9,
  kFarmFill = 12,
  kFarmEggs = 13,
  kFarmReset = 14,
  kLogin1 = 15,
  kGameLogin = 16
};
enum Item2 {
  kLogin2 = 3,
  kPlays = 4,
  kHiScore = 5,
  kHarvest = 6,
  kSalt = 7,
  kQuests = 8,
  kNextPot = 9,
  kLayEggPace = 10,
  kPower = 11
};

// Swaps the random source for a repeatable one for the length of a test. The framework builds a
// new fixture object per test, so draws restarts at 0 and a test gets the same sequence whichever
// tests ran before it.
class DebugEditorTest : public DebugFixture {
 protected:
  void SetUp() override {
    DebugFixture::SetUp();
    Random::setArc4randomForTest([this] {
      draws = draws * 1103515245u + 12345u;
      // The low bits of a generator modulo 2^32 repeat after very few draws (bit 0 merely
      // alternates), which would show in small ranges, so the lowest eight are dropped. The first
      // draw gives 12345 >> 8 = 48.
      return draws >> 8;
    });
  }
  void TearDown() override {
    // The installed lambda holds this, so it has to go before the fixture object does; a later
    // draw would otherwise reach a destroyed object.
    Random::setArc4randomForTest(nullptr);
    DebugFixture::TearDown();
  }
  // Touches an item; one below the visible part of the column is touched the way the menu would, by
  // activation.
  void use(engine::MenuItemLabel* item) {
    // The item's top edge in world space, with y growing upwards. A row cut off by the lower edge
    // of the screen still has a top above 0 and is touched; one that lies wholly below it is
    // activated.
    const engine::Vec2 top = item->convertToWorldSpace(engine::Vec2(0, item->getContentSize().height));
    if (top.y <= 1136 && top.y > 0) {
      tapItem(item);
    } else {
      item->activate();
      step();
    }
  }
  // The index is not checked, so it must lie within the set; a negative one would turn into a huge
  // number in the cast.
  static int heldCount(const std::vector<std::unique_ptr<SaveDataMubbo>>& set, int index) {
    return set[static_cast<size_t>(index)]->getHoldrNum();
  }

  std::uint32_t draws = 0;
};

TEST_F(DebugEditorTest, TheLoginLadderStepsUpAndCapsAtItsTop) {
  // Each pair holds the current days and the next rung. A value below a rung reaches it (29 gives
  // 30), one standing on a rung moves on (150 gives 180), and from the top 180 stays while 500 is
  // brought down.
  const int cases[][2] = {{0, 3},     {2, 3},     {3, 10},    {29, 30},   {59, 60},   {89, 90},
                          {119, 120}, {149, 150}, {150, 180}, {179, 180}, {180, 180}, {500, 180}};
  for (const auto& c : cases) EXPECT_EQ(DebugDataEdit::nextLoginDays(c[0]), c[1]) << c[0];
}

TEST_F(DebugEditorTest, EveryLadderOfTheEditorsStaysAtItsTop) {
  SaveData* save = SaveData::getInstance();
  // Each counter starts on its top rung, so the texts built below show the same number on both
  // sides of the arrow.
  save->setCumulativeTotalLoginDates(180);
  save->setMiniGameCunt(100);
  save->setMiniGameHiScore(50000);
  save->setHarvestNumber(10000);
  DebugDataItemScene2* editor = open<DebugDataItemScene2>(DebugDataItemScene2::createScene());
  ASSERT_TRUE(editor);
  const struct {
    int item;
    const char* text;
    // A pointer to the getter lets one loop read four different counters.
    int (SaveData::*get)() const;
    int top;
  } cases[] = {{kLogin2, "累計ログイン日数：180->180", &SaveData::getCumulativeTotalLoginDates, 180},
               {kPlays, "むっぼ衰弱回数：100->100", &SaveData::getMiniGameCunt, 100},
               {kHiScore, "むっぼ衰弱点数：50000->50000", &SaveData::getMiniGameHiScore, 50000},
               {kHarvest, "養鶏場で累計：10000->10000", &SaveData::getHarvestNumber, 10000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textOfItem(editor->getItems()[c.item]), c.text);
    use(editor->getItems()[c.item]);
    EXPECT_EQ((save->*c.get)(), c.top);
  }
  // Above the top the counters stay where they are, but the login days come down to 180.
  save->setMiniGameCunt(150);
  use(editor->getItems()[kPlays]);
  EXPECT_EQ(save->getMiniGameCunt(), 150);
  save->setCumulativeTotalLoginDates(400);
  use(editor->getItems()[kLogin2]);
  EXPECT_EQ(save->getCumulativeTotalLoginDates(), 180);
}

TEST_F(DebugEditorTest, LaddersStepFromBelowAndTheirTextsKeepTheValuesTheyWereBuiltWith) {
  SaveData* save = SaveData::getInstance();
  save->setMiniGameCunt(10);
  save->setHarvestNumber(99);
  DebugDataItemScene2* editor = open<DebugDataItemScene2>(DebugDataItemScene2::createScene());
  ASSERT_TRUE(editor);
  EXPECT_EQ(textOfItem(editor->getItems()[kPlays]), "むっぼ衰弱回数：10->25");
  use(editor->getItems()[kPlays]);
  // The step starts from the stored value and not from the text: 10 goes to 25 and then to 50,
  // while the row still reads 10->25.
  use(editor->getItems()[kPlays]);
  EXPECT_EQ(save->getMiniGameCunt(), 50);
  EXPECT_EQ(textOfItem(editor->getItems()[kPlays]), "むっぼ衰弱回数：10->25");
  use(editor->getItems()[kHarvest]);
  EXPECT_EQ(save->getHarvestNumber(), 100);
  use(editor->getItems()[kHiScore]);
  EXPECT_EQ(save->getMiniGameHiScore(), 10000);
}

TEST_F(DebugEditorTest, TheFirstEditorChangesCurrenciesStocksAndHoldings) {
  DebugDataItemScene* editor = open<DebugDataItemScene>(DebugDataItemScene::createScene());
  ASSERT_TRUE(editor);
  SaveData* save = SaveData::getInstance();
  // The amount is compared with this starting value, so the test does not depend on what the
  // fixture's save holds.
  const int bills = save->getMoney();
  use(editor->getItems()[kMoney]);
  EXPECT_EQ(save->getMoney(), bills + 100);
  // Unlike the ladder texts, the two currency labels follow the save after a touch.
  EXPECT_EQ(editor->getMoneyLabel()->getString(), std::to_string(bills + 100));
  use(editor->getItems()[kCoin]);
  EXPECT_EQ(editor->getCoinLabel()->getString(), std::to_string(save->getCoin()));

  use(editor->getItems()[kStocksFull]);
  for (int kind = 0; kind < EItem_Tamago_Max; ++kind) EXPECT_EQ(save->getEggNum(EItemTamago(kind)), 99);
  for (int kind = 0; kind < EItem_Sio_Max; ++kind) EXPECT_EQ(save->getSaltNum(EItemSio(kind)), 99);
  EXPECT_EQ(save->getKaramukiNum(), 999);
  // Emptying comes after filling, so the zeros must be the work of this row and not of a save that
  // started out empty.
  use(editor->getItems()[kStocksEmpty]);
  EXPECT_EQ(save->getEggNum(EItem_Tamago_07), 0);
  EXPECT_EQ(save->getSaltNum(EItem_Sio_Revi), 0);
  EXPECT_EQ(save->getKaramukiNum(), 0);

  use(editor->getItems()[kMubbo999]);
  // One record from each set shows that the row fills both; index 111 needs the second set to hold
  // at least 112 records.
  EXPECT_EQ(heldCount(save->getMubbo(), 0), 999);
  EXPECT_EQ(heldCount(save->getMubboUra(), 111), 999);
  screenshot("debug_item_menu");

  // "むっぼ衰弱：60" is the login days, not a mini-game value.
  const int plays = save->getMiniGameCunt();
  use(editor->getItems()[kGameLogin]);
  EXPECT_EQ(save->getCumulativeTotalLoginDates(), 60);
  EXPECT_EQ(save->getMiniGameCunt(), plays);
}

TEST_F(DebugEditorTest, TheColumnScrollsToItsLastItems) {
  DebugDataItemScene* editor = open<DebugDataItemScene>(DebugDataItemScene::createScene());
  ASSERT_TRUE(editor);
  engine::MenuItemLabel* last = editor->getItems().back();
  // The last row starts below the screen, so only dragging the column can bring it within reach of
  // a finger.
  EXPECT_LT(last->convertToWorldSpace(engine::Vec2::ZERO).y, 0);
  driver().touchDown(engine::Vec2(500, 300));
  step();
  // The finger moves up from 300 to 1100 in steps of 100 with a frame after each, and the column
  // follows it.
  for (int y = 300; y <= 1100; y += 100) {
    driver().touchMove(engine::Vec2(500, static_cast<float>(y)));
    step();
  }
  driver().touchUp(engine::Vec2(500, 1100));
  step();
  EXPECT_GT(last->convertToWorldSpace(engine::Vec2::ZERO).y, 0);
  SaveData::getInstance()->setCumulativeTotalLoginDates(7);
  // tapItem is called directly and not through use(), which would fall back to activation and hide
  // a column that did not scroll. Starting from 7 makes the 60 the result of this tap.
  tapItem(editor->getItems()[kGameLogin]);
  EXPECT_EQ(SaveData::getInstance()->getCumulativeTotalLoginDates(), 60);
}

TEST_F(DebugEditorTest, TheFarmEditsFillAndResetTheFloorsThroughTheStore) {
  DebugDataItemScene* editor = open<DebugDataItemScene>(DebugDataItemScene::createScene());
  ASSERT_TRUE(editor);
  SaveData* save = SaveData::getInstance();
  use(editor->getItems()[kFarmFill]);
  ASSERT_EQ(save->getYokeijo().size(), 10u);
  // The sets collect what the fifty chickens have. The exact comparison after the loops asks for
  // each of four breeds and three ages at least once, and for no other value.
  std::set<int> breeds, ages;
  for (const auto& floor : save->getYokeijo()) {
    EXPECT_EQ(floor->getFood(), EYokeijoFood_Nomal);
    // Equality with Clock::now() can only hold while the fixture's clock stands still between the
    // edit and the check.
    EXPECT_EQ(floor->getFoodTime(), Clock::now());
    ASSERT_EQ(floor->getNiwatori().size(), 5u);
    for (const auto& chicken : floor->getNiwatori()) {
      breeds.insert(chicken->getType());
      ages.insert(chicken->getAge());
      EXPECT_EQ(chicken->getAgeThreshold(ENiwatoriAge_20), Clock::now());
      EXPECT_GE(chicken->getAgeThreshold(ENiwatoriAge_60), chicken->getAgeThreshold(ENiwatoriAge_40));
    }
  }
  EXPECT_EQ(breeds, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(ages, (std::set<int>{0, 1, 2}));

  use(editor->getItems()[kFarmEggs]);
  for (const auto& floor : save->getYokeijo()) {
    ASSERT_EQ(floor->getNiwatoriEgg().size(), 15u);
    for (const auto& egg : floor->getNiwatoriEgg()) {
      EXPECT_GE(egg->getTamago(), 0);
      EXPECT_LT(egg->getTamago(), 8);
      // Both ends of the width, 50 and 639, are allowed values, while egg kind 8 and angle 360 are
      // already out of range.
      EXPECT_GE(egg->getWidth(), 50);
      EXPECT_LE(egg->getWidth(), 639);
      EXPECT_LT(egg->getAngle(), 360);
    }
  }
  // A second touch leaves 15 eggs on the floor and not 30, so repeated use does not pile them up.
  use(editor->getItems()[kFarmEggs]);
  EXPECT_EQ(save->getYokeijo().front()->getNiwatoriEgg().size(), 15u);

  use(editor->getItems()[kFarmReset]);
  ASSERT_EQ(save->getYokeijo().size(), 1u);
  EXPECT_EQ(save->getYokeijo().front()->getNiwatori().size(), 1u);
  EXPECT_TRUE(save->getYokeijo().front()->getNiwatoriEgg().empty());
}

TEST_F(DebugEditorTest, TheNewPotItemFillsAllButOneOfTheNextPotsNeedAndSkipsPotsBeyondTheRecords) {
  SaveData* save = SaveData::getInstance();
  DebugDataItemScene2* editor = open<DebugDataItemScene2>(DebugDataItemScene2::createScene());
  ASSERT_TRUE(editor);
  // The pot is set after the editor was opened, so the row must read it at the moment of the
  // touch.
  save->getBoilPot()->setPot(EItem_Pot_01);
  use(editor->getItems()[kNextPot]);
  const int start = ParameterPotData::getStartMubboIndex(EItem_Pot_01);
  const int need = ParameterPotData::getNextPotNum(EItem_Pot_01);
  // The row gives one of each record from start to start + need - 2, which is need - 1 records,
  // and leaves the last one open. With a start of 10 and a need of 5, records 10 to 13 would be
  // held and 14 not. The checks look at both sides of each edge; start must be at least 1 for the
  // first of them.
  EXPECT_EQ(heldCount(save->getMubbo(), start - 1), 0);
  EXPECT_EQ(heldCount(save->getMubbo(), start), 1);
  EXPECT_EQ(heldCount(save->getMubboUra(), start + need - 2), 1);
  EXPECT_EQ(heldCount(save->getMubbo(), start + need - 1), 0);

  for (EItemPot pot : {EItem_Pot_08, EItem_Pot_09}) {
    SCOPED_TRACE(pot);
    // The touch before this left records held, which would break the check for all zeros below.
    DebugDataEdit::setAllMubbo(0);
    save->getBoilPot()->setPot(pot);
    use(editor->getItems()[kNextPot]);
    for (const auto& mubbo : save->getMubbo()) ASSERT_EQ(mubbo->getHoldrNum(), 0);
  }
}

TEST_F(DebugEditorTest, TheSecondEditorClearsSaltsQuestsAndPowerAndSwitchesTheLayPace) {
  SaveData* save = SaveData::getInstance();
  save->getBoilPot()->setSaltEffect(EItemSioEffectPot_Gold, true);
  save->getBoilPot()->setPower(ESaveDataPower(3));
  // The pointer is used again after the salt row has run, so that row must clear the effect on
  // this egg and leave the egg itself in the save.
  SaveDataBoilEgg* egg = save->addBoilEgg();
  ASSERT_TRUE(egg);
  egg->setSaltEffect(EItemSioEffectEgg_Rot_L, true);
  save->getQuest()->setQuest(EQuest_Tuto, true);
  save->getQuest()->setQuest(EQuest(0), true);
  save->getQuest()->setQuestAppear(EQuest(0), true);
  DebugDataItemScene2* editor = open<DebugDataItemScene2>(DebugDataItemScene2::createScene());
  ASSERT_TRUE(editor);

  use(editor->getItems()[kSalt]);
  EXPECT_FALSE(save->getBoilPot()->getSaltEffect(EItemSioEffectPot_Gold));
  EXPECT_FALSE(egg->getSaltEffect(EItemSioEffectEgg_Rot_L));
  use(editor->getItems()[kQuests]);
  // The quest reset spares the tutorial quest, while quest 0 loses both its done mark and its
  // appear mark.
  EXPECT_TRUE(save->getQuest()->getQuest(EQuest_Tuto));
  EXPECT_FALSE(save->getQuest()->getQuest(EQuest(0)));
  EXPECT_FALSE(save->getQuest()->getQuestAppear(EQuest(0)));
  use(editor->getItems()[kPower]);
  EXPECT_EQ(save->getBoilPot()->getPower(), 0);

  EXPECT_EQ(textOfItem(editor->getItems()[kLayEggPace]), "産卵時間短縮：OFF");
  use(editor->getItems()[kLayEggPace]);
  EXPECT_TRUE(DebugSaveData::getInstance()->getFlg(EDebugSaveData_LayEggPace));
  // This switch row does renew its text after a touch. Its flag is kept in DebugSaveData and not
  // in the save.
  EXPECT_EQ(textOfItem(editor->getItems()[kLayEggPace]), "産卵時間短縮：ON");
  screenshot("debug_item_menu_2");
}

TEST_F(DebugEditorTest, ClosingAnEditorWritesOnlyWhenSomethingChanged) {
  for (bool change : {false, true}) {
    SCOPED_TRACE(change);
    DebugDataItemScene* editor = open<DebugDataItemScene>(DebugDataItemScene::createScene());
    ASSERT_TRUE(editor);
    if (change) use(editor->getItems()[kCoin]);
    // Even after the coin row was used nothing is written yet; the write comes with closing, and
    // only if there was a change.
    EXPECT_EQ(newWrites(), 0);
    ASSERT_TRUE(tap("close"));
    step();
    EXPECT_EQ(newWrites(), change ? 1 : 0);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
  }
}

}  // namespace
