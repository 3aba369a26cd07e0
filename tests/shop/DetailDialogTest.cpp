/*
 * Opens the quantity dialog and the one-unit equipment dialog on catalogue rows and checks
 * quantities, sounds, answers and closing through their buttons. A test that depends on money or
 * stock writes it into the shared SaveData before opening, because the dialog takes its opening
 * quantity and limits from there. openRow passes the row to the fixture's open, which installs the
 * recording callback, shows the dialog and waits a quarter second. Reading takeEffects also
 * empties it, so a call placed before an action limits the next read to that action's sounds.
 */
#include "game/shop/DetailDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/node/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "game/data/SaveData.h"
#include "game/shop/EquipDetailDialog.h"
#include "game/shop/ShopItemDetail.h"
#include "game/ui/DialogContent.h"
#include "tests/shop/ShopDialogFixture.h"

namespace {

// Expected once for each change of quantity; a tap on plus that is refused must not add one.
constexpr int kSeStep = 2;
constexpr int kSeRefused = 13;

// A null node, a node that is not a Sprite and a sprite without a texture all give an empty
// string, so a missing child fails the comparison instead of crashing the test.
std::string imageOf(engine::Node* node) {
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

// The size check has to come first: the sizes are unsigned, so subtracting a longer tail would
// wrap to a huge position.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class DetailDialogTest : public ShopDialogFixture {
 protected:
  SaveData* save() { return SaveData::getInstance(); }
  // A missing row is reported here without stopping the test, because gtest's fatal assertions
  // need a void function. Callers therefore assert that the result is not null.
  DetailDialog* openRow(ShopItemKinde kind, int index) {
    const ItemData* row = ShopItemDetail::getShopItem(kind, index);
    EXPECT_NE(row, nullptr);
    return row ? open(DetailDialog::create(*row)) : nullptr;
  }
};

TEST_F(DetailDialogTest, PlusStopsAtThePurseAndTheStockLimit) {
  // plusTaps asks for more than the limits allow, so the surplus taps have to be ignored. The
  // quantity opens at 1, which makes steps one less than quantity.
  struct Case {
    const char* what;
    ShopItemKinde kind;
    int index, stock, purse, plusTaps, quantity, steps;
  };
  // Feed 0 costs 10 coins; salt 1 costs 30 bills.
  const std::vector<Case> cases = {
      {"40 coins buy four of feed 0", ShopItemKinde_Food, 0, 0, 40, 6, 4, 3},
      {"stock 98 opens at one and cannot rise", ShopItemKinde_Salt, 1, 98, 9999, 2, 1, 0},
      {"stock 97 rises to two", ShopItemKinde_Salt, 1, 97, 9999, 3, 2, 1},
      {"29 bills cannot pay one more", ShopItemKinde_Salt, 1, 0, 59, 2, 1, 0},
  };
  // The limits in numbers: 40 coins pay four units at 10; a stock of 98 plus 1 is already 99,
  // while 97 leaves room for 2; 59 bills pay one salt at 30, but two would need 60.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The currency that the row does not use is set to zero, so a dialog reading the wrong purse
    // could not reach the expected quantity.
    save()->setCoin(c.kind == ShopItemKinde_Food ? c.purse : 0);
    save()->setMoney(c.kind == ShopItemKinde_Salt ? c.purse : 0);
    save()->setFoodNum(static_cast<EYokeijoFood>(c.index), c.stock);
    save()->setSaltNum(static_cast<EItemSio>(c.index), c.stock);
    DetailDialog* dialog = openRow(c.kind, c.index);
    ASSERT_NE(dialog, nullptr);
    // Drops the opening sound before the taps are counted.
    takeEffects();
    for (int i = 0; i < c.plusTaps; ++i) tap("buttons/plus", dialog);
    EXPECT_EQ(dialog->getQuantity(), c.quantity);
    EXPECT_EQ(count(takeEffects(), static_cast<SeType>(kSeStep)), c.steps);
    EXPECT_EQ(textOf("quantity", dialog), std::to_string(c.quantity));
    EXPECT_EQ(textOf("total", dialog), std::to_string(c.quantity * dialog->getItem().price));
    ASSERT_TRUE(tap("buttons/buy", dialog));
    EXPECT_EQ(dialog->getParent(), nullptr) << "buy closes at once";
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.back(), std::make_pair(ShopDialogButton_Buy, c.quantity));
    // The recorded answers outlive the pass, and the size check of the next case expects exactly
    // one.
    answers.clear();
  }
}

