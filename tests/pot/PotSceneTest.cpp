/*
 * Runs the whole pot scene on real frames and checks what the player sees against what the save
 * holds. Tests prepare SaveData first, because the scene reads it when created to choose the pot,
 * the side, the due events, the tutorial and the reward offer. After open() they act through taps,
 * drags or direct click handlers, then step frames until the animation or dialog has settled
 * before looking. Node pointers stay valid only while their scene runs, so a test that opens a
 * second scene fetches the pot again. The later tests cover the record window, the locked menu
 * bar, the way to the shop and the paid review.
 */
#include "game/pot/PotScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/ui/Widget.h"
#include "game/platform/SnsIF.h"
#include "game/pot/MubboLayer.h"
#include "game/pot/Pot.h"
#include "game/pot/PotEgg.h"
#include "game/pot/PotEvent.h"
#include "game/pot/PotTutorial.h"
#include "game/pot/RecordDialog.h"
#include "game/ui/DialogContent.h"
#include "game/ui/DialogContentBuilder.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/pot/PotSceneFixture.h"

namespace {

using engine::Vec2;

class PotSceneTest : public PotSceneFixture {};

TEST_F(PotSceneTest, WithoutEventsTheControlsShowAtOnceForTheBoilingPot) {
  hold(EItem_Pot_00, 3);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  // With nothing due, the scene has already gone through ShowUi to Idle within the few frames of
  // open().
  EXPECT_EQ(pot->getPotEvent()->getEvent(), EEventKind_Idle);
  EXPECT_TRUE(pot->getNextButton()->isVisible());
  EXPECT_TRUE(pot->getUseButton()->isVisible());
  EXPECT_FALSE(pot->getUseButton()->isEnabled()) << "already the boiling pot";
  EXPECT_FALSE(pot->getPrevButton()->isEnabled());
  EXPECT_EQ(pot->getCurrentPot()->getMubboNum(), 3);
  // The label counts the characters still missing: pot 0 has 14 and 3 are held, so it reads 11.
  EXPECT_EQ(pot->getRemainLabel()->getString(), "11");
  EXPECT_TRUE(pot->getRemainLayer()->isVisible());
  EXPECT_FALSE(pot->getCompleteMark()->isVisible());
  // Once the record button has slid in.
  seconds(0.5f);
  screenshot("pot_scene_front");
}

TEST_F(PotSceneTest, ACompleteSetTheFirstHiddenPotAndANewPotPlayInOrderEachPayingOnce) {
  hold(EItem_Pot_00, ParameterPotData::getPotMubboMaxNum(EItem_Pot_00));
  // The holdings are written before the scene opens, so the later isDirty() check speaks of the
  // payments alone.
  save()->SaveDataDoIfFlag();
  const int money = save()->getMoney();
  const int bombs = save()->getKaramukiNum();
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  EXPECT_FALSE(pot->getNextButton()->isVisible()) << "controls wait for the events";

  // The completed set: its bills come with the OK, not before.
  ASSERT_EQ(pot->getPotEvent()->getEvent(), EEventKind_PotComp);
  seconds(1.5f);
  screenshot("pot_event_complete");
  // The popup has been up for 1.5 s and the money is unchanged, so the payment hangs on the button
  // and not on the animation.
  EXPECT_EQ(save()->getMoney(), money);
  ASSERT_TRUE(tap("ok_button", pot->getEventLayer()));
  frames(4);
  EXPECT_EQ(save()->getMoney(), money + PotEvent::kCompBills);
  EXPECT_TRUE(save()->getFlg(ERead_PotComp_00));
  EXPECT_FALSE(save()->isDirty()) << "paid and saved together";

  // The first hidden pot, with its step dialog and the pointer at the tabs.
  ASSERT_EQ(pot->getPotEvent()->getEvent(), EEventKind_GetUraPot_00);
  seconds(1.2f);
  screenshot("pot_event_urapot");
  // The hidden pot is not owned while its popup shows; the OK grants it, before the step dialog
  // has been answered.
  EXPECT_FALSE(save()->getUraPot(EItem_UraPot_00));
  ASSERT_TRUE(tap("ok_button", pot->getEventLayer()));
  frames(2);
  EXPECT_TRUE(save()->getUraPot(EItem_UraPot_00));
  EXPECT_TRUE(save()->getFlg(ERead_Get_UraPot_00));
  // The scene has turned to the hidden side by itself, so the steps that follow are read with the
  // new pot in view.
  EXPECT_EQ(pot->getCurrentPot()->getPotType(), EPotType_Ura);
  // Answers each page of the step dialogs and returns true only if there was one, so the
  // expectation also proves that they came.
  EXPECT_TRUE(answerSteps());
  frames(3);

  // The new pot, whose bombs come with the pot at the step's end.
  ASSERT_EQ(pot->getPotEvent()->getEvent(), EEventKind_GetPot);
  seconds(1.2f);
  ASSERT_TRUE(tap("ok_button", pot->getEventLayer()));
  frames(2);
  // Here the OK grants nothing yet. Unlike the hidden pot, pot 1 and its bombs are paid when the
  // last step has been answered, so leaving in between keeps the event due.
  EXPECT_FALSE(save()->getPot(EItem_Pot_01));
  EXPECT_TRUE(answerSteps());
  frames(3);
  EXPECT_TRUE(save()->getPot(EItem_Pot_01));
  EXPECT_EQ(save()->getKaramukiNum(), bombs + PotEvent::kNewPotBombs);
  // The money still shows one payment: neither the hidden pot nor the new pot adds bills.
  EXPECT_EQ(save()->getMoney(), money + PotEvent::kCompBills);
  EXPECT_EQ(pot->getPotEvent()->getEvent(), EEventKind_Idle);
  EXPECT_TRUE(pot->getNextButton()->isVisible());

  // What the file holds after a restart replays nothing.
  SaveData::resetForTest();
  EXPECT_EQ(save()->getMoney(), money + PotEvent::kCompBills);
  EXPECT_EQ(PotEvent().initEvent(), EEventKind_ShowUi);
}

TEST_F(PotSceneTest, AfterBothSetsCompleteTheHiddenSideShowsWithItsMirroredName) {
  const int size = ParameterPotData::getPotMubboMaxNum(EItem_Pot_00);
  hold(EItem_Pot_00, size);
  hold(EItem_Pot_00, size, true);
  // Hidden pot 0 is owned and announced and pot 1 is owned, so the two completions are the only
  // events left in the list.
  save()->setUraPot(EItem_UraPot_00, true);
  save()->setFlg(ERead_Get_UraPot_00, true);
  save()->setPot(EItem_Pot_01, true);
  save()->SaveDataDoIfFlag();
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  // The main set's completion comes first, then the hidden set's, each waiting for its own OK.
  for (EEventKind event : {EEventKind_PotComp, EEventKind_UraPotComp}) {
    ASSERT_EQ(pot->getPotEvent()->getEvent(), event);
    seconds(1.6f);
    ASSERT_TRUE(tap("ok_button", pot->getEventLayer()));
    frames(4);
  }
  EXPECT_EQ(pot->getPotEvent()->getEvent(), EEventKind_Idle);
  // No tab was pressed: the event for the hidden set turned the scene to that side, and it stays
  // there after the last event.
  EXPECT_EQ(pot->getCurrentPot()->getPotType(), EPotType_Ura);
  engine::Sprite* name = pot->getPotNameSprite(EItem_Pot_00);
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->isVisible());
  // The hidden side uses the same name sprite flipped, with a horizontal scale of -1.
  EXPECT_FLOAT_EQ(name->getScaleX(), -1);
}

