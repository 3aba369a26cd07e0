/*
 * Drives the quest list screen with simulated taps and frame steps, and checks both what the
 * screen shows and what it leaves in the save data. Tests prepare the shared SaveData singleton
 * first, mostly through onlyOpen, and only then open the screen, since the rows they expect come
 * from those flags. After an input they step some frames before looking, so that touches, popups
 * and fades have taken effect. The same flags are then read back to see that rewards are paid,
 * marks cleared and tabs switched without building rows anew.
 */
#include "game/extras/QuestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/boil/GameScenes.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/extras/QuestLayer.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::Node;

// The quest list with its tutorial done, on a save whose open list is set by each test.
class QuestSceneTest : public ExtrasFixture {
 protected:
  void SetUp() override {
    ExtrasFixture::SetUp();
    // Without this flag the screen would start its tutorial, which hides the back button, locks
    // the bar and ignores taps on rows during its introduction.
    save()->setTutorialEtc(ETutorialEtc_Init, true);
  }
  static SaveData* save() { return SaveData::getInstance(); }
  static SaveDataQuest* quests() { return save()->getQuest(); }
  // Every quest's reward taken but those of open (not achieved) and pending (achieved, reward pending).
  static void onlyOpen(const std::vector<EQuest>& open, const std::vector<EQuest>& pending = {}) {
    // The loop puts all quests in the same state first, so flags left by an earlier call cannot
    // leak in. The tests that call this once per case depend on it.
    for (int i = 0; i < EQuest_Max; ++i) {
      const auto quest = static_cast<EQuest>(i);
      // Two flags make up a quest's state. Quest false means still open, both true means achieved
      // with the reward pending, and quest true with update false means the reward is taken, which
      // is the state set here.
      quests()->setQuest(quest, true);
      quests()->setQuestUpdate(quest, false);
      quests()->setQuestAppear(quest, false);
    }
    for (EQuest quest : open) quests()->setQuest(quest, false);
    // A pending quest keeps the true quest flag from the loop above, so only its update flag has
    // to change. A quest given in both lists would end with quest false and update true, so the
    // lists must not overlap.
    for (EQuest quest : pending) quests()->setQuestUpdate(quest, true);
    // This flag covers the whole save and has to agree with the quest flags: true only when at
    // least one reward is pending.
    save()->setIsAchieveQuest(!pending.empty());
  }
  QuestScene* open() { return show<QuestScene>(QuestScene::createScene(true)); }
  // Measures the first shown quest's row, so the list must hold at least one quest; front() on an
  // empty vector is undefined.
  static float rowHeight(QuestScene* screen) {
    return screen->getRow(screen->getShownQuests().front())->getContentSize().height;
  }
  // A menu without a badge sprite counts as not badged, the same as a hidden one.
  static bool barBadged(QuestScene* screen) {
    engine::Sprite* badge = screen->getFrame().getMenu()->getExclamation(ETopMenuLayerStatus_Etc);
    return badge && badge->isVisible();
  }
  // The centre of the quest's row on screen; the list starts at its top, where the first rows show.
  static engine::Vec2 rowCentre(QuestScene* screen, EQuest quest) {
    QuestLayer* row = screen->getRow(quest);
    // A quest without a row gives a point left of and below the screen's origin, so a tap there
    // misses the list instead of dereferencing null.
    if (!row) return engine::Vec2(-1, -1);
    const engine::Size size = row->getContentSize();
    // The middle is taken in the row's own space and then converted, so scrolling is accounted
    // for. A row 600 wide and 100 high gives the local point (300, 50).
    return row->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  void tapRow(QuestScene* screen, EQuest quest) {
    driver().tap(rowCentre(screen, quest));
    step();
  }
  // Opens the row's popup and takes its reward; the reward notice is then up.
  void takeReward(QuestScene* screen, EQuest quest) {
    tapRow(screen, quest);
    stepSeconds(0.25f);
    QuestDialog* popup = screen->getQuestDialog();
    // A failed ASSERT leaves only this helper and the calling test runs on, so a caller that needs
    // the notice has to check for it itself.
    ASSERT_TRUE(popup && popup->isVisible());
    ASSERT_TRUE(tap("window_quest_get_00", popup->getLayout()));
    step(2);
  }
  // Keeps overwriting last, so the dialog latest in the child order wins when several are up.
  // Dialogs that are closing are skipped, and the result is null when none is left.
  GenericDialog* notice() const {
    GenericDialog* last = nullptr;
    for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (auto* dialog = dynamic_cast<GenericDialog*>(child); dialog && !dialog->isClosing()) last = dialog;
    return last;
  }
};

TEST_F(QuestSceneTest, RowsStartAtTheTopAndAShortListIsFilledToTheWindowHeight) {
  const std::vector<EQuest> many = {EQuest_GetEgg_100, EQuest_Pot_00_50, EQuest_Salt_Info, EQuest_Large_Salt,
                                    EQuest_Power,      EQuest_BGM,       EQuest_Wall_6};
  const struct {
    std::vector<EQuest> open;
    bool filled;
  } cases[] = {{{}, true}, {{EQuest_Pot_00_50, EQuest_BGM}, true}, {many, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open.size());
    onlyOpen(c.open);
    QuestScene* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getShownQuests(), Quest::getQuestList());
    ASSERT_EQ(screen->getShownQuests().size(), c.open.size());
    // The inner container includes one margin above and one below the rows, so both come off
    // before the height is compared with rows and filler.
    const float margins = 2 * ExtrasFrame::kListMargin;
    const float inner = screen->getList()->getInnerContainerSize().height - margins;
    // With no quest there is no row to measure, so this case must leave the loop before rowHeight
    // is called. The filler alone then takes the full list height.
    if (c.open.empty()) {
      ASSERT_TRUE(screen->getFiller());
      EXPECT_FLOAT_EQ(screen->getFiller()->getContentSize().height, QuestScene::kListHeight);
      EXPECT_FLOAT_EQ(inner, QuestScene::kListHeight);
      continue;
    }
    const float h = rowHeight(screen);
    // With row height h, two quests give 2h and a filler of kListHeight - 2h. Seven quests are
    // taller than the window, so there is no filler and the inner height is 7h.
    const float sum = h * static_cast<float>(c.open.size());
    EXPECT_EQ(screen->getFiller() != nullptr, c.filled);
    EXPECT_FLOAT_EQ(inner, c.filled ? QuestScene::kListHeight : sum);
    if (c.filled) {
      EXPECT_FLOAT_EQ(screen->getFiller()->getContentSize().height, QuestScene::kListHeight - sum);
    }
    // The first quest is the top row, flush with the top of the list.
    QuestLayer* first = screen->getRow(c.open.front());
    // A row's position is its lower edge and y grows upwards, so adding h gives its upper edge.
    // The content begins one margin above the container's bottom.
    EXPECT_FLOAT_EQ(first->getPositionY() + h, ExtrasFrame::kListMargin + inner);
    screenshot(c.filled ? "quest_list_short" : "quest_list_long");
  }
}