TEST_F(DetailDialogTest, AFullStockOpensAtZeroShowsTheLimitOnceAndRefusesToBuy) {
  save()->setCoin(100000);
  save()->setSaltNum(static_cast<EItemSio>(0), 99);
  DetailDialog* dialog = openRow(ShopItemKinde_Salt, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getQuantity(), 0);
  EXPECT_EQ(textOf("bg/stock", dialog), "99");
  // Three requests for more at a full stock: one through the button and two direct calls. Only the
  // first may put up the notice.
  tap("buttons/plus", dialog);
  dialog->Increment();
  dialog->Increment();
  int limits = 0;
  // Adds one for each GenericDialog carrying the limit text, closing ones included, so a second
  // copy anywhere on the scene would be counted.
  for (engine::Node* node : scene->getChildren())
    if (auto* shown = dynamic_cast<GenericDialog*>(node))
      limits += shown->getMessage() == DialogContent::kCannotHoldMore.message;
  EXPECT_EQ(limits, 1) << "the limit message is not stacked";
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  takeEffects();
  // The notice is held back only while one is open, not once for the whole life of the dialog.
  dialog->Increment();
  EXPECT_NE(notice(), nullptr) << "shown again once the first was closed";
  stepSeconds(0.25f);
  ASSERT_TRUE(answerNotice());
  // Clears the notice's sounds, so that the refusal below must be the only effect of the buy tap.
  takeEffects();
  ASSERT_TRUE(tap("buttons/buy", dialog));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeRefused});
  EXPECT_TRUE(answers.empty());
  // Buying zero units is refused without closing: no answer is recorded and the dialog stays
  // attached.
  EXPECT_NE(dialog->getParent(), nullptr);
}

TEST_F(DetailDialogTest, HoldingPlusRepeatsOnTheThirteenthSixteenthAndNineteenthFrame) {
  // A large purse keeps money from ending the repeats early.
  save()->setCoin(100000);
  DetailDialog* dialog = openRow(ShopItemKinde_Salt, 0);
  ASSERT_NE(dialog, nullptr);
  takeEffects();
  std::vector<int> stepFrames;
  // The touch's first frame is the first of the hold.
  ASSERT_TRUE(press("buttons/plus", 0, dialog));
  // Starts at 2 because the press itself was frame 1. Stopping at 20 leaves out the next repeat,
  // which the three-frame rhythm would put at frame 22.
  for (int frame = 2; frame <= 20; ++frame) {
    const int before = dialog->getQuantity();
    step();
    // Records the frame from the quantity itself, so a repeat that made only a sound would not
    // count.
    if (dialog->getQuantity() != before) stepFrames.push_back(frame);
  }
  release();
  EXPECT_EQ(stepFrames, (std::vector<int>{13, 16, 19}));
  // Opening at 1, the repeats lead to 4 and the release adds the last step, giving 5.
  EXPECT_EQ(dialog->getQuantity(), 5) << "three repeats and the step of the completed touch";
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(kSeStep)), 4);
  tap("buttons/minus", dialog);
  EXPECT_EQ(dialog->getQuantity(), 4);
  // From 4, five decrements would reach -1 without the lower bound.
  for (int i = 0; i < 5; ++i) dialog->Decrement();
  EXPECT_EQ(dialog->getQuantity(), 1) << "minus never goes below one";
}