TEST_F(PotSceneTest, PagingFollowsTheFingerSnapsBackUnderHalfTheWidthAndTurnsOnAFlick) {
  save()->setPot(EItem_Pot_01, true);
  hold(EItem_Pot_00, 2);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  Pot* first = pot->getCurrentPot();

  // Slow: over two seconds, 200 to the left and still held.
  driver().touchDown(Vec2(400, 600));
  frames(1);
  // Ten moves of 20 with 15 frames after each make 150 frames, or 2.5 s at 60 frames a second, too
  // slow to be taken for a flick.
  for (int x = 380; x >= 200; x -= 20) {
    driver().touchMove(Vec2(x, 600));
    frames(15);
  }
  // The page moves by the finger's way times kFollow, measured while the finger is still down and
  // before any snapping.
  EXPECT_NEAR(first->getPositionX(), -200 * PageDrag::kFollow, 0.01f);
  driver().touchUp(Vec2(200, 600));
  seconds(0.4f);
  // Compares the Pot object itself, so a page rebuilt for the same pot would fail as well.
  EXPECT_EQ(pot->getCurrentPot(), first) << "under half the width snaps back";
  EXPECT_NEAR(first->getPositionX(), 0, 0.01f);

  // Quick: 60 to the left within one second turns the page.
  startOfSecond();
  dragAt(Vec2(400, 600), {Vec2(370, 600), Vec2(340, 600)}, 1);
  seconds(0.6f);
  // The 60 points are far less than the 200 that snapped back above, so it is the speed that
  // turned the page.
  ASSERT_NE(pot->getCurrentPot(), first);
  EXPECT_EQ(pot->getCurrentPot()->getPotKind(), EItem_Pot_01);
  EXPECT_NEAR(pot->getCurrentPot()->getPositionX(), 0, 0.01f);
  EXPECT_FALSE(pot->isBusy());
  EXPECT_TRUE(pot->getUseButton()->isEnabled());

  // The same 60 spread over two seconds is no flick.
  startOfSecond();
  // Two moves with 70 frames after each take over two seconds. The drag goes right, towards pot 0,
  // so a wrongly detected flick would show as a change of pot.
  dragAt(Vec2(300, 600), {Vec2(330, 600), Vec2(360, 600)}, 70);
  seconds(0.4f);
  EXPECT_EQ(pot->getCurrentPot()->getPotKind(), EItem_Pot_01);
}

