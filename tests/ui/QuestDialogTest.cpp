/*
 * Tests the quest window: which widgets show for a given quest and state, how the reward is paid,
 * and how it leads to the quest list. Tests set up SaveData, open a window through open() and step
 * time before tapping, since the stamp and the buttons depend on the show animation. Button
 * answers collect in answers, while money, the pending-reward flag and the number of storage
 * writes show whether a reward was paid once and saved together with its flag.
 */
#include "game/ui/QuestDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "tests/ui/DialogFixture.h"

namespace {

constexpr EQuest kBillQuest = static_cast<EQuest>(12);  // 10 bills
constexpr EQuest kCoinQuest = static_cast<EQuest>(54);  // 1500 coins
constexpr EQuest kEggQuest = static_cast<EQuest>(0);    // an egg

class QuestDialogTest : public DialogFixture {
 protected:
  void TearDown() override {
    // The factory is static, so one set by a test would carry over into later tests.
    QuestDialog::setQuestSceneFactory(nullptr);
    DialogFixture::TearDown();
  }
  // Achieved with its reward pending, as the quest rules leave it.
  static void achieve(EQuest quest) {
    // Two separate flags: the first says the quest is done, the second that its reward is still to
    // be collected. Get clears the second, and that is what stops another payment.
    SaveDataQuest* quests = SaveData::getInstance()->getQuest();
    quests->setQuest(quest, true);
    quests->setQuestUpdate(quest, true);
  }
  // The flags combine. Achieved without goList shows the Get button. With goList, Get gives way to
  // the list button, and hide then removes that one too, so (true, true, true) shows neither.
  QuestDialog* open(EQuest quest, bool achieved, bool goList, bool hide) {
    QuestDialog* dialog = QuestDialog::create(quest, achieved, goList, hide);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    dialog->setCallback([this](QuestDialogButton button) { answers.push_back(button); });
    // Half a second of showing; the stepSeconds(0.5f) calls in the tests wait for this.
    dialog->show(0.5f);
    return dialog;
  }
  static bool shown(QuestDialog* dialog, const char* name) {
    engine::Node* node = dialog->getLayout()->getChildByName(name);
    // A missing child counts as not shown, so an EXPECT_FALSE on this also passes for a name the
    // layout does not have.
    return node && node->isVisible();
  }
  static engine::Node* widget(QuestDialog* dialog, const char* name) {
    return dialog->getLayout()->getChildByName(name);
  }
  static std::string text(QuestDialog* dialog, const char* name) {
    auto* label = dynamic_cast<engine::ui::Text*>(widget(dialog, name));
    // "?" stands for a missing or non-text widget, so a comparison fails instead of crashing.
    return label ? label->getString() : "?";
  }

