/*
 * Taps the buttons of the bill reward window and checks what reaches the save, the sound list, the
 * recorded Java calls and the callback. `open` shows a window whose callback writes its results
 * into `results` as text, and the tests then step time past the closing delay or the post. Money
 * and counts live in the SaveData singleton, which carries over from one pass of a loop to the
 * next. The answer to a post waits until drainAnswers delivers it, so a test can remove the window
 * first.
 */
#include "game/pot/BillGetDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/platform/SnsIF.h"
#include "game/pot/PotPostText.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/SnsUtils.h"
#include "tests/platform/JvmHarness.h"
#include "tests/ui/DialogFixture.h"

namespace {

// The window over a plain scene with the Java side recording its calls.
class BillGetDialogTest : public DialogFixture {
 protected:
  // The recording services are in place before the base sets up, and the log is emptied last so
  // that calls made during set-up cannot satisfy a test's search.
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    DialogFixture::SetUp();
    JvmHarness::takeLog();
  }
  void TearDown() override {
    SnsUtils::clearScreenShot();
    JvmHarness::discardAnswers();
    DialogFixture::TearDown();
  }
  BillGetDialog* open(EBillGetType kind) {
    BillGetDialog* dialog = BillGetDialog::create(kind);
    EXPECT_NE(dialog, nullptr);
    // Both callback arguments become one string, so a paid first review reads "true,25". An empty
    // `results` means the callback has not run.
    dialog->setCallback(
        [this](bool ok, int bills) { results.push_back((ok ? "true," : "false,") + std::to_string(bills)); });
    dialog->show(0.4f);
    stepSeconds(0.4f);
    takeEffects();
    return dialog;
  }
  // Answers the notice over the scene; false when none is shown.
  bool closeNotice() {
    // Returning right after the first answered notice also means the child list is not walked
    // further once closing may have changed it.
    for (engine::Node* node : scene->getChildren()) {
      if (auto* notice = dynamic_cast<GenericDialog*>(node)) {
        notice->onClickYes();
        step(30);
        return true;
      }
    }
    return false;
  }
  static SaveData* save() { return SaveData::getInstance(); }

  std::vector<std::string> results;
};

