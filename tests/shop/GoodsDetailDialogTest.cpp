/*
 * Checks the wallpaper dialog, whose purchases, saves and shares end only when the platform
 * reports back. Most tests play the device themselves: they tap a button, see the dialog turn
 * busy, call the CommonIF or SnsIF completion function and then answer the notice that follows.
 * While busy the dialog ignores its buttons, so the order of tap, completion and notice matters.
 * The completion functions are static, which is why teardown and the test of late answers deal
 * with callbacks that could outlast a dialog.
 */
#include "game/shop/GoodsDetailDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/platform/CommonIF.h"
#include "game/platform/SnsIF.h"
#include "game/shop/ShopItemDetail.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/ui/QuestDialog.h"
#include "tests/shop/ShopDialogFixture.h"

namespace {

using Answers = std::vector<std::pair<ShopDialogButton, int>>;

class GoodsDetailDialogTest : public ShopDialogFixture {
 protected:
  void TearDown() override {
    // Runs before the base teardown releases the kept dialogs, because the wallpaper callback is
    // static state that would otherwise carry over into the next test.
    PlatformIF::CommonIF::clearWallPaperSavedCallback(nullptr);
    ShopDialogFixture::TearDown();
  }
  // Ownership is only ever added: passing false for owned leaves the save as it is, so a wallpaper
  // granted earlier in the same test stays owned. With held false nothing here retains the dialog,
  // and it can be freed when its scene goes.
  GoodsDetailDialog* openWall(int wall, bool owned, bool held = true) {
    if (owned) SaveData::getInstance()->setGalleryWall(static_cast<EItemWall>(wall));
    const ItemData* row = ShopItemDetail::getShopItem(ShopItemKinde_Goods, wall);
    EXPECT_NE(row, nullptr);
    return row ? open(GoodsDetailDialog::create(*row), held) : nullptr;
  }
  // Gives the first open question and skips one that is already closing, so a null result does not
  // prove that the node has left the scene.
  GenericEmphasisDialog* question() const {
    for (engine::Node* node : scene->getChildren())
      if (auto* dialog = dynamic_cast<GenericEmphasisDialog*>(node); dialog && !dialog->isClosing())
        return dialog;
    return nullptr;
  }
  bool questPopupShown() const {
    // A QuestDialog that is attached but hidden does not count as shown.
    for (engine::Node* node : scene->getChildren())
      if (dynamic_cast<QuestDialog*>(node) && node->isVisible()) return true;
    return false;
  }
  // Returns void because the fatal assertions in its body require it.
  void shareOnLine(bool listed);
  // Some of the controls hang under the buttons node and others directly on the content layer, so
  // both places are searched. The buttons node itself must exist.
  static bool has(GoodsDetailDialog* dialog, const char* name) {
    engine::Node* menu = dialog->getContentLayer()->getChildByName("buttons");
    return menu->getChildByName(name) || dialog->getContentLayer()->getChildByName(name);
  }
  // Buys wallpaper 2 (1,800 coins) up to the request to the device.
  GoodsDetailDialog* startPurchase() {
    // Enough for the price, so the purchase gets past the money check and the question appears.
    SaveData::getInstance()->setCoin(5000);
    GoodsDetailDialog* dialog = openWall(2, false);
    if (!dialog) return nullptr;
    EXPECT_TRUE(tap("buttons/buy", dialog));
    // Gives the question time to pop in before its yes button is tapped.
    stepSeconds(0.25f);
    GenericEmphasisDialog* ask = question();
    EXPECT_NE(ask, nullptr);
    if (!ask) return nullptr;
    EXPECT_TRUE(tap("buttons/yes", ask));
    // Looks at the scene directly instead of calling question(), which would also return null for
    // a question that is still closing.
    for (engine::Node* node : scene->getChildren())
      EXPECT_EQ(dynamic_cast<GenericEmphasisDialog*>(node), nullptr) << "the question closes at once";
    return dialog;
  }
};

TEST_F(GoodsDetailDialogTest, OwnedWallpapersShareAndSaveUnownedOnesShowTheSampleAndBuy) {
  const std::vector<std::pair<bool, std::vector<const char*>>> cases = {
      {true, {"back", "save", "line", "tweet"}},
      {false, {"back", "buy", "sample"}},
  };
  for (const auto& [owned, names] : cases) {
    // Two different wallpapers are used because owning one is stored in the save and would carry
    // over to the unowned pass.
    GoodsDetailDialog* dialog = openWall(owned ? 4 : 5, owned);
    ASSERT_NE(dialog, nullptr);
    int shown = 0;
    // Counts how many of all six names are present, since checking only the expected names would
    // miss a button that should not be there. The owned case must give 4 and the unowned case 3.
    for (const char* name : {"back", "save", "line", "tweet", "buy", "sample"}) shown += has(dialog, name);
    EXPECT_EQ(shown, static_cast<int>(names.size())) << "owned " << owned;
    for (const char* name : names) EXPECT_TRUE(has(dialog, name)) << name << ", owned " << owned;
    if (!owned) screenshot("shop_goods_dialog");
    // No frame runs between this close and the next openWall, so the close action is switched off
    // first.
    dialog->setIsCloseAction(false);
    dialog->close();
  }
}

TEST_F(GoodsDetailDialogTest, APurchaseAnswersBuyOnlyAfterTheDeviceSavedThePicture) {
  GoodsDetailDialog* dialog = startPurchase();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isBusy()) << "busy until the device answers";
  // Calls the handlers directly while the device is pending: cancel must not close the dialog or
  // answer, and a second buy must not start anything that answers.
  dialog->onClickCancel();
  dialog->onClickGoodsBuy();
  EXPECT_NE(dialog->getParent(), nullptr);
  EXPECT_TRUE(answers.empty());
  takeEffects();
  // Stands in for the device reporting success.
  PlatformIF::CommonIF::onFinishedWallPaperSave(true);
  // The comparison is ordered: effect 12 has to sound before the notice opens.
  EXPECT_EQ(takeEffects(), std::vector<int>({12, kSeWindowOpen}));
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getMessage(), DialogContent::kWallAdded.message);
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  EXPECT_EQ(answers, (Answers{{ShopDialogButton_Buy, 1}}));
  // The dialog needs this further time to close after its notice has been answered.
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(GoodsDetailDialogTest, AFailedSaveBuysNothingAndFreesTheButtons) {
  GoodsDetailDialog* dialog = startPurchase();
  ASSERT_NE(dialog, nullptr);
  PlatformIF::CommonIF::onFinishedWallPaperSave(false);
  // A failure frees the dialog immediately and without a notice, so the player can try again or
  // leave.
  EXPECT_FALSE(dialog->isBusy());
  EXPECT_EQ(notice(), nullptr);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(SaveData::getInstance()->getCoin(), 5000);
  EXPECT_FALSE(SaveData::getInstance()->getGalleryWall(static_cast<EItemWall>(2)));
  // Proves that the buttons really work again, because a busy dialog would ignore this tap and
  // record no answer.
  ASSERT_TRUE(tap("buttons/back", dialog));
  EXPECT_EQ(answers, (Answers{{ShopDialogButton_Cancel, 1}}));
}