TEST_F(DetailDialogTest, CancelAnswersOnceWithItsSoundAndShrinksAway) {
  save()->setCoin(1000);
  DetailDialog* dialog = openRow(ShopItemKinde_Food, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeWindowOpen});
  dialog->show();
  EXPECT_TRUE(takeEffects().empty()) << "showing a shown dialog again does nothing";
  screenshot("shop_detail_dialog");
  ASSERT_TRUE(tap("buttons/cancel", dialog));
  // These direct calls bypass the buttons while the dialog is closing; neither may add a second
  // answer or another sound.
  dialog->onClickCancel();
  dialog->onClickBuy();
  EXPECT_EQ(answers, (std::vector<std::pair<ShopDialogButton, int>>{{ShopDialogButton_Cancel, 1}}));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  // Unlike buy, which detaches the dialog at once, cancel leaves it attached until the closing
  // animation has run.
  EXPECT_NE(dialog->getParent(), nullptr) << "still shrinking";
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(DetailDialogTest, ADialogWithoutCallbackStillAnswersAndCloses) {
  const ItemData* row = ShopItemDetail::getShopItem(ShopItemKinde_Food, 0);
  ASSERT_NE(row, nullptr);
  // Uses keep instead of the fixture's open, since open would install a callback. The retained
  // reference lets getParent be read after the dialog has closed.
  DetailDialog* dialog = keep(DetailDialog::create(*row));
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("buttons/cancel", dialog));
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(DetailDialogTest, FeedAndSaltRowsShowTheirNumberedPictures) {
  struct Case {
    ShopItemKinde kind;
    int index;
    const char* title;
    const char* picture;
  };
  // Title and picture are numbered separately. These feed rows count down from 5, so index 3 gives
  // 02 for both, while salt 1 has title 06 with picture 01 and salt 10 has title 05 with picture
  // 10.
  const std::vector<Case> cases = {
      {ShopItemKinde_Food, 0, "shop_esa_namebig_05.png", "shop_esa_img_05.png"},
      {ShopItemKinde_Food, 3, "shop_esa_namebig_02.png", "shop_esa_img_02.png"},
      {ShopItemKinde_Salt, 1, "shop_sio_namebig_06.png", "shop_sio_img_01.png"},
      {ShopItemKinde_Salt, 10, "shop_sio_namebig_05.png", "shop_sio_img_10.png"},
  };
  for (const Case& c : cases) {
    const ItemData* row = ShopItemDetail::getShopItem(c.kind, c.index);
    ASSERT_NE(row, nullptr);
    // The dialog is neither shown nor retained, so the checks run before any frame passes. They
    // also require that create alone builds the content.
    DetailDialog* dialog = DetailDialog::create(*row);
    ASSERT_NE(dialog, nullptr);
    engine::Node* bg = dialog->getContentLayer()->getChildByName("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(endsWith(imageOf(bg->getChildByName("title")), c.title)) << c.title;
    EXPECT_TRUE(endsWith(imageOf(bg->getChildByName("picture")), c.picture)) << c.picture;
  }
}

TEST_F(DetailDialogTest, TheEquipmentDialogSellsOneUnitWhateverIsHeld) {
  save()->setMoney(1000);
  // Far above the 99 at which the quantity dialog opens at zero, yet this dialog must still offer
  // one unit.
  save()->setKaramukiNum(500);
  const ItemData* row = ShopItemDetail::getShopItem(ShopItemKinde_Bomb, 1);
  ASSERT_NE(row, nullptr);
  EquipDetailDialog* dialog = open(EquipDetailDialog::create(*row));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getQuantity(), 1);
  EXPECT_EQ(textOf("stock", dialog), "500");
  EXPECT_EQ(textOf("total", dialog), "100");
  // There is no plus button, so the quantity cannot be raised from the dialog.
  EXPECT_EQ(dialog->getContentLayer()->getChildByName("buttons")->getChildByName("plus"), nullptr);
  screenshot("shop_equip_dialog");
  ASSERT_TRUE(tap("buttons/buy", dialog));
  EXPECT_EQ(answers, (std::vector<std::pair<ShopDialogButton, int>>{{ShopDialogButton_Buy, 1}}));
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
