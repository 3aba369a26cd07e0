/*
 * Plays through the boiling screen as a whole: its menus, dropping and touching eggs, the dialogs
 * it opens on entry, and the fade-in form. A test usually prepares the save first, then calls
 * open(), which builds the screen from it, and steps frames until the animation in question has
 * run. Results are read from both sides, the nodes on the screen and the records in the save,
 * since an egg has to enter and leave both together. Touches go through real taps where the place
 * or the blocking of touches matters, and through direct calls elsewhere.
 */
#include "game/boil/BoilScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemToggle.h"
#include "game/boil/BoilEggHatch.h"
#include "game/boil/GameScenes.h"
#include "game/boil/TimeGauge.h"
#include "game/data/ParameterBoilData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveDataBoilPot.h"
#include "game/data/SaveDataMubbo.h"
#include "game/pot/KaramukiScene.h"
#include "game/ui/DialogContent.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/boil/BoilSceneFixture.h"

namespace {

// These are compared with the numbers takeEffects() returns. Tests call it once before the action
// to throw away earlier sounds, and again after it to read the new ones.
constexpr SeType kSeSplash = static_cast<SeType>(7);
constexpr SeType kSeEggTouch = static_cast<SeType>(8);
constexpr SeType kSeCredit = static_cast<SeType>(12);
constexpr SeType kSeRefuse = static_cast<SeType>(13);

class BoilSceneTest : public BoilSceneFixture {
 protected:
  // Drops an egg of the kind through the open egg menu.
  void dropEgg(int kind) {
    char name[32];
    std::snprintf(name, sizeof name, "select_egg%02d", kind);
    // A failed ASSERT here leaves only this helper, not the test that called it, which goes on
    // with no egg dropped. Kind 2 taps "select_egg02".
    ASSERT_TRUE(tap(name));
  }
  // Touches a main-menu toggle wherever the menu bar's strip lies.
  static void tapToggle(engine::MenuItemToggle* toggle) { toggle->activate(); }
  // Counts records in the save, while the screen's getEggs() counts the nodes; the save is looked
  // up on each call, so it also works after freshSave().
  static int eggsInSave() { return static_cast<int>(SaveData::getInstance()->getBoilEgg().size()); }
};

TEST_F(BoilSceneTest, AnEmptyPotOpensTheEggMenuAtOnceAndTheBackgroundClosesIt) {
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  // Index 1 is the open state of a menu toggle and 0 the closed one.
  EXPECT_EQ(screen->getEggToggle()->getSelectedIndex(), 1u);
  EXPECT_TRUE(screen->getEggMenu()->isVisible());
  EXPECT_TRUE(screen->getRestPanel()->isVisible());
  EXPECT_EQ(textOf("select_egg00/count"), "01");
  clock->stepFrames(30);
  screenshot("boil_egg_menu");

  driver().tap(engine::Vec2(320, 640));
  // The closing is animated, so the menu is hidden only after some frames.
  clock->stepFrames(40);
  EXPECT_EQ(screen->getEggToggle()->getSelectedIndex(), 0u);
  EXPECT_FALSE(screen->getEggMenu()->isVisible());
  EXPECT_FALSE(screen->getRestPanel()->isVisible());
  EXPECT_FALSE(screen->isEggTouchLocked());
  screenshot("boil_empty_pot");
}

TEST_F(BoilSceneTest, AMenuOpenedAgainWhileClosingStaysOpen) {
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  clock->stepFrames(10);
  struct Case {
    engine::MenuItemToggle* toggle;
    engine::Menu* menu;
  };
  for (const Case& c : {Case{screen->getEggToggle(), screen->getEggMenu()},
                        Case{screen->getSaltToggle(), screen->getSaltMenu()}}) {
    // The empty pot has already opened the egg menu, where another touch would close it, so the
    // toggle is touched only when it is closed.
    if (c.toggle->getSelectedIndex() == 0) tapToggle(c.toggle);
    clock->stepFrames(10);
    ASSERT_TRUE(c.menu->isVisible());
    tapToggle(c.toggle);  // closes
    clock->stepFrames(3);
    tapToggle(c.toggle);  // and opens again before the close has ended
    // Long enough for the first close to have ended, had it kept running; its end must not hide or
    // disable the menu that was opened since.
    clock->stepFrames(40);
    EXPECT_EQ(c.toggle->getSelectedIndex(), 1u);
    EXPECT_TRUE(c.menu->isVisible());
    EXPECT_TRUE(c.menu->isEnabled());
    tapToggle(c.toggle);
    clock->stepFrames(40);
    EXPECT_FALSE(c.menu->isVisible());
  }
}

TEST_F(BoilSceneTest, TheMenuBarsBoilButtonOpensTheBoilingScreen) {
  // SetUp clears the registered scenes, so without this call there would be no boiling scene to
  // create.
  GameScenes::install();
  ASSERT_TRUE(TopMenuScenes::has(ETopMenuLayerStatus_Boil));
  engine::Scene* scene = TopMenuScenes::create(ETopMenuLayerStatus_Boil);
  ASSERT_TRUE(scene);
  engine::Director::getInstance()->replaceScene(scene);
  step(2);
  EXPECT_TRUE(running());
}

TEST_F(BoilSceneTest, AKindOutOfStockOnlyRefusesAndAFullPotShowsThePopUp) {
  SaveData* save = SaveData::getInstance();
  save->setEggNum(EItem_Tamago_01, 0);
  save->setEggNum(EItem_Tamago_00, 5);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  takeEffects();
  dropEgg(1);
  // An empty stock gives the refusing sound alone; the pop-up is kept for a full pot.
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeRefuse});
  EXPECT_EQ(eggsInSave(), 0);
  EXPECT_FALSE(screen->getPotFullPopup());

  // A pot of power 0 holds five eggs; once full the menu closes by itself.
  struct Case {
    int power;
    size_t images;
  };
  for (const Case& c : {Case{0, 2}, Case{5, 1}}) {
    freshSave();
    // freshSave() resets the save, so the pointer taken before it must not be used any more.
    save = SaveData::getInstance();
    save->getBoilPot()->setPower(static_cast<ESaveDataPower>(c.power));
    const int capacity = save->getBoilPot()->getPowerEggNum();
    // Leaves one place free: power 0 gets four eggs and power 5 gets nine. As the pot is not
    // empty, the egg menu does not open by itself and is opened below.
    for (int i = 0; i < capacity - 1; ++i) addRecord(EItem_Tamago_00, 0);
    save->setEggNum(EItem_Tamago_00, 5);
    screen = open();
    ASSERT_TRUE(screen);
    tapToggle(screen->getEggToggle());
    clock->stepFrames(10);
    dropEgg(0);
    EXPECT_EQ(eggsInSave(), capacity);
    clock->stepFrames(40);
    EXPECT_FALSE(screen->getEggMenu()->isVisible()) << "power " << c.power;
    // The first full pot points at the duck, once.
    EXPECT_EQ(openMessage(), DialogContent::kMiniGameHint.message);
    // The hint has two pages, so it takes two answers before the duck is pointed at and the flag
    // is set.
    ASSERT_TRUE(answer(DialogButton_Yes));
    clock->stepFrames(2);
    ASSERT_TRUE(answer(DialogButton_Yes));
    clock->stepFrames(2);
    EXPECT_TRUE(screen->getDuckHint());
    EXPECT_TRUE(save->getFlg(ERead_Tuto_Boil_Duck));
    // The menu can still be opened over a full pot; it is the drop that is refused, with the
    // pop-up and without touching the save.
    tapToggle(screen->getEggToggle());
    clock->stepFrames(10);
    takeEffects();
    dropEgg(0);
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeRefuse});
    EXPECT_EQ(eggsInSave(), capacity);
    ASSERT_TRUE(screen->getPotFullPopup());
    EXPECT_EQ(screen->getPotFullPopup()->getChildren().size(), c.images) << "power " << c.power;
  }
}