TEST_F(QuestSceneTest, RowsShowTheirRewardAndMarks) {
  onlyOpen({EQuest_Tuto, EQuest_Pot_00_50, EQuest_GetEgg_100}, {});
  // onlyOpen got an empty pending list, so the flag for the whole save was set to false. The marks
  // checked below are therefore expected from this quest's own two flags.
  quests()->setQuest(EQuest_Pot_00_50, true);
  quests()->setQuestUpdate(EQuest_Pot_00_50, true);
  quests()->setQuestAppear(EQuest_Tuto, true);
  QuestScene* screen = open();
  ASSERT_TRUE(screen);
  const auto text = [](QuestLayer* row, const char* name) {
    // The cast is unchecked, so the name must belong to an existing Text child of the row's
    // layout.
    return static_cast<engine::ui::Text*>(row->getLayout()->getChildByName(name))->getString();
  };
  const auto shown = [](QuestLayer* row, const char* name) {
    return row->getLayout()->getChildByName(name)->isVisible();
  };
  QuestLayer* tuto = screen->getRow(EQuest_Tuto);
  // This quest pays twice: 10 bills in the first slot and 5000 coins in the second. That is why
  // the bill icon shows in slot one and the coin icon in slot two, with the opposite icons hidden.
  EXPECT_EQ(text(tuto, "reward_coin_bill"), "10");
  EXPECT_EQ(text(tuto, "reward_coin_bill_2"), "5000");
  EXPECT_TRUE(shown(tuto, "list_bill_00") && shown(tuto, "list_coin_00_2"));
  EXPECT_FALSE(shown(tuto, "list_coin_00") || shown(tuto, "list_bill_00_2") || shown(tuto, "reward_item"));
  EXPECT_TRUE(tuto->getNewQuestMark()->isVisible());
  EXPECT_TRUE(tuto->getBoard(0)->isVisible());

  QuestLayer* bills = screen->getRow(EQuest_Pot_00_50);
  EXPECT_EQ(text(bills, "reward_coin_bill"), "10");
  EXPECT_TRUE(shown(bills, "list_bill_00"));
  EXPECT_FALSE(shown(bills, "list_coin_00") || shown(bills, "reward_item") || shown(bills, "list_coin_00_2"));
  // The board index follows the quest's state: 0 while open, 1 with the reward pending, and 2 once
  // it is taken, as the next test checks.
  EXPECT_TRUE(bills->getBoard(1)->isVisible() && !bills->getBoard(0)->isVisible());
  EXPECT_TRUE(bills->getUpdateMark()->isVisible());
  EXPECT_TRUE(shown(bills, "quest_cleared_00"));

  QuestLayer* eggs = screen->getRow(EQuest_GetEgg_100);
  EXPECT_EQ(text(eggs, "reward_item"), Quest::getRewardItemName(EQuest_GetEgg_100) + " x 1");
  EXPECT_FALSE(shown(eggs, "reward_coin_bill") || shown(eggs, "list_coin_00") || shown(eggs, "list_bill_00"));
  // The pending reward is listed first.
  EXPECT_EQ(screen->getShownQuests().front(), EQuest_Pot_00_50);
  screenshot("quest_rows");
}

