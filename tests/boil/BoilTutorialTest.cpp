#include "game/boil/BoilTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemToggle.h"
#include "game/data/SaveDataQuest.h"
#include "game/ui/LabelEx.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/boil/BoilSceneFixture.h"

namespace {

using Steps = std::vector<EBoilTutoStep>;

class BoilTutorialTest : public BoilSceneFixture {
 protected:
  void SetUp() override {
    BoilSceneFixture::SetUp();
    finishTutorial(false);
  }
  // Sets the tutorial flags: boil flags 0-5 in order, then the pot tutorial and quest 48.
  static void setFlags(const std::vector<bool>& boil, bool pot, bool quest) {
    SaveData* save = SaveData::getInstance();
    for (size_t i = 0; i < boil.size(); ++i) save->setTutorialBoil(static_cast<ETutorialBoil>(i), boil[i]);
    save->setTutorialPot(ETutorialPot_Init, pot);
    save->getQuest()->setQuest(EQuest_Tuto, quest);
  }
  static BoilTutorial* tutorial() {
    BoilScene* screen = running();
    return screen ? screen->getTutorial() : nullptr;
  }
  static EBoilTutoStep stepNow() {
    BoilTutorial* t = tutorial();
    return t ? t->getTutoStep() : EBoilTutoStep_None;
  }
  // Taps through the talk on screen until the tutorial is at another step; false when it never moves.
  bool talkThrough() {
    const EBoilTutoStep at = stepNow();
    for (int frames = 0; frames < 600 && stepNow() == at; frames += 12) {
      clock->stepFrames(10);
      driver().tap(engine::Vec2(320, 600));
    }
    return stepNow() != at;
  }
  // Steps until the tutorial leaves its step; false when it never does.
  bool waitStep(int maxFrames = 300) {
    const EBoilTutoStep at = stepNow();
    for (int i = 0; i < maxFrames && stepNow() == at; ++i) clock->stepFrames(1);
    return stepNow() != at;
  }
  // What the peeling screen and the pot screen's tutorial do, done by hand: the egg peeled, the flag set.
  void peelTheEgg() {
    SaveData* save = SaveData::getInstance();
    leave();
    while (!save->getBoilEgg().empty()) save->delBoilEgg(save->getBoilEgg().front().get());
    save->setTutorialBoil(ETutorialBoil_Karamuki, true);
    save->Save();
  }
  void visitThePot() {
    leave();
    SaveData::getInstance()->setTutorialPot(ETutorialPot_Init, true);
    SaveData::getInstance()->Save();
  }
  void leave() {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(2);
  }
  // Does what the player does at the tutorial's step, until it moves on (visiting the peeling and pot
  // screens where it sends the player); false when it does not move.
  bool playStep() {
    if (!running()) open();
    switch (stepNow()) {
      case EBoilTutoStep_DropEgg:
        if (SaveData::getInstance()->getEggNum(EItem_Tamago_00) == 0)
          SaveData::getInstance()->setEggNum(EItem_Tamago_00, 1);
        clock->stepFrames(20);
        return tap("select_egg00") && waitStep();
      case EBoilTutoStep_WaitPeel:
        peelTheEgg();
        open();
        return true;
      case EBoilTutoStep_GoPot:
        visitThePot();
        open();
        return true;
      case EBoilTutoStep_Greeting:
      case EBoilTutoStep_BoilTalk:
      case EBoilTutoStep_PeelTalk:
      case EBoilTutoStep_PotTalk:
      case EBoilTutoStep_NoEggTalk:
        return talkThrough();
      default:
        return waitStep();
    }
  }
  static bool atEnd() { return stepNow() == EBoilTutoStep_End || stepNow() == EBoilTutoStep_None; }
  // Plays the tutorial from where it is to its end; false when it stops somewhere.
  bool playToEnd() {
    for (int moves = 0; moves < 80 && !atEnd(); ++moves)
      if (!playStep()) return false;
    return atEnd();
  }
};

TEST_F(BoilTutorialTest, TheStepsLeftFollowTheFlagsAndNeverWaitForAnEggThatCannotCome) {
  struct Case {
    std::vector<bool> boil;
    bool pot, quest;
    int eggs;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {{false, false, false, false, false, false},
       false,
       false,
       0,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 3, 12, 13, 14}},
      // Saved after the drop: the menu is offered again, the drop is not.
      {{true, false, false, false, false, false}, false, false, 1, {3, 5, 6, 7, 8, 9, 10, 11, 3, 12, 13, 14}},
      {{true, false, false, false, false, false},
       false,
       false,
       0,
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 3, 12, 13, 14}},
      {{true, true, false, false, false, false}, false, false, 1, {5, 6, 7, 8, 9, 10, 11, 3, 12, 13, 14}},
      // Boiled, but the egg is gone before it was peeled: another one is dropped.
      {{true, true, true, false, false, false}, false, false, 0, {3, 4, 8, 9, 10, 11, 3, 12, 13, 14}},
      {{true, true, true, false, true, true}, true, true, 1, {8, 9, 14}},
      {{true, true, true, true, true, false}, true, true, 1, {3, 12, 14}},
      {{true, true, true, true, true, true}, true, true, 0, {}},
  };
  for (const Case& c : cases) {
    setFlags(c.boil, c.pot, c.quest);
    Steps expected;
    for (int s : c.steps) expected.push_back(static_cast<EBoilTutoStep>(s));
    EXPECT_EQ(BoilTutorial::buildSteps(c.eggs), expected) << "eggs " << c.eggs;
  }
  EXPECT_EQ(BoilTutorial::create(nullptr), nullptr);
}