TEST_F(GoodsDetailDialogTest, AShortPurseShowsTheCurrencyNoticeAndStaysBusyUntilItCloses) {
  // One coin less than the price of 1,800, the closest amount that must be refused.
  SaveData::getInstance()->setCoin(1799);
  GoodsDetailDialog* dialog = openWall(2, false);
  ASSERT_NE(dialog, nullptr);
  takeEffects();
  ASSERT_TRUE(tap("buttons/buy", dialog));
  // The tap sounds first, then the notice opens, then the refusal sounds; the vector comparison
  // fixes this order.
  EXPECT_EQ(takeEffects(), std::vector<int>({kSeDecide, kSeWindowOpen, 13}));
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getMessage(), DialogContent::kCoinsShort.message);
  // The money check comes before the question, so a player who cannot pay is never asked to
  // confirm.
  EXPECT_EQ(question(), nullptr);
  EXPECT_TRUE(dialog->isBusy());
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  EXPECT_FALSE(dialog->isBusy());
}

TEST_F(GoodsDetailDialogTest, SavingAnOwnedWallpaperEndsWithTheSavedNoticeAndCloses) {
  GoodsDetailDialog* dialog = openWall(4, true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(tap("buttons/save", dialog));
  stepSeconds(0.25f);
  // This notice comes before the device's answer and the one with kWallSaved after it; both must
  // be answered before the dialog goes.
  ASSERT_TRUE(answerNotice());
  EXPECT_TRUE(dialog->isBusy()) << "the device has not answered yet";
  // Leaves only the effects caused by the device's answer for the next comparison.
  takeEffects();
  PlatformIF::CommonIF::onFinishedWallPaperSave(true);
  EXPECT_EQ(takeEffects(), std::vector<int>{0});
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getMessage(), DialogContent::kWallSaved.message);
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_TRUE(answers.empty()) << "a save is no purchase";
}