TEST_F(PotSceneTest, TheEndsShowTheNeededCountAndTheUpdateNotice) {
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  // Pot 1 is not owned, so paging forward stops at pot 0 and opens the hint with the number of
  // characters needed.
  pot->showNextPage();
  frames(30);
  EXPECT_EQ(notice(), DialogContent::kPotCollectHint.message);
  auto* count = dynamic_cast<engine::Label*>(
      topmost<GenericDialog>()->getContentLayer()->getChildByName(PotScene::kNeededCountName));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), std::to_string(ParameterPotData::getNextPotNum(EItem_Pot_00)));
  EXPECT_EQ(pot->getCurrentPot()->getPotKind(), EItem_Pot_00);
  // Closes the hint first, or the check after showPrevPage() would still find its message.
  topmost<GenericDialog>()->onClickYes();
  frames(30);

  pot->showPrevPage();
  frames(30);
  EXPECT_EQ(notice(), "") << "nothing before the first pot";

  // With every pot up to 5 owned there is no needed count left to show, so the same step forward
  // gives the other notice.
  for (int p = EItem_Pot_01; p <= EItem_Pot_05; ++p) save()->setPot(static_cast<EItemPot>(p), true);
  save()->getBoilPot()->setPot(EItem_Pot_05);
  // The scene opens on the boiling pot, so a new one is needed to start at pot 5. The earlier
  // pointer belongs to the replaced scene.
  pot = open();
  pot->showNextPage();
  frames(30);
  EXPECT_EQ(notice(), DialogContent::kPotUpdateComing.message);
  EXPECT_EQ(pot->getCurrentPot()->getPotKind(), EItem_Pot_05);
}

