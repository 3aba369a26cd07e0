/*
 * Checks what the boiling screen answers when a salt is touched, and what using one changes. Tests
 * mostly call the screen's salt handler with a menu position, read the dialog, then compare stock
 * and effects. Small salts act on the eggs in the pot, while large ones also set an effect on the
 * pot with the time it was put in. Both the pot's effects and the stock live in the save, so they
 * have to be set before the screen is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemToggle.h"
#include "game/boil/BoilScene.h"
#include "game/boil/TimeGauge.h"
#include "game/data/ParameterBoilData.h"
#include "game/data/Quest.h"
#include "game/data/SaveDataBoilPot.h"
#include "game/ui/DialogContent.h"
#include "game/ui/QuestDialog.h"
#include "tests/boil/BoilSceneFixture.h"

namespace {

// Salt positions of the salt menu.
enum : int {
  kSpeed = 0,
  kSpeedL = 1,
  kNotRot = 2,
  kNotRotL = 3,
  kGoldL = 5,
  kInfo = 6,
  kRevive = 8,
  kRot = 9,
  kRotL = 10
};

class BoilSaltTest : public BoilSceneFixture {
 protected:
  void SetUp() override {
    BoilSceneFixture::SetUp();
    // The stock belongs to the save, so a test that calls freshSave() has to fill it again.
    for (int i = 0; i < EItem_Sio_Max; ++i) SaveData::getInstance()->setSaltNum(static_cast<EItemSio>(i), 3);
  }
  // Touches a salt item and reads what the screen answers; closes the dialog with no.
  std::string ask(BoilScene* screen, int tag) {
    // Calls the handler directly, so the menu need not be open. An empty result means that no
    // dialog came up. Because an offer is answered with no, asking about a salt that could be used
    // leaves the stock as it was.
    screen->onClickSalt(tag);
    clock->stepFrames(2);
    const std::string message = openMessage();
    if (!message.empty()) answer(DialogButton_No);
    return message;
  }
  static int stock(int tag) { return SaveData::getInstance()->getSaltNum(BoilScene::getSaltKind(tag)); }
  static SaveDataBoilPot* pot() { return SaveData::getInstance()->getBoilPot(); }
  const std::string kExcluded = DialogContent::kSaltNotRotWithRot.message;
  const std::string kActive = DialogContent::kSaltAlreadyActive.message;
  const std::string kNoEffect = DialogContent::kSaltNoEffectNow.message;
  const std::string kEggFirst = DialogContent::kPutEggFirst.message;
};

TEST_F(BoilSaltTest, TheMenuOpensAPapersSaltsAndASmallSaltGoesOnTheRawEggs) {
  // With the rot tutorial read, its warning cannot stand in for the salt dialog that openMessage()
  // looks for.
  SaveData::getInstance()->setFlg(ERead_Tuto_Boil_Rot, true);
  addRecord(EItem_Tamago_00, 0);
  addRecord(EItem_Tamago_00, ParameterBoilData::getOverTime(EItem_Tamago_00) + 10, EEggState_Over);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  screen->getSaltToggle()->activate();  // wherever the menu bar's strip lies
  clock->stepFrames(10);
  ASSERT_TRUE(screen->getSaltMenu()->isVisible());
  ASSERT_TRUE(tap("select_kami00"));
  clock->stepFrames(10);
  EXPECT_TRUE(screen->getSaltSubMenu(0)->isVisible());
  EXPECT_EQ(textOf("select_salt00/count"), "03");
  screenshot("boil_salt_menu");
  ASSERT_TRUE(tap("select_salt00"));
  EXPECT_EQ(openMessage(), DialogContent::kSaltSpeed.message);
  ASSERT_TRUE(answer(DialogButton_Yes));
  EXPECT_EQ(stock(kSpeed), 2);
  EXPECT_EQ(textOf("select_salt00/count"), "02");
  // Index 0 is the closed state: using a salt also closes the menu.
  EXPECT_EQ(screen->getSaltToggle()->getSelectedIndex(), 0u);
  EXPECT_TRUE(screen->getEggs()[0]->checkSalt(EItemSioEffectEgg_Speed));
  // A second speed salt would change no egg (the over-boiled one is past its boiling time): refused,
  // nothing used.
  EXPECT_EQ(ask(screen, kSpeed), kActive);
  EXPECT_EQ(stock(kSpeed), 2);
}

TEST_F(BoilSaltTest, NotRotAndRotSaltsExcludeEachOther) {
  struct Case {
    EItemSioEffectPot potEffect;  // EItemSioEffectPot_Max: none
    bool egg;
    EItemSioEffectEgg eggSalt;  // EItemSioEffectEgg_Max: none
    int tag;
    // A reference is enough, as the strings are members of the fixture and outlive the table.
    const std::string& expected;
  };
  // The rows without an egg show the order of the checks. With the not-rot effect on an empty pot,
  // the large rot salt is refused for the exclusion, but the small one is told to put an egg in
  // first, since it needs an egg to act on.
  const Case cases[] = {
      {EItemSioEffectPot_NotRot, true, EItemSioEffectEgg_Max, kRotL, kExcluded},
      {EItemSioEffectPot_NotRot, true, EItemSioEffectEgg_Max, kRot, kExcluded},
      {EItemSioEffectPot_NotRot, false, EItemSioEffectEgg_Max, kRotL, kExcluded},
      {EItemSioEffectPot_NotRot, false, EItemSioEffectEgg_Max, kRot, kEggFirst},
      {EItemSioEffectPot_Rot, false, EItemSioEffectEgg_Max, kNotRotL, kExcluded},
      {EItemSioEffectPot_Max, true, EItemSioEffectEgg_Rot, kNotRot, kExcluded},
      {EItemSioEffectPot_Max, true, EItemSioEffectEgg_NotRot, kRot, kExcluded},
  };
  for (const Case& c : cases) {
    // Each case starts from a new save, which drops the stock given in SetUp, so the next line
    // puts back three of the salt under test.
    freshSave();
    SaveData::getInstance()->setSaltNum(BoilScene::getSaltKind(c.tag), 3);
    if (c.potEffect != EItemSioEffectPot_Max) {
      pot()->setSaltEffect(c.potEffect, true);
      pot()->setInTimeSaltEffect(c.potEffect, kStart);
    }
    SaveDataBoilEgg* record = c.egg ? addRecord(EItem_Tamago_00, 0) : nullptr;
    if (record && c.eggSalt != EItemSioEffectEgg_Max) record->setSaltEffect(c.eggSalt, true);
    BoilScene* screen = open();
    ASSERT_TRUE(screen);
    // Puts the pot's effect on the egg by hand, so that the case does not lean on the screen
    // having done so.
    if (record && c.potEffect != EItemSioEffectPot_Max) screen->getEggs()[0]->addPotSalt(c.potEffect);
    EXPECT_EQ(ask(screen, c.tag), c.expected) << "tag " << c.tag << " pot effect " << c.potEffect;
    EXPECT_EQ(stock(c.tag), 3);
  }
}

TEST_F(BoilSaltTest, SmallSaltsWithOnlyBoiledEggsDoNothingExceptTheRotSalt) {
  SaveData::getInstance()->setFlg(ERead_Tuto_Boil_Rot, true);
  // The egg is 61 seconds past its just-boiled time, so speed, not-rot and info salts have nothing
  // left to change. The rot salt is still offered, and its stock stays at 3 only because ask()
  // says no. The revive is refused because no egg is rotten.
  addRecord(EItem_Tamago_00, ParameterBoilData::getJustTime(EItem_Tamago_00) + 61, EEggState_Just);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  for (int tag : {kSpeed, kNotRot, kInfo}) EXPECT_EQ(ask(screen, tag), kNoEffect) << tag;
  EXPECT_EQ(ask(screen, kRot), DialogContent::kSaltRot.message);
  EXPECT_EQ(ask(screen, kRevive), kNoEffect);
  for (int tag : {kSpeed, kNotRot, kInfo, kRot, kRevive}) EXPECT_EQ(stock(tag), 3) << tag;
}

TEST_F(BoilSaltTest, ALargeSaltSetsADayLongPotEffectOnEveryEggAndAnActiveOneIsRefused) {
  // True means the quest's pop-up is still due; once it has been shown further down, the same call
  // gives false.
  ASSERT_TRUE(Quest::isShowClearDialog(EQuest_Large_Salt));
  addRecord(EItem_Tamago_00, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  screen->onClickSalt(kGoldL);
  clock->stepFrames(2);
  EXPECT_EQ(openMessage(), DialogContent::kSaltGoldL.message);
  ASSERT_TRUE(answer(DialogButton_Yes));
  EXPECT_TRUE(pot()->getSaltEffect(EItemSioEffectPot_Gold));
  // The answer runs 30 frames after the salt is used, too few for the game clock to reach another
  // second, so the two times are equal.
  EXPECT_EQ(pot()->getInTimeSaltEffect(EItemSioEffectPot_Gold), clock->now());
  EXPECT_EQ(screen->getActivePotEffects(), std::vector<EItemSioEffectPot>{EItemSioEffectPot_Gold});
  EXPECT_TRUE(screen->getEggs()[0]->checkSalt(EItemSioEffectEgg_Gold_L));
  EXPECT_EQ(stock(kGoldL), 2);
  // The quest pop-up follows the boil.
  clock->stepFrames(150);
  ASSERT_EQ(dialogs<QuestDialog>().size(), 1u);
  EXPECT_EQ(dialogs<QuestDialog>()[0]->getQuestKind(), EQuest_Large_Salt);
  EXPECT_FALSE(Quest::isShowClearDialog(EQuest_Large_Salt));
  dialogs<QuestDialog>()[0]->onClickCancel();
  clock->stepFrames(30);

  EXPECT_EQ(ask(screen, kGoldL), kActive);
  EXPECT_EQ(stock(kGoldL), 2);
}

TEST_F(BoilSaltTest, APotEffectExpiresADayAfterItWasPutIn) {
  pot()->setSaltEffect(EItemSioEffectPot_Speed, true);
  // 25 hours are 90000 seconds, past the 86400 of a day, so this effect ends; the one below is an
  // hour old and stays.
  pot()->setInTimeSaltEffect(EItemSioEffectPot_Speed, kStart - 25 * 3600);
  pot()->setSaltEffect(EItemSioEffectPot_NotRot, true);
  pot()->setInTimeSaltEffect(EItemSioEffectPot_NotRot, kStart - 3600);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  clock->stepFrames(3);
  EXPECT_EQ(screen->getActivePotEffects(), std::vector<EItemSioEffectPot>{EItemSioEffectPot_NotRot});
  // The flag in the save is cleared too, not just the screen's list of active effects.
  EXPECT_FALSE(pot()->getSaltEffect(EItemSioEffectPot_Speed));
  EXPECT_TRUE(pot()->getSaltEffect(EItemSioEffectPot_NotRot));
  EXPECT_FLOAT_EQ(screen->getPotGauge(EItemSioEffectPot_NotRot)->getPositionY(), 773);
  addRecord(EItem_Tamago_00, 0);
  screen = open();
  ASSERT_TRUE(screen);
  screen->showTimeGauge();
  clock->stepFrames(20);
  screenshot("boil_pot_salts");
}

TEST_F(BoilSaltTest, TheReviveBringsBothRottenEggsBackAfterOnePointOneSecondsAndIsSaved) {
  SaveData::getInstance()->setFlg(ERead_Tuto_Boil_Rot, true);
  addRecord(EItem_Tamago_00, 0, EEggState_Kusa);
  addRecord(EItem_Tamago_01, 0, EEggState_Kusa);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  screen->onClickSalt(kRevive);
  clock->stepFrames(2);
  EXPECT_EQ(openMessage(), DialogContent::kSaltRevive.message);
  ASSERT_TRUE(answer(DialogButton_Yes));  // 30 frames
  for (BoilEgg* egg : screen->getEggs()) EXPECT_EQ(egg->getState(), EEggState_Kusa);
  // At 60 frames a second, 1.1 seconds are 66 frames. The 30 frames run by the answer are too few,
  // which is why the eggs above are still rotten; 40 more make 70.
  clock->stepFrames(40);
  for (BoilEgg* egg : screen->getEggs()) EXPECT_EQ(egg->getState(), EEggState_Over);
  EXPECT_EQ(stock(kRevive), 2);

  // Killed now: the stored game has both eggs back and the salt used.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  // The screen has to be gone before the save is reset, because its eggs work on records that
  // belong to that save.
  step(2);
  // Drops the save held in memory, so the next getInstance() reads what was stored.
  SaveData::resetForTest();
  ASSERT_EQ(SaveData::getInstance()->getBoilEgg().size(), 2u);
  for (const auto& record : SaveData::getInstance()->getBoilEgg())
    EXPECT_EQ(record->getStatus(), EEggState_Over);
  EXPECT_EQ(stock(kRevive), 2);
}

TEST_F(BoilSaltTest, NoStockNoAnswer) {
  // This is the item behind menu position kSpeedL. With none in stock the touch opens no dialog at
  // all, not even a refusal.
  SaveData::getInstance()->setSaltNum(EItem_Sio_Ara_L, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(ask(screen, kSpeedL), "");
}

}  // namespace