TEST_F(QuestSceneTest, TakingTheLastPendingRewardShowsItTakenAndClearsTheBadgeUnlessAComicWaits) {
  // The bar's badge has two sources, a pending quest reward and a new comic. Taking the last
  // reward may clear it only when no comic waits, so both values are tried.
  for (bool comicWaiting : {false, true}) {
    SCOPED_TRACE(comicWaiting);
    onlyOpen({EQuest_BGM}, {EQuest_Pot_00_50});
    save()->setMoney(100);
    save()->setIsGetNewTheater(comicWaiting);
    QuestScene* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(barBadged(screen));
    takeReward(screen, EQuest_Pot_00_50);
    // The starting 100 plus this quest's reward of 10 bills makes 110, in the save and on the
    // bar's label alike.
    EXPECT_EQ(save()->getMoney(), 110);
    EXPECT_EQ(screen->getFrame().getMenu()->getBillLabel()->getString(), "110");
    GenericDialog* taken = notice();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getMessage(), "報酬を受け取った！");
    if (!comicWaiting) screenshot("quest_reward_taken");
    taken->onClickYes();
    stepSeconds(0.5f);
    // The scene still hands out the row although the quest has left the shown list, so it can
    // carry the taken board and turn up again under the other tab.
    QuestLayer* row = screen->getRow(EQuest_Pot_00_50);
    EXPECT_TRUE(row->getBoard(2)->isVisible());
    EXPECT_FALSE(row->getBoard(1)->isVisible());
    EXPECT_FALSE(row->getUpdateMark()->isVisible());
    EXPECT_EQ(screen->getShownQuests(), std::vector<EQuest>{EQuest_BGM});
    EXPECT_FALSE(save()->isAchieveQuest());
    EXPECT_EQ(barBadged(screen), comicWaiting);
    // The cleared list holds it with its taken board.
    ASSERT_TRUE(tap(QuestScene::kOpenTab));
    step(2);
    // kOpenTab is tapped while the open list is up and leads away from it, so the cleared list is
    // the expected result.
    EXPECT_TRUE(screen->isClearedListShown());
    EXPECT_EQ(screen->getRow(EQuest_Pot_00_50), row);
    EXPECT_TRUE(row->isVisible());
  }
}

TEST_F(QuestSceneTest, AKillRightAfterTakingARewardCannotPayItAgain) {
  onlyOpen({}, {EQuest_Pot_00_50});
  save()->setMoney(100);
  // Stores the starting state first. If the reward were not written when taken, the reload below
  // would read 100 and the pending flag again.
  save()->SaveDataDoIfFlag();
  QuestScene* screen = open();
  ASSERT_TRUE(screen);
  takeReward(screen, EQuest_Pot_00_50);
  ASSERT_TRUE(notice());
  // The process ends with the notice still up: the next start reads what was stored.
  SaveData::resetForTest();
  // save() and quests() ask for the singleton anew, so no pointer from before the reset is used
  // here.
  EXPECT_EQ(save()->getMoney(), 110);
  EXPECT_FALSE(quests()->getQuestUpdate(EQuest_Pot_00_50));
  EXPECT_TRUE(quests()->getQuest(EQuest_Pot_00_50));
  // Asking for the reward once more is refused because the stored update flag is already false,
  // and the money stays at 110.
  EXPECT_FALSE(Quest::addSaveData(EQuest_Pot_00_50));
  EXPECT_EQ(save()->getMoney(), 110);
}