TEST_F(PotSceneTest, TheHiddenSidePagesOnlyToOwnedPotsAndShowsTheBuyOverlayWithoutItsPot) {
  save()->setUraPot(EItem_UraPot_00, true);
  save()->setFlg(ERead_Get_UraPot_00, true);
  // Main pot 1 is owned but hidden pot 1 is not: the page can be reached, yet it shows the buy
  // overlay.
  save()->setPot(EItem_Pot_01, true);
  hold(EItem_Pot_00, 4, true);
  PotScene* pot = open(EPotType_Ura);
  ASSERT_NE(pot, nullptr);
  EXPECT_EQ(pot->getCurrentPot()->getPotType(), EPotType_Ura);
  EXPECT_EQ(pot->getCurrentPot()->getMubboNum(), 4);
  // Hidden pot 0 is owned, so its page shows the eggs without an overlay.
  EXPECT_EQ(pot->getCurrentPot()->getBuyOverlay(), nullptr);
  seconds(0.5f);
  screenshot("pot_scene_hidden");
  pot->showNextPage();
  seconds(0.6f);
  EXPECT_EQ(pot->getCurrentPot()->getPotKind(), EItem_Pot_01);
  EXPECT_NE(pot->getCurrentPot()->getBuyOverlay(), nullptr) << "hidden pot 1 not bought";
  frames(10);
  screenshot("pot_scene_hidden_buy");
  // Pages follow the ownership of the main pots. Pot 2 is not owned, so the scene stays and
  // explains instead of showing a further overlay.
  pot->showNextPage();
  frames(30);
  EXPECT_EQ(notice(), DialogContent::kPotShopLater.message) << "pot 2 is not owned";
}

TEST_F(PotSceneTest, TheSecretSideShowsTheMainSetAsItsOwnEggs) {
  // Only main characters are held, so the two eggs found on the secret side must come from the
  // main set.
  hold(EItem_Pot_00, 2);
  PotScene* pot = open(EPotType_Maruhi);
  ASSERT_NE(pot, nullptr);
  EXPECT_EQ(pot->getCurrentPot()->getPotType(), EPotType_Maruhi);
  EXPECT_EQ(pot->getCurrentPot()->getMubboNum(), 2);
  EXPECT_EQ(pot->getTabs()->getSelection(), pot->getTabs()->getChildren().front());
  EXPECT_EQ(pot->getRecordButton()->isVisible(), false) << "no record on the secret side";
}

TEST_F(PotSceneTest, TheSideTabsSwitchSidesOrExplainTheLock) {
  hold(EItem_Pot_00, 2);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  // Hidden pot 0 is not owned yet, so the tab opens the hint and the side stays as it was.
  pot->onClickTabUra();
  frames(30);
  EXPECT_EQ(notice(), DialogContent::kPotUraHint.message);
  EXPECT_EQ(pot->getCurrentPot()->getPotType(), EPotType_Omote);
  topmost<GenericDialog>()->onClickYes();
  frames(30);

  // The click reads ownership from the save at that moment, so the tab works without opening the
  // scene again.
  save()->setUraPot(EItem_UraPot_00, true);
  pot->onClickTabUra();
  // The scene is busy from the click until the turn has ended; the side is checked only after
  // that.
  EXPECT_TRUE(pot->isBusy());
  seconds(0.6f);
  EXPECT_FALSE(pot->isBusy());
  EXPECT_EQ(pot->getCurrentPot()->getPotType(), EPotType_Ura);
  EXPECT_FLOAT_EQ(pot->getPotNameSprite(EItem_Pot_00)->getScaleX(), -1);
  // The secret tab answers with a notice when pressed, though open() can start the scene on that
  // side directly.
  pot->onClickTabMaruhi();
  frames(30);
  EXPECT_EQ(notice(), DialogContent::kPotMoreComing.message);
}

TEST_F(PotSceneTest, TheReviewAndShareOffersFollowTheRollTheVersionAndThePosts) {
  struct Case {
    float roll;
    const char* version;
    int tweets;
    bool tutorialDone;
    int offer;
  };
  // Neighbouring rows change one input at a time where they can. A roll of 0.05 offers the review,
  // while 0.04 with a version stored gives the share instead; 0.12 gives the share until one tweet
  // is counted, and 0.2 gives nothing. In the last row the unfinished tutorial blocks a roll that
  // would otherwise win.
  const Case kCases[] = {
      {0.05f, "", 0, true, EBillGetType_Review},
      {0.04f, "1.0.3", 0, true, EBillGetType_Share},
      {0.12f, "", 0, true, EBillGetType_Share},
      {0.12f, "", 1, true, 0},
      {0.2f, "", 0, true, 0},
      {0.05f, "", 0, false, 0},
  };
  // Both quest entries are set for all rows, so the differences between the rows come from the
  // case values alone.
  save()->getQuest()->setReview(true);
  save()->getQuest()->setSns(true);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.roll << " " << c.version << " " << c.tweets << " "
                                    << c.tutorialDone);
    setRoll(c.roll);
    save()->setAppVersion(c.version);
    save()->setTwitterNum(c.tweets);
    save()->setTutorialPot(ETutorialPot_Init, c.tutorialDone);
    // The layer is created but not put on screen: the offer is already decided in create(), so
    // everything it depends on must be set before.
    PotScene* pot = PotScene::create(EPotType_Omote);
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->getBillGetType(), c.offer);
  }
}