  std::vector<QuestDialogButton> answers;
};

TEST_F(QuestDialogTest, TheTutorialQuestBeforeItsStepHasAHandAndNoCancelAndOffersTheList) {
  achieve(EQuest_Tuto);
  QuestDialog* dialog = open(EQuest_Tuto, true, true, false);
  EXPECT_FALSE(shown(dialog, "cancel"));
  EXPECT_TRUE(shown(dialog, "window_quest_go_00"));
  EXPECT_FALSE(shown(dialog, "window_quest_get_00"));
  ASSERT_NE(dialog->getHand(), nullptr);
  EXPECT_EQ(text(dialog, "window_reward_coin_bill"), "10");
  // This quest has two rewards: the second amount has its own label, and its coin icon is the 01
  // widget, not the 00 one used for a single coin reward.
  EXPECT_EQ(text(dialog, "window_reward_coin_bill_second"), "5000");
  EXPECT_TRUE(shown(dialog, "window_list_coin_01"));
  EXPECT_FALSE(shown(dialog, "window_list_coin_00"));
  const float handY = dialog->getHand()->getPositionY();
  step(15);
  EXPECT_GT(dialog->getHand()->getPositionY(), handY) << "the hand bobs";
  stepSeconds(0.5f);
  screenshot("dialog_quest_tutorial");

  // With this tutorial step done, filling the same window again must undo the tutorial look: no
  // hand, and cancel is back.
  SaveData::getInstance()->setTutorialEtc(ETutorialEtc_Init, true);
  dialog->initLayout(EQuest_Tuto, false, false, true);
  EXPECT_EQ(dialog->getHand(), nullptr) << "filling it again removes the hand";
  EXPECT_TRUE(shown(dialog, "cancel"));
}

TEST_F(QuestDialogTest, TheTutorialQuestWithoutAnyActionButtonCanStillBeClosed) {
  QuestDialog* dialog = open(EQuest_Tuto, false, false, true);
  // With neither Get nor the list button, cancel is the only way out, so it shows even before the
  // tutorial step is done.
  EXPECT_TRUE(shown(dialog, "cancel"));
  EXPECT_NE(dialog->getHand(), nullptr);
}

TEST_F(QuestDialogTest, RewardsShowByKind) {
  QuestDialog* dialog = open(kBillQuest, false, false, true);
  engine::Node* bill = widget(dialog, "window_list_bill_00");
  engine::Node* amount = widget(dialog, "window_reward_coin_bill");
  EXPECT_TRUE(bill->isVisible());
  EXPECT_FALSE(shown(dialog, "window_list_coin_00"));
  EXPECT_FLOAT_EQ(bill->getPositionX(), 340);
  EXPECT_EQ(text(dialog, "window_reward_coin_bill"), "10");
  // The amount is anchored at its left middle and starts 10 points after the icon's right edge: an
  // icon 60 wide at x 340 would put it at 340 + 30 + 10 = 380.
  EXPECT_FLOAT_EQ(amount->getPositionX(), 340 + bill->getContentSize().width / 2 + 10);
  EXPECT_EQ(amount->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE_LEFT);

  // The same window is filled again for another kind, so the widgets of the previous kind must be
  // hidden as well as the new ones shown.
  dialog->initLayout(kCoinQuest, false, false, true);
  EXPECT_TRUE(shown(dialog, "window_list_coin_00"));
  EXPECT_FALSE(shown(dialog, "window_list_bill_00"));
  EXPECT_FLOAT_EQ(widget(dialog, "window_list_coin_00")->getPositionX(), 300);
  EXPECT_EQ(text(dialog, "window_reward_coin_bill"), "1500");

  dialog->initLayout(kEggQuest, false, false, true);
  EXPECT_FALSE(shown(dialog, "window_list_coin_00"));
  EXPECT_FALSE(shown(dialog, "window_reward_coin_bill"));
  EXPECT_TRUE(shown(dialog, "window_reward_item"));
  // An egg has no icon or amount label; its count is part of the item text.
  EXPECT_EQ(text(dialog, "window_reward_item"), Quest::getRewardItemName(kEggQuest) + " x 1");
  EXPECT_FLOAT_EQ(widget(dialog, "window_reward_item")->getPositionX(), 380);
}

TEST_F(QuestDialogTest, AnUnachievedQuestShowsItsDescriptionAndOnlyTheCancelButton) {
  QuestDialog* dialog = open(kBillQuest, false, false, true);
  EXPECT_TRUE(shown(dialog, "window_quest_title"));
  EXPECT_TRUE(shown(dialog, "window_quest_detail"));
  EXPECT_FALSE(shown(dialog, "window_rewardget_quest_title"));
  EXPECT_FALSE(shown(dialog, "window_quest_get_00"));
  EXPECT_FALSE(shown(dialog, "window_quest_go_00"));
  EXPECT_TRUE(shown(dialog, "cancel"));
  EXPECT_EQ(text(dialog, "window_quest_title"), Quest::getQuestData(kBillQuest).title);
  stepSeconds(0.5f);
  EXPECT_FALSE(shown(dialog, "window_quest_tassei_00")) << "no stamp without a pending reward";
  // Taking the effects also empties the record, so the check below sees only the sound of the
  // cancel tap.
  takeEffects();
  ASSERT_TRUE(tap("cancel", dialog->getLayout()));
  EXPECT_EQ(answers, std::vector<QuestDialogButton>{QuestDialogButton_Close});
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  stepSeconds(0.25f);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(QuestDialogTest, TheStampComesAfterTheShowDuration) {
  achieve(kBillQuest);
  QuestDialog* dialog = open(kBillQuest, true, true, true);
  EXPECT_FALSE(shown(dialog, "window_quest_get_00"));
  EXPECT_FALSE(shown(dialog, "window_quest_go_00"));
  EXPECT_TRUE(shown(dialog, "window_rewardget_quest_title"));
  // 20 frames are a third of a second, still inside the 0.5 second show, so the stamp must not be
  // there yet.
  step(20);
  EXPECT_FALSE(shown(dialog, "window_quest_tassei_00"));
  stepSeconds(0.5f);
  EXPECT_TRUE(shown(dialog, "window_quest_tassei_00"));
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(42)), 1);
  stepSeconds(0.4f);
  screenshot("dialog_quest_achieved");
}