TEST_F(BillGetDialogTest, TheFirstReviewPaysTwentyFiveAndLaterOnesFifteenAsTheTextSays) {
  struct Case {
    int bills;
    const char* text;
  };
  // The order of the rows matters. The first pass raises the stored review count from 0 to 1, and
  // that is what makes the second pass offer 15 instead of 25.
  const Case kCases[] = {
      {25, "アプリを評価してくれた方には\n札束25をプレゼントします！\nわーい"},
      {15, "アプリを評価してくれた方には\n札束15をプレゼントします！\nわーい"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bills);
    const int money = save()->getMoney();
    const int reviews = save()->getReviewNum();
    results.clear();
    BillGetDialog* dialog = open(EBillGetType_Review);
    EXPECT_EQ(textOf("review_00/text_0", dialog->getLayout()), c.text);
    if (c.bills == 25) screenshot("dialog_review_reward");
    ASSERT_TRUE(tap("review_00/button_00", dialog->getLayout()));
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
    const std::string java = JvmHarness::takeLog();
    EXPECT_NE(java.find("showReviewPage"), std::string::npos) << java;
    EXPECT_NE(java.find("[誘導]レビューをかく"), std::string::npos) << java;
    EXPECT_EQ(save()->getMoney(), money + c.bills);
    EXPECT_EQ(save()->getReviewNum(), reviews + 1);
    EXPECT_EQ(save()->getAppVersion(), "1.0.3");
    dialog->onClickReview();  // closing: a second tap pays nothing
    EXPECT_EQ(save()->getMoney(), money + c.bills);
    // Fifty frames end short of the second and the 0.3 s below go past it, so the delay is held
    // from both sides.
    step(50);
    EXPECT_TRUE(results.empty()) << "the result comes a second after the tap";
    stepSeconds(0.3f);
    EXPECT_EQ(results, std::vector<std::string>{"true," + std::to_string(c.bills)});
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(BillGetDialogTest, NoThanksPlaysTheCancelSoundClosesAndPaysNothing) {
  const struct {
    EBillGetType kind;
    const char* button;
  } kCases[] = {{EBillGetType_Review, "review_00/button_01"}, {EBillGetType_Share, "review_01/button_02"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.button);
    BillGetDialog* dialog = open(c.kind);
    ASSERT_TRUE(tap(c.button, dialog->getLayout()));
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
    // This wait is longer than the one second a paid result takes, so a callback sent by mistake
    // would show up in `results`.
    stepSeconds(1.5f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(save()->getMoney(), 0);
    EXPECT_EQ(save()->getReviewNum(), 0);
  }
}

TEST_F(BillGetDialogTest, WithoutTheAppAShareFailsAndPaysNothing) {
  BillGetDialog* dialog = open(EBillGetType_Share);
  EXPECT_EQ(textOf("review_01/text", dialog->getLayout()),
            "アプリをシェアしてくれた方には\n札束25をプレゼントします！\nやったー");
  screenshot("dialog_share_reward");

  ASSERT_TRUE(tap("review_01/button_00", dialog->getLayout()));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  EXPECT_EQ(JvmHarness::takeLog().find("checkLineApp"), std::string::npos) << "posted after 0.3 s";
  stepSeconds(0.3f);
  EXPECT_TRUE(closeNotice());
  stepSeconds(1.0f);
  EXPECT_TRUE(results.empty()) << "a failed LINE post calls nothing back";

  // The same window is shown again for the other channel. `results` is still empty here, so the
  // single entry expected below comes from the tweet, and it carries 25 although nothing is paid.
  dialog->show(0.4f);
  stepSeconds(0.4f);
  ASSERT_TRUE(tap("review_01/button_01", dialog->getLayout()));
  stepSeconds(0.3f);
  EXPECT_TRUE(closeNotice());
  EXPECT_EQ(results, std::vector<std::string>{"false,25"}) << "a failed tweet still calls back";
  EXPECT_EQ(save()->getMoney(), 0);
  EXPECT_EQ(save()->getLINENum(), 0);
  EXPECT_EQ(save()->getTwitterNum(), 0);
}

TEST_F(BillGetDialogTest, ASharedScreenshotPaysOnceAndRaisesItsChannelsCount) {
  struct Case {
    const char* button;
    const char* appCheck;
    const char* post;
    int (SaveData::*count)() const;
  };
  const Case kCases[] = {
      {"review_01/button_00", "checkLineApp", "postImageToLine", &SaveData::getLINENum},
      {"review_01/button_01", "checkTweetApp", "postTweet", &SaveData::getTwitterNum},
  };
  int money = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.post);
    results.clear();
    JvmHarness::setResult(c.appCheck, "true");
    JvmHarness::setResult(c.post, "1");
    BillGetDialog* dialog = open(EBillGetType_Share);
    ASSERT_TRUE(tap(c.button, dialog->getLayout()));
    stepSeconds(0.3f);
    step(40);  // the flash, then the post
    const std::string java = JvmHarness::takeLog();
    EXPECT_NE(java.find(std::string(c.post) + "|"), std::string::npos) << java;
    if (std::string(c.post) == "postTweet") {
      EXPECT_NE(java.find(PotPostText::screenshot()), std::string::npos) << java;
    }
    JvmHarness::drainAnswers();
    JvmHarness::drainAnswers();  // a second answer finds no holder
    // Money adds up over the passes, 25 after LINE and 50 after the tweet, while each channel's
    // own count stands at 1.
    money += BillGetDialog::kShareBills;
    EXPECT_EQ(save()->getMoney(), money);
    EXPECT_EQ((save()->*c.count)(), 1);
    stepSeconds(1.0f);
    EXPECT_EQ(results, std::vector<std::string>{"true,25"});
    dialog->removeFromParentAndCleanup(true);
  }
}

// The pot scene may go, and its window with it, while a post is still out.
TEST_F(BillGetDialogTest, APostAnswerAfterTheWindowHasGonePaysNothing) {
  JvmHarness::setResult("checkTweetApp", "true");
  JvmHarness::setResult("postTweet", "1");
  BillGetDialog* dialog = open(EBillGetType_Share);
  ASSERT_TRUE(tap("review_01/button_01", dialog->getLayout()));
  stepSeconds(0.3f);
  step(40);
  dialog->removeFromParentAndCleanup(true);
  step(2);
  JvmHarness::drainAnswers();
  // LINE's ending is called directly as well, though a tweet was sent, so both channels are tried
  // with no window left to pay.
  PlatformIF::SnsIF::onLineFinised(true);
  EXPECT_EQ(save()->getMoney(), 0);
  EXPECT_EQ(save()->getTwitterNum(), 0);
  EXPECT_TRUE(results.empty());
}

TEST_F(BillGetDialogTest, AnUnknownKindMakesAnEmptyWindow) {
  BillGetDialog* dialog = BillGetDialog::create(static_cast<EBillGetType>(3));
  ASSERT_NE(dialog, nullptr);
  // The window object exists even for a kind it has no content for, so a null layout is the sign
  // to test, not a null window.
  EXPECT_EQ(dialog->getLayout(), nullptr);
}

TEST(PotPostTextTest, PostsEndWithTheGamesPageAndCardsNameTheCharacter) {
  // The tail starts with a space, and a card's bracketed name goes between the opening sentence
  // and that space.
  const std::string tail = " ゲームアプリ「ポコリン☆むっぼ むっぼたまごとピヨラ姫」 #むっぼたまご " +
                           std::string(SnsUtils::kGamePageAddress);
  EXPECT_EQ(PotPostText::screenshot(), "むっぼたまご、むいちゃいました。" + tail);
  EXPECT_EQ(PotPostText::card("ピヨラ"), "むっぼたまご、むいちゃいました。「ピヨラ」" + tail);
}

}  // namespace