TEST_F(PotSceneTest, TheTutorialPointsThroughWorldSpaceAndSkipsAnEmptyPot) {
  save()->setTutorialPot(ETutorialPot_Init, false);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  ASSERT_NE(pot->getTutorial(), nullptr);
  // During the tutorial the record button is not built at all, so code using it must expect null.
  EXPECT_EQ(pot->getRecordButton(), nullptr);
  seconds(0.6f);
  EXPECT_TRUE(answerSteps());
  frames(3);
  // No character to point at: both explanations ran back to back.
  EXPECT_EQ(pot->getTutorial()->getTutoStep(), EPotTutoStep_PointMenu);
  // The flag is set once the explanations have run, which is why it is cleared again before the
  // second half.
  EXPECT_TRUE(save()->getTutorialPot(ETutorialPot_Init));

  save()->setTutorialPot(ETutorialPot_Init, false);
  save()->setUraPot(EItem_UraPot_00, true);
  // One hidden character gives the pointer a target, so this time the tutorial stops at the egg
  // instead of passing on.
  hold(EItem_Pot_00, 1, true);
  pot = open(EPotType_Ura);
  ASSERT_NE(pot->getTutorial(), nullptr);
  seconds(0.6f);
  EXPECT_TRUE(answerSteps());
  frames(3);
  ASSERT_EQ(pot->getTutorial()->getTutoStep(), EPotTutoStep_PointMubbo);
  engine::Sprite* pointer = pot->getTutorial()->getPointer();
  ASSERT_NE(pointer, nullptr);
  const Vec2 seen = pot->getCurrentPot()->getMubboWorldPos(0);
  // The height may differ by up to 20, while the horizontal position has to match exactly.
  EXPECT_NEAR(pointer->getPositionY(), seen.y, 20);
  EXPECT_FLOAT_EQ(pointer->getPositionX(), seen.x);
  // The hidden side is mirrored over a width of 640, so an egg at local x 200 is seen at 440. A
  // pointer placed by the local position would miss it.
  EXPECT_FLOAT_EQ(seen.x, 640 - pot->getCurrentPot()->getMubboPos(0).x) << "the mirrored side";
}

TEST_F(PotSceneTest, APostAnsweredAfterTheSceneHasGoneReachesNothing) {
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  // Both posts name the scene's layer as their owner and are left unanswered while the scene is
  // replaced.
  PlatformIF::SnsIF::postTweet(pot, "text", "path");
  PlatformIF::SnsIF::postImageToLine(pot, "path");
  SceneChange::replace(engine::Scene::create());
  frames(3);
  // Makes sure the pot layer is gone before the answers arrive; otherwise they would reach a
  // living receiver and prove nothing.
  ASSERT_EQ(running(), nullptr);
  PlatformIF::SnsIF::onTweetFinised(true);
  PlatformIF::SnsIF::onLineFinised(true);
  frames(3);
  EXPECT_EQ(notice(), "");
}

TEST_F(PotSceneTest, TheScreenshotButtonsPostSilently) {
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  // Drops the sounds of opening, so the count below covers just the two button clicks.
  takeEffects();
  pot->onClickTwitter();
  pot->onClickLine();
  frames(2);
  EXPECT_EQ(count(takeEffects(), kSeDecide), 0) << "the post buttons play no decision sound";
}