TEST_F(QuestSceneTest, ADragOverARowOpensNothingAndAPlainTapClearsItsNewMark) {
  onlyOpen({EQuest_Power, EQuest_BGM});
  quests()->setQuestAppear(EQuest_BGM, true);
  QuestScene* screen = open();
  ASSERT_TRUE(screen);
  QuestLayer* row = screen->getRow(EQuest_BGM);
  const engine::Vec2 at = rowCentre(screen, EQuest_BGM);
  driver().touchDown(at);
  step();
  // A pressed row shrinks to 0.98 of its size, which shows that the touch reached it before the
  // drag begins.
  EXPECT_FLOAT_EQ(row->getScale(), 0.98f);
  // Five moves of 4 units, one per frame, end 20 units above the start. Spreading them over frames
  // lets the list take the touch for a scroll.
  for (int i = 1; i <= 5; ++i) {
    driver().touchMove(at + engine::Vec2(0, 4.0f * i));
    step();
  }
  driver().touchUp(at + engine::Vec2(0, 20));
  step(2);
  EXPECT_FLOAT_EQ(row->getScale(), 1.0f);
  EXPECT_FALSE(screen->getQuestDialog());
  EXPECT_TRUE(quests()->getQuestAppear(EQuest_BGM));
  // Gives the list time to come to rest. tapRow then works out the row's centre again, because the
  // drag may have moved it.
  step(60);

  tapRow(screen, EQuest_BGM);
  stepSeconds(0.25f);
  ASSERT_TRUE(screen->getQuestDialog());
  EXPECT_TRUE(screen->getQuestDialog()->isVisible());
  EXPECT_FALSE(row->getNewQuestMark()->isVisible());
  // The flag is already false while the popup is still open, so clearing it does not depend on how
  // the popup is closed.
  EXPECT_FALSE(quests()->getQuestAppear(EQuest_BGM));
  screenshot("quest_popup");
  ASSERT_TRUE(tap("cancel", screen->getQuestDialog()->getLayout()));
  stepSeconds(0.25f);
  EXPECT_FALSE(quests()->getQuestAppear(EQuest_BGM));
}

TEST_F(QuestSceneTest, TabsReuseTheSameRowsWithOneListenerEach) {
  onlyOpen({EQuest_Power, EQuest_BGM});
  QuestScene* screen = open();
  ASSERT_TRUE(screen);
  QuestLayer* chat = screen->getRow(EQuest_BGM);
  // Each round goes to the cleared list and back. Several rounds are needed so that anything added
  // per switch would pile up.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tap(QuestScene::kOpenTab));
    step(2);
    EXPECT_TRUE(screen->isClearedListShown());
    EXPECT_EQ(screen->getShownQuests(), Quest::getClearQuestList());
    ASSERT_TRUE(tap(QuestScene::kClearedTab));
    step(2);
    EXPECT_FALSE(screen->isClearedListShown());
    EXPECT_EQ(screen->getRow(EQuest_BGM), chat);
  }
  // Three rounds of two taps give six decide sounds. A tab that gained a listener with each switch
  // would produce more.
  EXPECT_EQ(takeEffects(), std::vector<int>(6, kSeDecide));
  // One tap still opens one popup with one window-open sound.
  tapRow(screen, EQuest_BGM);
  stepSeconds(0.25f);
  // takeEffects drained the earlier sounds, so only those of this one tap are counted.
  EXPECT_EQ(count(takeEffects(), kSeWindowOpen), 1);
}

TEST_F(QuestSceneTest, BackAndTheOverlayLeaveForTheExtrasMenuAndThePopupsListButtonComesHere) {
  onlyOpen({EQuest_BGM});
  ASSERT_TRUE(open());
  ASSERT_TRUE(tap("back"));
  step(2);
  EXPECT_TRUE(atOther());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});

  ASSERT_TRUE(open());
  ASSERT_TRUE(tap(ExtrasFrame::kOverlayName));
  step(2);
  EXPECT_TRUE(atOther());

  // From another screen, the achieved popup's list button opens the list behind a white fade.
  GameScenes::install();
  quests()->setQuest(EQuest_BGM, true);
  quests()->setQuestUpdate(EQuest_BGM, true);
  // The popup is created while another screen runs, and its quest has just been set to achieved
  // with the reward pending. Its list button can lead here only once GameScenes::install has run.
  QuestDialog* popup = QuestDialog::create(EQuest_BGM, true, true, false);
  ASSERT_TRUE(popup);
  popup->show(0.25f);
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("window_quest_go_00", popup->getLayout()));
  stepSeconds(0.25f);
  QuestScene* screen = runningLayer<QuestScene>();
  ASSERT_TRUE(screen);
  // Its overlay waits for the bar's arrival.
  Node* overlay = driver().findByName(ExtrasFrame::kOverlayName);
  ASSERT_TRUE(overlay);
  // Visibility is read from the overlay's parent, since a node's own flag stays true while its
  // parent hides it.
  EXPECT_FALSE(overlay->getParent()->isVisible());
  stepSeconds(0.3f);
  EXPECT_TRUE(overlay->getParent()->isVisible());
  // These registrations are static and outlive the test, so both are taken back before another
  // test runs.
  TopMenuScenes::clear();
  QuestDialog::setQuestSceneFactory(nullptr);
}

}  // namespace