TEST_F(BoilTutorialTest, WithEverythingDoneTheScreenHasItsNavigatorDuckAndArrows) {
  finishTutorial();
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->getTutorial());
  EXPECT_TRUE(screen->getNavigator());
  EXPECT_TRUE(screen->getDuck()->isVisible());
  EXPECT_TRUE(screen->getEggToggle()->isEnabled());
}

TEST_F(BoilTutorialTest, AFirstGameIsGuidedThroughEveryStep) {
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  BoilTutorial* guide = screen->getTutorial();
  ASSERT_TRUE(guide);
  EXPECT_FALSE(screen->getNavigator());
  EXPECT_FALSE(screen->getDuck()->isVisible());
  EXPECT_FALSE(screen->getEggToggle()->isEnabled());
  EXPECT_FALSE(screen->getTopMenu()->getButton(ETopMenuLayerStatus_Shop).item->isEnabled());
  EXPECT_EQ(guide->getArmature()->getAnimation()->getCurrentMovementID(), "2_000_mochi_kihon");

  ASSERT_TRUE(waitStep());  // the turn
  EXPECT_EQ(stepNow(), EBoilTutoStep_Greeting);
  for (int i = 0; i < 400 && !guide->isReady(); ++i) clock->stepFrames(1);
  EXPECT_EQ(guide->getArmature()->getAnimation()->getCurrentMovementID(), "0_001_yoko_speak");
  EXPECT_EQ(guide->getBalloonLabel()->getString(), "あっ！ きたきた");
  screenshot("boil_tutorial_greeting");
  // A tap while the line fades in is not taken.
  driver().tap(engine::Vec2(320, 600));
  driver().tap(engine::Vec2(320, 600));
  clock->stepFrames(20);
  EXPECT_EQ(guide->getBalloonLabel()->getString(), "ボク zaz♪");
  ASSERT_TRUE(talkThrough());

  // Step 3 opens the egg menu, step 4 waits for the drop.
  clock->stepFrames(3);
  EXPECT_EQ(stepNow(), EBoilTutoStep_DropEgg);
  EXPECT_TRUE(screen->getEggMenu()->isVisible());
  EXPECT_TRUE(guide->getArrow());
  EXPECT_FALSE(guide->isTouchEnabled());
  ASSERT_TRUE(tap("select_egg00"));
  EXPECT_FALSE(guide->getArrow());
  EXPECT_TRUE(guide->isTouchEnabled());
  ASSERT_TRUE(waitStep(200));  // the egg tips over
  EXPECT_EQ(stepNow(), EBoilTutoStep_BoilTalk);
  EXPECT_TRUE(SaveData::getInstance()->getTutorialBoil(ETutorialBoil_SelectEgg));
  ASSERT_TRUE(talkThrough());
  // The boil: the egg is held just soft from the peeling talk on.
  ASSERT_TRUE(waitStep(200));
  EXPECT_EQ(stepNow(), EBoilTutoStep_PeelTalk);
  clock->stepFrames(5);
  EXPECT_EQ(screen->getEggs()[0]->getState() == EEggState_Soft ||
                screen->getEggs()[0]->getState() == EEggState_RareSoft,
            true);
  ASSERT_TRUE(talkThrough());
  EXPECT_EQ(stepNow(), EBoilTutoStep_WaitPeel);
  clock->advance(120);
  EXPECT_TRUE(screen->getEggs()[0]->getState() == EEggState_Soft ||
              screen->getEggs()[0]->getState() == EEggState_RareSoft);

  peelTheEgg();
  screen = open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(stepNow(), EBoilTutoStep_PotTalk);
  ASSERT_TRUE(talkThrough());
  clock->stepFrames(2);
  EXPECT_EQ(stepNow(), EBoilTutoStep_GoPot);
  EXPECT_TRUE(screen->getTopMenu()->getButton(ETopMenuLayerStatus_Pot).item->isEnabled());
  EXPECT_TRUE(tutorial()->getArrow());

  visitThePot();
  screen = open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(stepNow(), EBoilTutoStep_NoEggTalk);
  ASSERT_TRUE(talkThrough());
  clock->stepFrames(3);
  EXPECT_EQ(stepNow(), EBoilTutoStep_End);
  EXPECT_TRUE(SaveData::getInstance()->getTutorialBoil(ETutorialBoil_NonEgg));
  EXPECT_TRUE(tutorial()->getArrow());
  EXPECT_TRUE(screen->getTopMenu()->getButton(ETopMenuLayerStatus_Yokeijo).item->isEnabled());
}