TEST_F(PotSceneTest, UsingThisPotAsksThenEmptiesTheBoilingPot) {
  save()->setPot(EItem_Pot_01, true);
  // Puts an egg in the boiling pot, or its being empty at the end would not show that the change
  // cleared it.
  save()->addBoilEgg();
  PotScene* pot = open();
  pot->showNextPage();
  seconds(0.6f);
  // Pot 1 is on screen while pot 0 is still boiling, so the button is free to use.
  ASSERT_TRUE(pot->getUseButton()->isEnabled());
  pot->onClickUse();
  frames(30);
  ASSERT_EQ(notice(), DialogContent::kPotChangeAsk.message);
  // The change happens on this answer. Afterwards pot 1 is the boiling pot, so its use button goes
  // dead like that of pot 0 before.
  topmost<GenericDialog>()->onClickYes();
  frames(30);
  EXPECT_EQ(save()->getBoilPot()->getPot(), EItem_Pot_01);
  EXPECT_TRUE(save()->getBoilEgg().empty());
  EXPECT_FALSE(pot->getUseButton()->isEnabled());
}

}  // namespace

namespace {

using engine::Vec2;

class PotSceneExtrasTest : public PotSceneFixture {};

TEST_F(PotSceneExtrasTest, TheRecordWindowCountsCopiesOfBothSetsAndRefillsForAnotherPot) {
  save()->setPot(EItem_Pot_01, true);
  // The numbers are chosen to tell the sums apart: pot 0 has 3 main and 2 hidden copies, so it
  // shows 5; the 4 copies in pot 1 bring the total to 9.
  save()->getMubbo()[0]->setHoldrNum(3);
  save()->getMubboUra()[1]->setHoldrNum(2);
  const int pot1First = ParameterPotData::getStartMubboIndex(EItem_Pot_01);
  save()->getMubbo()[pot1First]->setHoldrNum(4);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  seconds(0.5f);
  pot->onClickRecord();
  seconds(0.3f);
  RecordDialog* record = topmost<RecordDialog>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->getPotCountLabel()->getString(), "5");
  EXPECT_EQ(record->getTotalCountLabel()->getString(), "9");
  EXPECT_TRUE(record->getLayout()->getChildByName("potname_00")->isVisible());
  screenshot("pot_record_window");
  ASSERT_TRUE(tap("cancel", record->getLayout()));
  seconds(0.5f);
  // Closing hides the window and keeps it alive, so `record` may still be used below and the next
  // opening can fill the same object again.
  EXPECT_FALSE(record->isVisible());

  pot->showNextPage();
  seconds(0.6f);
  pot->onClickRecord();
  seconds(0.3f);
  EXPECT_EQ(topmost<RecordDialog>(), record) << "the same window, refilled";
  EXPECT_EQ(record->getPotCountLabel()->getString(), "4");
  // Refilling must also hide the former pot's name, since both name sprites live in the one
  // layout.
  EXPECT_FALSE(record->getLayout()->getChildByName("potname_00")->isVisible());
  EXPECT_TRUE(record->getLayout()->getChildByName("potname_01")->isVisible());
  takeEffects();
  record->onClickQuest();
  // The second click comes in the same frame and must stay silent, so only one decision sound is
  // recorded.
  record->onClickQuest();
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide}) << "once per window";
}