TEST_F(GoodsDetailDialogTest, LateAnswersAfterTheDialogHasGoneReachNothing) {
  // The dialog is deliberately not kept: an extra reference would hold it in memory and hide a
  // call into a freed object.
  GoodsDetailDialog* dialog = openWall(4, true, false);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(tap("buttons/tweet", dialog));
  EXPECT_TRUE(dialog->isBusy());
  // Passes the dialog to a wallpaper save while the tweet is still pending, so that two separate
  // completions are outstanding when the scene goes.
  PlatformIF::CommonIF::saveWallPaper(dialog->getPictureName(), dialog);
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  // Lets the scene change take effect before the late answers arrive.
  step(2);
  // Under the sanitizers a call into the freed dialog fails here.
  PlatformIF::SnsIF::onTweetFinised(true);
  PlatformIF::CommonIF::onFinishedWallPaperSave(true);
  step(2);
  EXPECT_TRUE(answers.empty());
}

TEST_F(GoodsDetailDialogTest, ATweetShowsThePostedNoticeOnTheNextFrameAndClearsTheShareQuest) {
  SaveData::getInstance()->getQuest()->setQuestServer(EQuest_Wall_Sns, true);
  // Confirms the starting point: a quest that was already cleared would make the popup check at
  // the end meaningless.
  ASSERT_TRUE(Quest::isShowClearDialog(EQuest_Wall_Sns));
  GoodsDetailDialog* dialog = openWall(4, true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(tap("buttons/tweet", dialog));
  PlatformIF::SnsIF::onTweetFinised(true);
  EXPECT_FALSE(dialog->isBusy());
  // The completion frees the dialog in the same call but leaves the notice to the next frame,
  // hence the single step before it is looked for.
  EXPECT_EQ(notice(), nullptr);
  step();
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getMessage(), DialogContent::kPosted.message);
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(EQuest_Wall_Sns));
  EXPECT_TRUE(questPopupShown()) << "at once after a tweet";
}

TEST_F(GoodsDetailDialogTest, WithoutTheLineAppTheInstallNoticeHoldsTheButtonsUntilClosed) {
  GoodsDetailDialog* dialog = openWall(4, true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(tap("buttons/line", dialog));
  // No frame is stepped before this check, so the notice has to appear within the tap itself,
  // unlike the posted notice of a tweet.
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->getMessage(), DialogContent::kLineAppMissing.message);
  EXPECT_TRUE(dialog->isBusy());
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  EXPECT_FALSE(dialog->isBusy());
}

// A LINE share of an owned wallpaper with the share quest listed by the server or not.
void GoodsDetailDialogTest::shareOnLine(bool listed) {
  SaveData::getInstance()->getQuest()->setQuestServer(EQuest_Wall_Sns, listed);
  GoodsDetailDialog* dialog = openWall(4, true);
  ASSERT_NE(dialog, nullptr);
  // Calls the completion handler directly, because the LINE button ends in the missing-app notice
  // in this environment.
  dialog->onLineFinised(true);
  // The quest is achieved in both cases; being listed decides only whether the player is told.
  EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(EQuest_Wall_Sns));
  EXPECT_EQ(SaveData::getInstance()->isAchieveQuest(), listed) << "the badge only for a listed quest";
  EXPECT_FALSE(questPopupShown());
  // Together the two waits bracket the one-second delay: nothing at 0.9 seconds, and the popup by
  // 1.1.
  stepSeconds(0.9f);
  EXPECT_FALSE(questPopupShown());
  stepSeconds(0.2f);
  EXPECT_EQ(questPopupShown(), listed) << "the popup a second later, only for a listed quest";
}

TEST_F(GoodsDetailDialogTest, ALineShareOfAListedShareQuestLightsTheBadgeAndShowsThePopupASecondLater) {
  shareOnLine(true);
}

TEST_F(GoodsDetailDialogTest, ALineShareOfAHiddenShareQuestAchievesItQuietly) {
  shareOnLine(false);
}

}  // namespace
