/*
 * Walks through the tutorial that the quest list runs on its first visit, from the introduction
 * pages over the pointer on the tutorial quest to the closing pages. The saved ETutorialEtc_Init
 * flag decides whether the scene makes a tutorial at all, and the tutorial quest's flags decide
 * whether it has to wait for a reward. Tests answer the dialogs in turn and compare the tutorial's
 * step, its pointer and the locked controls after enough frames have passed.
 */
#include "game/extras/QuestTutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/extras/QuestLayer.h"
#include "game/extras/QuestScene.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::Node;

// The quest list on its first visit.
class QuestTutorialTest : public ExtrasFixture {
 protected:
  static SaveData* save() { return SaveData::getInstance(); }
  // The tutorial quest achieved with its reward pending, as the farm tutorial leaves it.
  static void tutorialQuestPending(bool pending) {
    // Both flags move together: true for both is an achieved quest with its reward pending, false
    // for both an open quest with nothing to take.
    save()->getQuest()->setQuest(EQuest_Tuto, pending);
    save()->getQuest()->setQuestUpdate(EQuest_Tuto, pending);
  }
  // Returns the first dialog that is not closing, or null between two pages, so a page just
  // answered is not found twice.
  GenericDialog* page() const {
    for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (auto* dialog = dynamic_cast<GenericDialog*>(child); dialog && !dialog->isClosing()) return dialog;
    return nullptr;
  }
  // Answers yes on the pages shown one after another; their messages.
  std::vector<std::string> answerPages(int pages) {
    std::vector<std::string> messages;
    for (int i = 0; i < pages; ++i) {
      GenericDialog* shown = page();
      // Stops early when no page is up. The returned list is then shorter than asked for, and a
      // comparison with the expected messages fails instead of crashing.
      if (!shown) break;
      messages.push_back(shown->getMessage());
      shown->onClickYes();
      // Gives the answered page time to close and the next one time to appear before the loop
      // looks again.
      stepSeconds(0.25f);
    }
    return messages;
  }
  // Reads a single button of the bar, the one for the boil screen, as the sign for the whole lock.
  static bool barLocked(QuestScene* screen) {
    return !screen->getFrame().getMenu()->getButton(ETopMenuLayerStatus_Boil).item->isEnabled();
  }
  void tapRow(QuestScene* screen, EQuest quest) {
    QuestLayer* row = screen->getRow(quest);
    const engine::Size size = row->getContentSize();
    driver().tap(row->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    step();
  }
};

TEST_F(QuestTutorialTest, WithTheTutorialDoneThereIsNoneAndBackShows) {
  save()->setTutorialEtc(ETutorialEtc_Init, true);
  // No scene is needed for this call, because the flag set just above makes create return null.
  EXPECT_EQ(QuestTutorial::create(nullptr), nullptr);
  QuestScene* screen = show<QuestScene>(QuestScene::createScene(true));
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->getTutorial());
  EXPECT_TRUE(driver().findByName("back")->isVisible());
  EXPECT_FALSE(barLocked(screen));
}