TEST_F(BoilSceneTest, ADroppedEggFallsSplashesSinksAndBobsWithinThePot) {
  SaveData::getInstance()->setEggNum(EItem_Tamago_02, 3);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  dropEgg(2);
  ASSERT_EQ(screen->getEggs().size(), 1u);
  BoilEgg* egg = screen->getEggs()[0];
  EXPECT_EQ(SaveData::getInstance()->getEggNum(EItem_Tamago_02), 2);
  EXPECT_EQ(textOf("select_egg02/count"), "02");
  EXPECT_FLOAT_EQ(egg->getPositionX(), BoilScene::getEggSlotX(0));
  EXPECT_EQ(notices.rebuilds, 2);  // entry and the new egg

  takeEffects();
  clock->stepFrames(2);
  EXPECT_EQ(egg->getSequence(), EEggSeq_Fall);
  EXPECT_GT(egg->getPositionY(), 800);
  // The bound of 60 frames keeps a falling egg that never lands from hanging the test; the check
  // after the loop then fails.
  int frames = 0;
  while (egg->getSequence() == EEggSeq_Fall && frames++ < 60) clock->stepFrames(1);
  EXPECT_EQ(egg->getSequence(), EEggSeq_Sink);
  EXPECT_EQ(count(takeEffects(), kSeSplash), 1);
  clock->stepFrames(70);
  EXPECT_EQ(egg->getSequence(), EEggSeq_Bob);
  // Two seconds of bobbing at 60 frames a second, checked at every frame so that a brief jump out
  // of the pot is caught.
  for (int i = 0; i < 120; ++i) {
    clock->stepFrames(1);
    ASSERT_GE(egg->getPositionY(), 300);
    ASSERT_LE(egg->getPositionY(), 760);
  }
}