TEST_F(QuestDialogTest, GetTappedTwicePaysOnceInOneSave) {
  achieve(kBillQuest);
  // Flushes the changes made by achieve() first, so the write count below covers only the payment.
  SaveData::getInstance()->SaveDataDoIfFlag();
  const int bills = SaveData::getInstance()->getMoney();
  const int writes = storage.writes;
  QuestDialog* dialog = open(kBillQuest, true, false, true);
  stepSeconds(0.5f);
  ASSERT_TRUE(shown(dialog, "window_quest_get_00"));
  screenshot("dialog_quest_reward");
  ASSERT_TRUE(tap("window_quest_get_00", dialog->getLayout()));
  // The result of the second tap is left unchecked on purpose: whether or not it lands, there must
  // be one answer and one payment.
  driver().tapNode("window_quest_get_00", dialog->getLayout());
  EXPECT_EQ(answers, std::vector<QuestDialogButton>{QuestDialogButton_Get});
  EXPECT_EQ(SaveData::getInstance()->getMoney(), bills + 10);
  EXPECT_FALSE(SaveData::getInstance()->getQuest()->getQuestUpdate(kBillQuest));
  // Exactly one write: the added money and the cleared flag are stored together, so no saved state
  // holds just one of them.
  EXPECT_EQ(storage.writes, writes + 1);

  // A second window for the same quest cannot pay it again.
  QuestDialog* again = open(kBillQuest, true, false, true);
  // Called directly, so the check does not depend on the button being visible; the cleared flag
  // alone has to prevent the payment.
  again->onClickGet();
  EXPECT_EQ(SaveData::getInstance()->getMoney(), bills + 10);
}

TEST_F(QuestDialogTest, AKillAfterGetLeavesTheOldOrThePaidAndClearedState) {
  for (const bool writeLands : {true, false}) {
    SCOPED_TRACE(writeLands);
    // Each round starts from an empty save and a fresh storage, so the first payment cannot
    // influence the second round.
    SaveData::resetForTest();
    storage = MemorySaveStorage();
    achieve(kBillQuest);
    SaveData::getInstance()->SaveDataDoIfFlag();
    const int bills = SaveData::getInstance()->getMoney();
    QuestDialog* dialog = open(kBillQuest, true, false, true);
    stepSeconds(0.5f);
    // Set only after the achieved state is stored, so the write that fails is the one made by Get.
    storage.failWrites = !writeLands;
    dialog->onClickGet();
    dialog->removeFromParentAndCleanup(true);
    step();
    // The process dies here; the next start reads what the storage holds.
    SaveData::resetForTest();
    SaveData* restarted = SaveData::getInstance();
    const bool pending = restarted->getQuest()->getQuestUpdate(kBillQuest);
    // If the write failed, the restart finds the reward pending and the old amount; if it landed,
    // the flag is cleared and 10 bills are added. Paid but still pending, or cleared but unpaid,
    // must not occur.
    EXPECT_EQ(pending, !writeLands);
    EXPECT_EQ(restarted->getMoney(), pending ? bills : bills + 10);
  }
}

engine::Scene* listScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->setName("quest_list");
  return scene;
}

TEST_F(QuestDialogTest, TheListButtonFadesToWhiteAndOpensTheQuestList) {
  achieve(EQuest_Tuto);
  QuestDialog::setQuestSceneFactory(&listScene);
  QuestDialog* dialog = open(EQuest_Tuto, true, true, false);
  stepSeconds(0.5f);
  ASSERT_TRUE(tap("window_quest_go_00", dialog->getLayout()));
  // The window is already closing right after the tap, while the scene changes only in the frames
  // stepped below.
  EXPECT_TRUE(dialog->isClosing());
  EXPECT_EQ(count(takeEffects(), kSeDecide), 1);
  stepSeconds(0.25f);
  step();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getName(), "quest_list");
}

}  // namespace