TEST_F(BoilTutorialTest, ASaveTakenAtAnyStepAndReloadedStillReachesTheEnd) {
  for (int stop = 0; stop < 16; ++stop) {
    freshSave();
    finishTutorial(false);
    open();
    // Play on for `stop` steps, then the app is killed after a home save.
    for (int played = 0; played < stop && !atEnd(); ++played) ASSERT_TRUE(playStep()) << played;
    SaveData::getInstance()->Save();
    leave();
    SaveData::resetForTest();
    open();
    EXPECT_TRUE(playToEnd()) << "stopped after " << stop << " steps at step " << stepNow();
  }
}

TEST_F(BoilTutorialTest, TheSaveMadeWhenTheFirstEggDropsHoldsThatEggAndItsStock) {
  SaveData::getInstance()->setEggNum(EItem_Tamago_02, 1);
  open();
  for (int moves = 0; moves < 10 && stepNow() != EBoilTutoStep_DropEgg; ++moves) ASSERT_TRUE(playStep());
  ASSERT_EQ(stepNow(), EBoilTutoStep_DropEgg);
  clock->stepFrames(20);
  ASSERT_TRUE(tap("select_egg02"));
  // The app is killed right after the drop: only what the drop saved is left.
  leave();
  SaveData::resetForTest();
  SaveData* save = SaveData::getInstance();
  ASSERT_EQ(save->getBoilEgg().size(), 1u);
  const SaveDataBoilEgg& egg = *save->getBoilEgg().front();
  EXPECT_EQ(egg.getKind(), EItem_Tamago_02);
  EXPECT_EQ(egg.getStatus(), EEggState_Nama);
  EXPECT_EQ(egg.getInTime(), Clock::now());
  EXPECT_EQ(save->getEggNum(EItem_Tamago_02), 0);
}

TEST_F(BoilTutorialTest, AListEndingAtTheEndGivesTheWholeBarBack) {
  setFlags({true, true, true, true, true, false}, true, true);
  addRecord(EItem_Tamago_00, 0);
  BoilScene* screen = open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(playToEnd());
  clock->stepFrames(2);
  for (ETopMenuLayerStatus button : {ETopMenuLayerStatus_Yokeijo, ETopMenuLayerStatus_Shop,
                                     ETopMenuLayerStatus_Pot, ETopMenuLayerStatus_Etc})
    EXPECT_TRUE(screen->getTopMenu()->getButton(button).item->isEnabled()) << button;
}

}  // namespace