TEST_F(BoilSceneTest, ADoneEggTouchedGoesToPeelingWithItsRecord) {
  SaveDataBoilEgg* record = addRecord(EItem_Tamago_00, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  BoilEgg* egg = screen->getEggs()[0];
  // The egg goes in raw and is done only by the jump, so the open screen itself has to notice the
  // change.
  clock->jump(ParameterBoilData::getJustTime(EItem_Tamago_00) + 61);
  clock->stepFrames(2);
  // Both done states pass, as this test is not about which one the egg gets.
  EXPECT_TRUE(egg->getState() == EEggState_Just || egg->getState() == EEggState_RareJust);
  takeEffects();
  tapEgg(egg);
  EXPECT_EQ(count(takeEffects(), kSeEggTouch), 1);
  EXPECT_EQ(BoilScene::getLastPeeledMubbo(), record->getMubbo());
  // The change of scene takes effect on a later frame, not within the tap.
  step(2);
  EXPECT_TRUE(runningLayer<KaramukiScene>());
}

TEST_F(BoilSceneTest, TheCharacterPeeledLastIsNotPeeledAgainWhileTheEggCanHatchAnother) {
  SaveData* save = SaveData::getInstance();
  const int start = ParameterPotData::getStartMubboIndex(EItem_Pot_00);
  const int count = ParameterPotData::getPotMubboMaxNum(EItem_Pot_00);
  std::vector<int> plain;
  for (int i = start; i < start + count; ++i) {
    // Holds every character of the pot, so that the egg has others to choose from; `plain`
    // collects those that are not special, and at least two are needed for a replacement to exist.
    save->getMubbo()[static_cast<size_t>(i)]->setHoldrNum(1);
    if (!BoilEggHatch::isSpecial(i)) plain.push_back(i);
  }
  ASSERT_GE(plain.size(), 2u);
  SaveDataBoilEgg* record = addRecord(EItem_Tamago_00, ParameterBoilData::getJustTime(EItem_Tamago_00) + 61);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  clock->stepFrames(2);
  // Set after the first frames, in which the raw record turns into a done egg, so that step cannot
  // replace the character chosen here. The egg and the last peeled character now agree, and the
  // tap has to pick another plain one.
  record->setMubbo(static_cast<EItemMubbo>(plain[0]));
  BoilScene::setLastPeeledMubbo(plain[0]);
  tapEgg(screen->getEggs()[0]);
  EXPECT_NE(record->getMubbo(), plain[0]);
  EXPECT_FALSE(BoilEggHatch::isSpecial(record->getMubbo()));
  EXPECT_EQ(BoilScene::getLastPeeledMubbo(), record->getMubbo());
  EXPECT_EQ(record->getStatus(), EEggState_Just);
}

TEST_F(BoilSceneTest, ThrowingAwayARawEggTakesOneAnswerAndWithdrawsItsNotice) {
  addRecord(EItem_Tamago_00, 0);
  addRecord(EItem_Tamago_00, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  BoilEgg* egg = screen->getEggs()[0];
  tapEgg(egg);
  EXPECT_EQ(openMessage(), DialogContent::kThrowRawEgg.message);
  EXPECT_TRUE(screen->isEggTouchLocked());
  // Another touch while the question is up asks nothing more.
  tapEgg(screen->getEggs()[1]);
  // The count includes dialogs that are closing, so a second question could not go unseen.
  EXPECT_EQ(dialogs<GenericDialog>().size(), 1u);

  const int rebuilds = notices.rebuilds;
  ASSERT_TRUE(answer(DialogButton_Yes));
  EXPECT_FALSE(screen->isEggTouchLocked());
  // The leaving egg takes no touch, and is gone once its jump has ended.
  clock->stepFrames(30);
  EXPECT_EQ(screen->getEggs().size(), 1u);
  EXPECT_EQ(eggsInSave(), 1);
  EXPECT_GT(notices.rebuilds, rebuilds);
  // The answered dialog may still be on the scene while it closes; openMessage() passes over it.
  EXPECT_TRUE(dialogs<GenericDialog>().empty() || openMessage().empty());
}

TEST_F(BoilSceneTest, ATouchOnALeavingEggIsIgnored) {
  addRecord(EItem_Tamago_00, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  BoilEgg* egg = screen->getEggs()[0];
  // Forces the leaving state directly, without going through the question. Besides opening no
  // dialog, the touch must not leave the lock set, which would block later touches on the other
  // eggs.
  egg->setSequence(EEggSeq_JumpOut);
  tapEgg(egg);
  EXPECT_TRUE(openMessage().empty());
  EXPECT_FALSE(screen->isEggTouchLocked());
}

TEST_F(BoilSceneTest, ARottenEggIsPeeledWithTheHiddenPotElseThrownAwayWithTheRightHint) {
  struct Case {
    EItemPot pot;
    bool uraOwned;
    const DialogData* row;
  };
  // Owning the hidden pots decides between peeling and the progress hint for pot 00. For pot 07
  // they are owned and the egg is still thrown away, with the same hint as pot 03 gets without
  // them.
  const Case cases[] = {
      {EItem_Pot_00, true, &DialogContent::kPeelRotEgg},
      {EItem_Pot_00, false, &DialogContent::kThrowRotEggProgress},
      {EItem_Pot_03, false, &DialogContent::kThrowRotEggUraPot},
      {EItem_Pot_07, true, &DialogContent::kThrowRotEggUraPot},
  };
  for (const Case& c : cases) {
    freshSave();
    SaveData* save = SaveData::getInstance();
    // Unless this is set, the first-rot warning opens on entry and locks the eggs, and the tap
    // below would ask nothing.
    save->setFlg(ERead_Tuto_Boil_Rot, true);
    save->getBoilPot()->setPot(c.pot);
    for (int i = 0; i < EItem_UraPot_Max; ++i) save->setUraPot(static_cast<EItemUraPot>(i), c.uraOwned);
    addRecord(EItem_Tamago_00, 0, EEggState_Kusa);
    BoilScene* screen = open();
    ASSERT_TRUE(screen);
    tapEgg(screen->getEggs()[0]);
    EXPECT_EQ(openMessage(), c.row->message) << "pot " << c.pot;
    // No keeps the egg, but has to release the touch lock all the same.
    ASSERT_TRUE(answer(DialogButton_No));
    EXPECT_FALSE(screen->isEggTouchLocked());
  }
}

TEST_F(BoilSceneTest, TheFirstRottenEggShowsTheFourStepWarningOncePerSave) {
  addRecord(EItem_Tamago_00, 0, EEggState_Kusa);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  ASSERT_EQ(dialogs<StepDialog>().size(), 1u);
  EXPECT_TRUE(screen->isEggTouchLocked());
  EXPECT_EQ(openMessage(), DialogContent::kRotEggShock.message);
  for (int page = 0; page < 4; ++page) {
    ASSERT_TRUE(answer(DialogButton_Yes)) << page;
    // Gives the next page time to come up before it is answered.
    clock->stepFrames(2);
  }
  EXPECT_FALSE(screen->isEggTouchLocked());
  EXPECT_TRUE(SaveData::getInstance()->getFlg(ERead_Tuto_Boil_Rot));

  // The rotten egg is still in the save, so it is the flag that keeps the warning away.
  open();
  EXPECT_TRUE(dialogs<StepDialog>().empty());
}

TEST_F(BoilSceneTest, OfferWallBillsAreCreditedUpToTheCapAndTheRestStaysPending) {
  SaveData* save = SaveData::getInstance();
  // Room for 9 with 50 pending: 9 are credited and 41 stay pending, and the notice names the 9.
  save->setMoney(SaveData::kMoneyMax - 9);
  save->setTapjoyMoney(50);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(save->getMoney(), SaveData::kMoneyMax);
  EXPECT_EQ(save->getTapjoyMoney(), 41);
  EXPECT_EQ(count(takeEffects(), kSeCredit), 1);
  std::string expected = DialogContent::kOfferWallBills.message;
  // Puts the credited amount where the message has its placeholder.
  expected.replace(expected.find("%d"), 2, "9");
  EXPECT_EQ(openMessage(), expected);
  ASSERT_TRUE(answer(DialogButton_Yes));

  // Nothing fits: no notice, nothing lost.
  open();
  EXPECT_EQ(save->getTapjoyMoney(), 41);
  EXPECT_TRUE(openMessage().empty());
}

TEST_F(BoilSceneTest, RestoredEggsBobAtTheirSlotsDamagedOnesAreDroppedAndADelayHoldsThem) {
  addRecord(EItem_Tamago_00, 0);
  SaveDataBoilEgg* damaged = SaveData::getInstance()->addBoilEgg();
  damaged->setStatus(EEggState_Nama);  // kind never set
  addRecord(EItem_Tamago_01, 0);
  BoilScene* screen = open(1.0f, 1);
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->getEggs().size(), 2u);
  EXPECT_EQ(eggsInSave(), 2);
  for (size_t i = 0; i < 2; ++i) {
    // Slots are counted over the eggs that remain: the third record takes slot 1, as the damaged
    // one is gone from both the screen and the save.
    EXPECT_FLOAT_EQ(screen->getEggs()[i]->getPositionX(), BoilScene::getEggSlotX(static_cast<int>(i)));
    EXPECT_EQ(screen->getEggs()[i]->getSequence(), EEggSeq_Bob);
  }
  const engine::Vec2 before = screen->getEggs()[0]->getPosition();
  // The delay of one second is 60 frames. Up to here 51 have run, so the egg has not moved; the
  // next 30 make 81 and it has.
  clock->stepFrames(50);
  EXPECT_EQ(screen->getEggs()[0]->getPosition(), before);
  clock->stepFrames(30);
  EXPECT_NE(screen->getEggs()[0]->getPosition(), before);
}

TEST_F(BoilSceneTest, AFullPotMovesAndBubbles) {
  SaveData::getInstance()->getBoilPot()->setPower(static_cast<ESaveDataPower>(5));
  // Ten eggs of kinds 0 to 7, then 0 and 1 again, put in a minute apart from 0 to 540 seconds ago.
  for (int i = 0; i < BoilScene::kEggSlots; ++i) addRecord(static_cast<EItemTamago>(i % 8), 60 * i);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->getEggs().size(), 10u);
  EXPECT_EQ(screen->getEggToggle()->getSelectedIndex(), 0u);
  clock->stepFrames(90);
  // Bubbles may rise behind or in front of the eggs, so one layer having some is enough.
  EXPECT_FALSE(screen->getBackBubbles()->getChildren().empty() &&
               screen->getFrontBubbles()->getChildren().empty());
  for (BoilEgg* egg : screen->getEggs()) {
    EXPECT_GE(egg->getPositionX(), 40);
    EXPECT_LE(egg->getPositionX(), 600);
  }
  screen->showTimeGauge();
  clock->stepFrames(20);
  screenshot("boil_full_pot");
}

TEST_F(BoilSceneTest, TouchesOnTheWaterShowTheGaugesForFiveSeconds) {
  addRecord(EItem_Tamago_00, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  driver().tap(engine::Vec2(500, 820));  // open water, clear of the duck and the menu bar
  EXPECT_TRUE(screen->isTimeGaugeShown());
  clock->stepFrames(20);
  EXPECT_EQ(screen->getEggs()[0]->getTimeGauge()->getOpacity(), 255);
  // Six seconds take the clock past the five for which the gauges are shown.
  clock->advance(6);
  EXPECT_FALSE(screen->isTimeGaugeShown());
  EXPECT_EQ(screen->getEggs()[0]->getTimeGauge()->getOpacity(), 0);
}

TEST_F(BoilSceneTest, TheOfferWallNoticeCanBeAnsweredWhileTheColourFades) {
  SaveData::getInstance()->setTapjoyMoney(5);
  engine::Scene* scene = BoilScene::createColorFadeScene(engine::Color3B::WHITE, 2.0f, false);
  ASSERT_TRUE(scene);
  engine::Director::getInstance()->replaceScene(scene);
  clock->stepFrames(30);
  ASSERT_FALSE(openMessage().empty());
  // Taps the real button, because answer() calls the dialog directly and would pass even if the
  // fade swallowed the touch. After 30 frames, about half a second, the two-second fade is still
  // running.
  ASSERT_TRUE(tap("buttons/yes"));
  clock->stepFrames(30);
  EXPECT_TRUE(openMessage().empty());
}

TEST_F(BoilSceneTest, TheColourFadeFormSwallowsTouchesUntilFaded) {
  SaveData::getInstance()->setEggNum(EItem_Tamago_00, 0);
  engine::Scene* scene = BoilScene::createColorFadeScene(engine::Color3B::WHITE, 0.5f, false);
  ASSERT_TRUE(scene);
  engine::Director::getInstance()->replaceScene(scene);
  clock->stepFrames(2);
  BoilScene* screen = running();
  ASSERT_TRUE(screen);
  driver().tap(engine::Vec2(320, 640));
  EXPECT_EQ(screen->getEggToggle()->getSelectedIndex(), 1u);
  // The fade of 0.5 seconds is 30 frames. The first tap came after 2 and was swallowed; the
  // second, on the same spot, comes after 42 and closes the menu.
  clock->stepFrames(40);
  driver().tap(engine::Vec2(320, 640));
  EXPECT_EQ(screen->getEggToggle()->getSelectedIndex(), 0u);
}

}  // namespace