TEST_F(QuestTutorialTest, TheWalkThroughPointsAtTheTutorialQuestAndEndsOnceItsRewardIsTaken) {
  tutorialQuestPending(true);
  QuestScene* screen = show<QuestScene>(QuestScene::createScene(true));
  ASSERT_TRUE(screen);
  QuestTutorial* tutorial = screen->getTutorial();
  ASSERT_TRUE(tutorial);
  EXPECT_FALSE(driver().findByName("back")->isVisible());
  EXPECT_TRUE(barLocked(screen));
  EXPECT_EQ(tutorial->getTutoStep(), EQuestTutoStep_Intro);

  // Rows and the overlay do nothing during the introduction.
  tapRow(screen, EQuest_Tuto);
  ASSERT_TRUE(tap(ExtrasFrame::kOverlayName));
  step(2);
  EXPECT_FALSE(screen->getQuestDialog());
  EXPECT_EQ(runningLayer<QuestScene>(), screen);
  // The first page comes up only after a delay, so none may be there yet. One second later it must
  // be.
  EXPECT_FALSE(page());
  stepSeconds(1.0f);
  ASSERT_TRUE(page());
  screenshot("quest_tutorial_intro");
  EXPECT_FALSE(tutorial->getPointer());
  EXPECT_EQ(answerPages(3),
            (std::vector<std::string>{
                "おぉ　ゆうしゃよ\nここは<red>ぶりんどクエスト<default>じゃ",
                "色んな<red>クエスト<default>を達成して\n<red>札束<default>がっぽり もうけるのじゃー！",
                "達成したクエストの<red>ご褒美<default>は\n忘れずに受けとるのじゃぞ"}));
  step(2);
  ASSERT_TRUE(tutorial->getPointer());
  // The pointer is a child of the row itself, so it follows the row when the list scrolls.
  EXPECT_EQ(tutorial->getPointer()->getParent(), screen->getRow(EQuest_Tuto));
  EXPECT_EQ(tutorial->getTutoStep(), EQuestTutoStep_WaitReward);
  screenshot("quest_tutorial_pointer");

  // The reward through the row's popup.
  tapRow(screen, EQuest_Tuto);
  stepSeconds(0.25f);
  ASSERT_TRUE(screen->getQuestDialog());
  ASSERT_TRUE(tap("window_quest_get_00", screen->getQuestDialog()->getLayout()));
  step(2);
  // The flag is set and written as soon as the reward is taken, before the closing pages. Leaving
  // during those pages therefore does not start the tutorial over.
  EXPECT_TRUE(save()->getTutorialEtc(ETutorialEtc_Init));
  EXPECT_FALSE(save()->isDirty());
  EXPECT_FALSE(tutorial->getPointer());
  // The tutorial pauses while the reward notice is up. Only after that notice is answered, and a
  // second has passed, does it go on to its closing pages.
  EXPECT_EQ(tutorial->getTutoStep(), EQuestTutoStep_Pause);
  page()->onClickYes();  // 報酬を受け取った！
  stepSeconds(1.0f);
  EXPECT_EQ(tutorial->getTutoStep(), EQuestTutoStep_Outro);
  EXPECT_EQ(answerPages(3),
            (std::vector<std::string>{"…とまあ、こんなかんじで！\n\nクエストもやってみてね♪",
                                      "それじゃ ゆでる画面に戻って\nどんどん たまご ゆでてみて！",
                                      "<red>ポコリン☆むっぼ\n楽しんでねー♪"}));
  step(2);
  // The scene has let go of its tutorial here, so the local tutorial pointer must not be used from
  // this point on.
  EXPECT_FALSE(screen->getTutorial());
  EXPECT_TRUE(driver().findByName("back")->isVisible());
  EXPECT_FALSE(barLocked(screen));
  ASSERT_TRUE(tap(ExtrasFrame::kOverlayName));
  step(2);
  EXPECT_TRUE(atOther());
}

TEST_F(QuestTutorialTest, WithoutThePendingRewardTheWaitPassesAtOnceAndTheFlagIsSaved) {
  tutorialQuestPending(false);
  QuestScene* screen = show<QuestScene>(QuestScene::createScene(true));
  ASSERT_TRUE(screen);
  QuestTutorial* tutorial = screen->getTutorial();
  ASSERT_TRUE(tutorial);
  stepSeconds(1.0f);
  answerPages(3);
  // With no reward to take, the wait step passes by itself within these three frames, and no tap
  // on the row is needed.
  step(3);
  EXPECT_EQ(tutorial->getTutoStep(), EQuestTutoStep_Pause);
  EXPECT_TRUE(save()->getTutorialEtc(ETutorialEtc_Init));
  EXPECT_FALSE(save()->isDirty());
  // Leaving now does not bring it back.
  ASSERT_TRUE(show<QuestScene>(QuestScene::createScene(true)));
  // Opens the screen anew in the middle of the pause. The saved flag alone has to keep the
  // tutorial away, since the closing pages were never shown.
  EXPECT_FALSE(runningLayer<QuestScene>()->getTutorial());
}

}  // namespace