TEST_F(PotSceneExtrasTest, TheTutorialLocksTheBarAndClosingTheFirstCardMovesItOn) {
  save()->setTutorialPot(ETutorialPot_Init, false);
  hold(EItem_Pot_00, 1);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  TopMenuLayer* bar = pot->getMenuBar();
  ASSERT_NE(bar, nullptr);
  // The four bar buttons are locked from the start of the tutorial, before the first step dialog
  // has been answered.
  for (ETopMenuLayerStatus s : {ETopMenuLayerStatus_Yokeijo, ETopMenuLayerStatus_Shop,
                                ETopMenuLayerStatus_Boil, ETopMenuLayerStatus_Etc}) {
    EXPECT_FALSE(bar->getButton(s).item->isEnabled()) << s;
  }
  EXPECT_EQ(pot->getBillGetType(), 0) << "no offer during the tutorial";
  seconds(0.6f);
  EXPECT_TRUE(answerSteps());
  frames(3);
  ASSERT_EQ(pot->getTutorial()->getTutoStep(), EPotTutoStep_PointMubbo);

  Pot* current = pot->getCurrentPot();
  const engine::Size size = current->getMubbo(0)->getContentSize();
  // A real touch at the egg's centre, turned into screen position, shows that the tutorial leaves
  // this egg open to taps.
  driver().tap(current->getMubbo(0)->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
  seconds(0.5f);
  ASSERT_TRUE(current->isCardOpen());
  MubboLayer* cards = topmost<MubboLayer>();
  ASSERT_NE(cards, nullptr);
  // Closing the cards runs the pot's tutorial callback, which moves the step from PointMubbo to
  // Rewards and takes the pointer away.
  cards->close();
  seconds(0.5f);
  EXPECT_EQ(pot->getTutorial()->getTutoStep(), EPotTutoStep_Rewards);
  EXPECT_EQ(pot->getTutorial()->getPointer(), nullptr);
  EXPECT_TRUE(answerSteps());
  frames(3);
  EXPECT_EQ(pot->getTutorial()->getTutoStep(), EPotTutoStep_PointMenu);
  // At the menu step only the boil button is freed, so the player can go on just where the pointer
  // leads.
  EXPECT_TRUE(bar->getButton(ETopMenuLayerStatus_Boil).item->isEnabled());
  EXPECT_FALSE(bar->getButton(ETopMenuLayerStatus_Shop).item->isEnabled());

  // Done: the next visit has none.
  EXPECT_EQ(open()->getTutorial(), nullptr);
}

TEST_F(PotSceneExtrasTest, TheHiddenSidesBuyButtonSavesAndFadesOnceIntoTheShop) {
  save()->setUraPot(EItem_UraPot_00, true);
  save()->setPot(EItem_Pot_01, true);
  // Pot 1 is the boiling pot and its hidden pot is not owned, so the scene opens straight on a
  // page with the buy overlay.
  save()->getBoilPot()->setPot(EItem_Pot_01);
  PotScene* pot = open(EPotType_Ura);
  ASSERT_NE(pot, nullptr);
  engine::Node* overlay = pot->getCurrentPot()->getBuyOverlay();
  ASSERT_NE(overlay, nullptr);
  // Leaves an unsaved change behind, so the cleared dirty flag after the tap shows that the button
  // itself wrote the save.
  save()->setCoin(7);
  ASSERT_TRUE(save()->isDirty());
  ASSERT_TRUE(tap(Pot::kBuyButton, overlay));
  EXPECT_FALSE(save()->isDirty()) << "saved before leaving";
  // Counted after the first tap, so the fade is already included and a second one would raise the
  // number.
  const size_t layers = driver().runningScene()->getChildrenCount();
  ASSERT_TRUE(tap(Pot::kBuyButton, overlay));
  EXPECT_EQ(driver().runningScene()->getChildrenCount(), layers) << "one fade";
  // Taken while the fade is still running; the scene change happens only during the next 0.6 s,
  // and exactly once.
  const size_t changes = driver().sceneChanges().size();
  seconds(0.6f);
  EXPECT_EQ(driver().sceneChanges().size(), changes + 1) << "to the shop";
  seconds(1.0f);
  EXPECT_EQ(running(), nullptr);
}

TEST_F(PotSceneExtrasTest, AReviewOfferedOnEntryPaysAndShowsTheBills) {
  save()->getQuest()->setReview(true);
  // A roll this low picks the review offer; the fixture's usual 0.99 picks none.
  setRoll(0.01f);
  PotScene* pot = open();
  ASSERT_NE(pot, nullptr);
  BillGetDialog* offer = pot->getBillGetDialog();
  ASSERT_NE(offer, nullptr);
  seconds(0.5f);
  EXPECT_TRUE(offer->isVisible());
  // Read after the offer is shown and before the tap, so the difference is the review's payment
  // alone.
  const int money = save()->getMoney();
  ASSERT_TRUE(tap("review_00/button_00", offer->getLayout()));
  seconds(1.2f);
  EXPECT_EQ(save()->getMoney(), money + BillGetDialog::kFirstReviewBills);
  // The bills are already in the save when the notice shows; its label must name the amount paid,
  // 25.
  EXPECT_EQ(notice(), DialogContent::kPotBillReward.message);
  auto* amount = dynamic_cast<engine::Label*>(
      topmost<GenericDialog>()->getContentLayer()->getChildByName(DialogContentBuilder::kBillCountName));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->getString(), "25");
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(12)), 1);
}

}  // namespace
