/*
 * Plays whole purchases in the shop scene, from the tap on a panel through dialog, question and
 * notice to the save data and the labels. The purse is set before each shop is opened, and notices
 * are answered in turn so that the next one or the next tap can follow. JvmHarness stands in for
 * the Java side: its log shows which calls were made, and its prepared answers arrive only when
 * they are drained. A purchase must change money and goods together, while a refused one must
 * leave both as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Label.h"
#include "engine/platform/FileUtils.h"
#include "game/data/ParameterPotData.h"
#include "game/data/Quest.h"
#include "game/data/SaveDataMubbo.h"
#include "game/platform/PurchaseIF.h"
#include "game/shop/GoodsDetailDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/shop/ShopSceneFixture.h"

namespace {

class ShopPurchaseFlowTest : public ShopSceneFixture {};

// Feed, salt, bombs and hidden pots: quantity or unit dialog, money check, question, save and labels.
TEST_F(ShopPurchaseFlowTest, ItemsAreBoughtWithEnoughMoneyAndRefusedWithout) {
  struct Case {
    const char* name;
    ShopItemKinde kind;
    const char* panel;
    int coins, bills;
    int plusTaps;        // extra taps on plus in the quantity dialog
    bool question;       // the emphasis question follows the dialog
    const char* result;  // the last notice
    int coinsAfter, billsAfter;
  };
  // The differences between the purses give the prices: 30 bills for salt 1, 100 for the 50 bombs
  // and 70 for hidden pot 3. The short salt case has 29 bills, one too few.
  const Case kCases[] = {
      // 40 coins and feed at 10: plus stops at 4, which takes every coin.
      {"feed 0 x4", ShopItemKinde_Food, "esa_05", 40, 0, 5, false, "購入しました！", 0, 0},
      {"salt 1 in bills", ShopItemKinde_Salt, "sio_01", 0, 30, 0, false, "購入しました！", 0, 0},
      {"salt 1 short", ShopItemKinde_Salt, "sio_01", 0, 29, 0, false, "　　が足りません。", 0, 29},
      {"bombs 50", ShopItemKinde_Bomb, "bomb_01", 0, 150, 0, true,
       "購入しました！\n\nカラむきの時にアイコンを\nタッチしてね。", 0, 50},
      {"hidden pot 3", ShopItemKinde_UraPot, "uranabe_03", 0, 100, 0, true,
       "購入しました！\n\n「なべ」画面で確認しよう。", 0, 30},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    save()->setCoin(c.coins);
    save()->setMoney(c.bills);
    // Puts hidden pot 3 back on sale for every pass: not yet owned, while owning pot 3 keeps it in
    // stock.
    save()->setUraPot(EItem_UraPot_03, false);
    save()->setPot(EItem_Pot_03, true);
    ShopScene* shop = openShop(c.kind);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapItem(shop, c.kind, c.panel));
    ASSERT_NE(top<DetailDialog>(), nullptr);
    ASSERT_NE(shop->getMoneyPanel(), nullptr);
    // The feed case taps five times although only three steps can be paid for, so the last two
    // must do nothing.
    for (int i = 0; i < c.plusTaps; ++i) tapDialog("plus");
    if (c.kind == ShopItemKinde_Food) screenshot("shop_feed_purchase_dialog");
    // Set to zero after the setup and just before buying, so that only writes made by the purchase
    // count.
    storage.writes = 0;
    ASSERT_TRUE(tapDialog("buy"));
    if (c.question) {
      ASSERT_TRUE(answer<GenericEmphasisDialog>());
    }
    EXPECT_EQ(message(), c.result);
    EXPECT_EQ(save()->getCoin(), c.coinsAfter);
    EXPECT_EQ(save()->getMoney(), c.billsAfter);
    // Success is read from the expected text: it starts with "購入" for a purchase, while the
    // shortage text does not contain it.
    const bool bought = std::string(c.result).find("購入") == 0;
    // A purchase must reach storage, and a refusal must not write at all.
    EXPECT_EQ(storage.writes > 0, bought);
    ASSERT_TRUE(answer());
    stepSeconds(0.3f);
    // The money panel accompanies the dialog and has to be gone once the last notice has closed.
    EXPECT_EQ(shop->getMoneyPanel(), nullptr);
  }
  // Totals over all passes: four feed from one purchase, and a single salt because the short pass
  // must not add another.
  EXPECT_EQ(save()->getFoodNum(static_cast<EYokeijoFood>(0)), 4);
  EXPECT_EQ(save()->getSaltNum(static_cast<EItemSio>(1)), 1);
  EXPECT_EQ(save()->getKaramukiNum(), 50);
}

TEST_F(ShopPurchaseFlowTest, HiddenPotsFollowTheirStockRule) {
  save()->setMoney(500);
  // Pot 3 owned puts hidden pot 3 in stock; six characters of pot 0 put hidden pot 0 there, free.
  save()->setPot(EItem_Pot_03, true);
  // The characters of a pot lie next to each other in the save's list, so this start index plus 0
  // to 5 reaches six of them.
  const int start = ParameterPotData::getStartMubboIndex(EItem_Pot_00);
  for (int i = 0; i < 6; ++i) save()->getMubbo()[start + i]->setHoldrNum(1);
  ShopScene* shop = openShop(ShopItemKinde_UraPot);
  ASSERT_NE(shop, nullptr);
  screenshot("shop_hidden_pots_in_stock");
  const struct {
    const char* panel;
    const char* message;
  } kCases[] = {{"uranabe_00", "このなべは取得済みです。"},
                {"uranabe_04", "ゲームを進めていくと\n入荷されるよ。"}};
  // Both taps end in a notice instead of a purchase dialog: hidden pot 0 has already been
  // obtained, and hidden pot 4 is not in stock.
  for (const auto& c : kCases) {
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_UraPot, c.panel));
    EXPECT_EQ(message(), c.message);
    ASSERT_TRUE(answer());
  }
  ASSERT_TRUE(tapItem(shop, ShopItemKinde_UraPot, "uranabe_03"));
  ASSERT_TRUE(tapDialog("buy"));
  GenericEmphasisDialog* ask = top<GenericEmphasisDialog>();
  ASSERT_NE(ask, nullptr);
  screenshot("shop_hidden_pot_question");
  ASSERT_TRUE(answer<GenericEmphasisDialog>());
  EXPECT_TRUE(save()->getUraPot(EItem_UraPot_03));
  // 500 minus the 70 for hidden pot 3; the two refused taps cost nothing.
  EXPECT_EQ(save()->getMoney(), 430);
  // The purchase must also mark the pot entry of the top menu.
  EXPECT_NE(shop->getTopMenu()->getExclamation(ETopMenuLayerStatus_Pot), nullptr);
}

TEST_F(ShopPurchaseFlowTest, BombsPastNineHundredNinetyNineAreRefusedBeforeAnyDialog) {
  save()->setMoney(1000);
  // Even the smallest pack of 20 would lead to 1,010, so all three packs must be refused.
  save()->setKaramukiNum(990);
  ShopScene* shop = openShop(ShopItemKinde_Bomb);
  ASSERT_NE(shop, nullptr);
  for (const char* pack : {"bomb_00", "bomb_01", "bomb_02"}) {
    SCOPED_TRACE(pack);
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Bomb, pack));
    EXPECT_EQ(message(), "９９９個までしか持てません。");
    // The limit is checked on the tap itself, before the detail dialog or the money panel is
    // created.
    EXPECT_EQ(top<DetailDialog>(), nullptr);
    EXPECT_EQ(shop->getMoneyPanel(), nullptr);
    ASSERT_TRUE(answer());
  }
  EXPECT_EQ(save()->getMoney(), 1000);
  EXPECT_EQ(save()->getKaramukiNum(), 990);
  // The bomb item's name must not appear in the Java log either, since nothing was bought.
  EXPECT_EQ(JvmHarness::takeLog().find("からむき爆弾"), std::string::npos);
}

TEST_F(ShopPurchaseFlowTest, PowerFourToFiveShowsTheMaximumAndClearsItsQuest) {
  save()->setMoney(1000);
  save()->getBoilPot()->setPower(static_cast<ESaveDataPower>(4));
  ShopScene* shop = openShop(ShopItemKinde_Power);
  ASSERT_NE(shop, nullptr);
  engine::Node* layout = shop->getLayout(ShopItemKinde_Power);
  // The buy button of the power tab is the node named bomb_buy.
  ASSERT_TRUE(tap("bomb_buy", layout));
  stepSeconds(0.3f);
  // Answers the confirmation; the upgrade and its notice follow from this yes.
  ASSERT_TRUE(answer());
  EXPECT_EQ(message(), "火力を強化しました！");
  EXPECT_EQ(save()->getBoilPot()->getPower(), 5);
  EXPECT_EQ(save()->getMoney(), 750);
  // At the maximum nothing is left to buy, so the button, the currency mark and the price must all
  // be hidden.
  EXPECT_FALSE(layout->getChildByName("bomb_buy")->isVisible());
  EXPECT_FALSE(layout->getChildByName("bill")->isVisible());
  EXPECT_FALSE(layout->getChildByName("price")->isVisible());
  // This label holds only the first line of the catalogue text, which continues after a line
  // break.
  EXPECT_EQ(textOf("description", layout), "最大まで強化しました！");
  // Read before the notice is answered, because closing it can clear the quest and change the
  // result.
  const bool questOpen = Quest::isShowClearDialog(EQuest_Power_Max) || Quest::isShowClearDialog(EQuest_Power);
  ASSERT_TRUE(answer());
  if (questOpen) {
    EXPECT_TRUE(save()->isAchieveQuest());
  }
  EXPECT_TRUE(called(JvmHarness::takeLog(), "trackButtonEvent|強化5"));
}

TEST_F(ShopPurchaseFlowTest, ExchangesMoveBillsToCoinsUnlessTheCoinsWouldPassTheCap) {
  // The panel exchanges 50 bills for 1,000 coins. With 60 bills 10 remain; 9,999,000 coins would
  // become 10,000,000 and pass the cap of 9,999,999; 49 bills are one too few.
  const struct {
    int coins, bills;
    const char* result;
    int coinsAfter, billsAfter;
    bool offer;
  } kCases[] = {
      {0, 60, "交換しました！", 1000, 10, false},
      {9999000, 60, "コインは<red>９９９９９９９<default>までしか持てません。", 9999000, 60, false},
      {0, 49, "　　が足りません。", 0, 49, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.result);
    save()->setCoin(c.coins);
    save()->setMoney(c.bills);
    ShopScene* shop = openShop(ShopItemKinde_Bill);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Bill, "bill_01"));
    // The question comes first in all three cases; the cap and the shortage are reported only
    // after the yes.
    EXPECT_EQ(message(), "\n\nに交換しますか？");
    if (c.coins == 0 && c.bills == 60) screenshot("shop_exchange_question");
    ASSERT_TRUE(answer());
    EXPECT_EQ(message(), c.result);
    EXPECT_EQ(save()->getCoin(), c.coinsAfter);
    EXPECT_EQ(save()->getMoney(), c.billsAfter);
    ASSERT_TRUE(answer());
    // A dialog that was never created and one that is hidden both count as no offer, which is
    // expected only after a shortage of bills.
    EXPECT_EQ(shop->getTapjoyDialog() != nullptr && shop->getTapjoyDialog()->isVisible(), c.offer);
  }
}

TEST_F(ShopPurchaseFlowTest, AWallpaperIsBoughtOnlyOnceTheDeviceHasSavedIt) {
  // The failing pass runs first, because a successful one would leave the wallpaper owned and
  // nothing to buy.
  for (const char* saved : {"0", "1"}) {
    SCOPED_TRACE(saved);
    // The device's reply must be prepared before the tap that leads to the request.
    JvmHarness::setResult("saveWallPaper", saved);
    save()->setCoin(5000);
    ShopScene* shop = openShop(ShopItemKinde_Goods);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Goods, "goods_02"));
    GoodsDetailDialog* dialog = top<GoodsDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    if (saved[0] == '0') screenshot("shop_wallpaper_dialog");
    ASSERT_TRUE(tap("buttons/buy", dialog));
    stepSeconds(0.3f);
    ASSERT_TRUE(answer<GenericEmphasisDialog>());
    const std::string java = JvmHarness::takeLog();
    // The device must receive the full path of the picture, not the bare file name.
    EXPECT_TRUE(called(java, "saveWallPaper|" + engine::FileUtils::getInstance()->fullPathForFilename(
                                                    "brindo2_wall_02.png")))
        << java;
    // The reply waits until it is drained, so everything below depends on this call. Exactly one
    // reply shows that the save was requested once.
    EXPECT_EQ(JvmHarness::drainAnswers(), 1);
    stepSeconds(0.3f);
    const bool ok = saved[0] == '1';
    if (ok) {
      EXPECT_EQ(message(), "「そのた」内の「ギャラリー」と\n端末のギャラリーに\n壁紙を追加しました！");
      ASSERT_TRUE(answer());
    }
    // A successful save costs 1,800 of the 5,000 coins; a failed one costs nothing.
    EXPECT_EQ(save()->getCoin(), ok ? 3200 : 5000);
    EXPECT_EQ(save()->getGalleryWall(static_cast<EItemWall>(2)), ok);
    // The mark on the panel must follow ownership: hidden after the failure and visible after the
    // purchase.
    EXPECT_EQ(shop->getLayout(ShopItemKinde_Goods)
                  ->getChildByName(ShopScene::kListName)
                  ->getChildByName("goods_02")
                  ->getChildByName("goods_sumimark")
                  ->isVisible(),
              ok);
  }
}

}  // namespace
