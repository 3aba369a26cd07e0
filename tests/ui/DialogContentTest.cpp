/*
 * Checks the table of dialog texts and the dialogs built from it. The plain tests read the rows
 * alone: kinds, builders, placeholders and the named references into the table. The fixture tests
 * create real dialogs and look at the children of their content layer, where a row's builder puts
 * its labels and icons. A builder runs when the dialog is created, so the labels can be read
 * before show.
 */
#include "game/ui/DialogContent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/ui/RichText.h"
#include "game/data/SaveData.h"
#include "game/ui/DialogContentBuilder.h"
#include "game/ui/GenericDialog.h"
#include "tests/ui/DialogFixture.h"

namespace {

using Rows = DialogContent;

int indexOf(const DialogData& row) {
  // Pointer subtraction works only for a row inside kRows; a copy of a row has no index here.
  return static_cast<int>(&row - Rows::kRows);
}

// The labels a row's builder adds, in order.
std::vector<std::string> labels(GenericDialog* dialog) {
  std::vector<std::string> texts;
  for (engine::Node* node : dialog->getContentLayer()->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(node)) texts.push_back(label->getString());
  return texts;
}

int sprites(GenericDialog* dialog) {
  int count = 0;
  // Sprites at another z order are not counted, so the result can be compared with the icons a
  // builder adds.
  for (engine::Node* node : dialog->getContentLayer()->getChildren())
    count += dynamic_cast<engine::Sprite*>(node) != nullptr && node->getLocalZOrder() == 0;
  return count;
}

TEST(DialogContentTable, HoldsYesAndYesNoRowsWithBuildersAndPlaceholdersWhereExpected) {
  // The rows, by index, that must have a builder; a builder on another row fails as well.
  // Inserting a row shifts the indices after it, so these sets and the indices in the next test
  // must follow.
  const std::set<int> withBuilder = {18, 19, 26, 31, 33, 38, 39,  40,  41,  53, 54,
                                     55, 56, 60, 61, 62, 79, 136, 137, 138, 139};
  const std::map<int, std::string> placeholders = {{65, "%d"}, {135, "%s"}};
  int yesNo = 0;
  for (int i = 0; i < Rows::kRowCount; ++i) {
    const DialogData& row = Rows::kRows[i];
    SCOPED_TRACE(i);
    ASSERT_NE(row.message, nullptr);
    EXPECT_TRUE(row.type == 0 || row.type == 1);
    // A type is 0 or 1, so the sum is the number of yes/no rows.
    yesNo += row.type;
    EXPECT_EQ(static_cast<bool>(row.builder), withBuilder.count(i) == 1);
    const std::string message = row.message;
    // A percent sign anywhere counts as a placeholder, so a plain "%" in a new message needs an
    // entry above.
    const bool hasPlaceholder = message.find('%') != std::string::npos;
    EXPECT_EQ(hasPlaceholder, placeholders.count(i) == 1);
    if (hasPlaceholder) {
      EXPECT_NE(message.find(placeholders.at(i)), std::string::npos);
    }
  }
  EXPECT_EQ(yesNo, 44);
  for (const EmphasisData& row : Rows::kEmphasisRows) EXPECT_EQ(row.black.empty(), false);
  EXPECT_EQ(Rows::kEmphasisRows[3].red, "");
  EXPECT_EQ(Rows::kEmphasisRows[4].type, 0);
}

TEST(DialogContentTable, NamedRowsAreTheTablesOwnAndSharedMessagesDifferElsewhere) {
  // The named rows must be references into the table: with a copy the index would be meaningless.
  EXPECT_EQ(indexOf(Rows::kSaltSpeed), 0);
  EXPECT_EQ(indexOf(Rows::kRouletteNeedsNetwork), 21);
  EXPECT_EQ(indexOf(Rows::kOfferWallBills), 65);
  EXPECT_EQ(indexOf(Rows::kNoNetwork), 151);
  EXPECT_NE(std::string(Rows::kRouletteNeedsNetwork.message).find("電波のいいとこりに移動してから"),
            std::string::npos);
  EXPECT_STREQ(Rows::kThrowRotEggProgress.message, Rows::kThrowRotEggUraPot.message);
  EXPECT_STREQ(Rows::kFarmNoticeOnAsk.message, Rows::kFarmTutorialNoticeOn.message);
  EXPECT_EQ(Rows::kFarmNoticeOnAsk.type, 1);
  EXPECT_EQ(Rows::kFarmTutorialNoticeOn.type, 0);
  for (const DialogData* row : {&Rows::kExchange100, &Rows::kExchange250, &Rows::kExchange500})
    EXPECT_STREQ(row->message, Rows::kExchange50.message);
  for (const DialogData* row : {&Rows::kSukesukeAsk, &Rows::kHeartsEmpty, &Rows::kHeartsFull})
    EXPECT_STREQ(row->message, "");
  EXPECT_STREQ(Rows::kPotBillReward.message, " 　　 　　をゲットしました！");
  EXPECT_EQ(Rows::kPotBillReward.type, 0);
}

class DialogContentTest : public DialogFixture {};

TEST_F(DialogContentTest, EveryRowBuildsAndShowsWithItsImagesKnown) {
  for (int i = 0; i < Rows::kRowCount; ++i) {
    GenericDialog* dialog = GenericDialog::create(Rows::kRows[i]);
    ASSERT_NE(dialog, nullptr) << i;
    // Without the closing animation a dialog needs no frames of its own to go away, so one step
    // after the loop serves all rows.
    dialog->setIsCloseAction(false);
    dialog->show();
    dialog->close();
  }
  step();
}

TEST_F(DialogContentTest, BuildersAddTheirIconsAndLabels) {
  struct Case {
    // A reference and not a copy, because indexOf needs the address in the table.
    const DialogData& row;
    std::vector<std::string> labels;
    int icons;
  };
  // Labels are listed in the order they are added, not as they read on screen: the exchange row
  // adds "を" before its two amounts.
  const std::vector<Case> cases = {
      {Rows::kThrowRotEggProgress, {"（ゲームを進めるとカラをむけるよ）"}, 0},
      {Rows::kThrowRotEggUraPot, {"（裏なべを買ってカラをむこう）"}, 0},
      {Rows::kExchange100, {"を", "１００", "２５００"}, 2},
      {Rows::kShopIntro, {}, 2},
      {Rows::kBills1000Bought, {}, 1},
      {Rows::kHeartsFull, {"ハートが満タンだよ！", "なくなったらタッチしてみてね。"}, 0},
  };
  for (const Case& c : cases) {
    GenericDialog* dialog = GenericDialog::create(c.row);
    EXPECT_EQ(labels(dialog), c.labels) << indexOf(c.row);
    EXPECT_EQ(sprites(dialog), c.icons) << indexOf(c.row);
  }
}

TEST_F(DialogContentTest, TheHeartRecoveryRowShowsTheBillsHeldWhenItIsBuilt) {
  SaveData::getInstance()->setMoney(57);
  GenericDialog* dialog = GenericDialog::create(Rows::kHeartsRecoverAsk);
  // Changed between create and show: the label still says 57, so the amount is taken at creation
  // and not refreshed.
  SaveData::getInstance()->setMoney(3);
  EXPECT_EQ(labels(dialog), std::vector<std::string>{"（手持ち：57束）"});
  dialog->show();
  ASSERT_EQ(dialog->getLines().size(), 2u) << "the trailing line break gives an empty last line";
  // Two lines sit 20 above and 20 below 678, so the first is at 698.
  EXPECT_FLOAT_EQ(dialog->getLines()[0]->getPositionY(), 698);
  stepSeconds(0.25f);
  screenshot("dialog_hearts_recover");
}

TEST_F(DialogContentTest, ThePotBillRewardTakesItsAmount) {
  GenericDialog* dialog = GenericDialog::create(Rows::kPotBillReward);
  // Until the amount is set, the label shows the raw placeholder.
  EXPECT_EQ(labels(dialog), std::vector<std::string>{"%d"});
  EXPECT_TRUE(DialogContentBuilder::setBillCount(dialog, 30));
  EXPECT_EQ(labels(dialog), std::vector<std::string>{"30"});
  // A row without the bill label has nowhere to put the amount, and the call says so by returning
  // false.
  EXPECT_FALSE(DialogContentBuilder::setBillCount(GenericDialog::create(Rows::kPosted), 30));
  dialog->show();
  stepSeconds(0.25f);
  screenshot("dialog_pot_bill_reward");
}

TEST_F(DialogContentTest, AnExchangeRowLooksRight) {
  GenericDialog* dialog = GenericDialog::create(Rows::kExchange250);
  dialog->show();
  // Lets the pop-in finish, so the picture shows the dialog at full size.
  stepSeconds(0.25f);
  screenshot("dialog_exchange");
}

}  // namespace
