/*
 * Checks that buying a bundle of bills with real money credits it exactly once. Each table row
 * starts from a fresh in-memory save, taps a bundle in the shop and lets the recording Java side
 * hold its answer until the test delivers it, in the shop or after the shop scene is replaced. The
 * balance is then read back from storage before another frame runs, and a second tap shows that
 * the shop accepts a new request.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/node/Label.h"
#include "engine/node/Layer.h"
#include "engine/ui/Widget.h"
#include "game/platform/PurchaseProduct.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/shop/ShopSceneFixture.h"

namespace {

const char k100[] = "com.vantrel.brindo2.100rolls";
const char k700[] = "com.vantrel.brindo2.700rolls";

class ShopRealMoneyTest : public ShopSceneFixture {
 protected:
  // Delivers a purchase answer through the bridge's native, as the Java side does.
  static void answerFromJava(const std::string& productId, int result) {
    JvmHarness::callStaticVoid("com/vantrel/brindo2/AppInterface", "onPurchaseFinished",
                               "(Ljava/lang/String;I)V", JvmHarness::string(productId), result);
  }
  // The lookups are chained, so the bill layout must be built and panel must name one of its rows.
  // The result is null if the button is no Widget.
  static engine::ui::Widget* bundleRow(ShopScene* shop, const char* panel) {
    return dynamic_cast<engine::ui::Widget*>(shop->getLayout(ShopItemKinde_Bill)
                                                 ->getChildByName(ShopScene::kListName)
                                                 ->getChildByName(panel)
                                                 ->getChildByName(ShopScene::kItemButton));
  }
  // The bills the stored save holds, as a restarted process would read them.
  int storedBills() {
    // Dropping the singleton makes save() read storage again, so a credit held only in memory
    // would not be counted.
    SaveData::resetForTest();
    return save()->getMoney();
  }
};

TEST_F(ShopRealMoneyTest, ABundleIsCreditedOnceWhereverItsAnswerArrivesAndRefusedWhenItCannotBeKept) {
  // kFailed has no branch of its own: it runs like kInShop, and the row's result of 1 makes the
  // difference.
  enum Where { kInShop, kAfterLeaving, kTwice, kOtherProduct, kFailed };
  struct Case {
    const char* name;
    const char* panel;
    const char* product;
    int held;
    bool savingOff;
    Where where;
    int result;
    bool asked;           // the store was asked at all
    const char* message;  // shown after the answer, or the refusal
    int billsAfter;
  };
  // The table keeps this string's c_str(), so it must be a named local that outlives kCases.
  const std::string bought100 = "　　　を<red>１００束<default>購入しました！";
  // A credited row goes from 10 to 110. The 9500 row is refused before the store is asked, since
  // 9500 + 700 = 10200 is above 9999.
  const Case kCases[] = {
      {"in the shop", "bill_00", k100, 10, false, kInShop, 0, true, bought100.c_str(), 110},
      {"after leaving", "bill_00", k100, 10, false, kAfterLeaving, 0, true, bought100.c_str(), 110},
      {"answered twice", "bill_00", k100, 10, false, kTwice, 0, true, bought100.c_str(), 110},
      {"another product answered", "bill_00", k100, 10, false, kOtherProduct, 0, true, "", 10},
      {"not bought", "bill_00", k100, 10, false, kFailed, 1, true,
       "購入できませんでした。\nしばらく経ってから\nもう一度お試しください。", 10},
      {"at 9,500 bills", "bill_04", k700, 9500, false, kInShop, 0, false,
       "札束は<red>９９９９<default>までしか持てません。", 9500},
      {"saving off", "bill_00", k100, 10, true, kInShop, 0, false,
       "セーブデータを読み込めなかったため\n札束は購入できません。", 10},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ShopPurchase::getInstance()->resetForTest();
    storage.failReads = false;
    storage.store("<root></root>");
    SaveData::resetForTest();
    if (c.savingOff) {
      // The text is no save document, and the second reset makes SaveData load it in place of the
      // empty root stored above.
      storage.store("not a save");
      SaveData::resetForTest();
      ASSERT_TRUE(save()->getPlaydataInitSuccess());
    }
    // The resets above dropped the flags that SetUp had set; without them the bill tab would open
    // with its tutorial.
    seeTutorials();
    save()->setMoney(c.held);
    // storedBills() rereads storage, so the starting balance has to be there too: the rows without
    // a credit expect 10 from it.
    save()->SaveDataDoIfFlag();
    JvmHarness::setResult("requestPurchase", std::to_string(c.result));
    ShopScene* shop = openShop(ShopItemKinde_Bill);
    ASSERT_NE(shop, nullptr);
    // Clears what opening the shop logged, so the next take holds only what the tap caused.
    JvmHarness::takeLog();
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Bill, c.panel));
    const std::string java = JvmHarness::takeLog();
    EXPECT_EQ(called(java, std::string("requestPurchase|") + c.product), c.asked) << java;
    // A refused purchase leaves no request open, so the row ends once its notice is checked and
    // closed.
    if (!c.asked) {
      EXPECT_EQ(message(), c.message);
      EXPECT_EQ(save()->getMoney(), c.billsAfter);
      ASSERT_TRUE(answer());
      continue;
    }
    // Every bundle row is off while the store has the request.
    EXPECT_FALSE(bundleRow(shop, "bill_02")->isBright());
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Bill, "bill_02"));
    EXPECT_FALSE(called(JvmHarness::takeLog(),
                        std::string("requestPurchase|") +
                            PlatformIF::PurchaseProduct::get(PlatformIF::EPurchaseProduct_250).productId));

    TopMenuLayer* otherBar = nullptr;
    // Puts a scene with only a menu bar in the shop's place, so the answer finds no shop and the
    // bar's label has to follow the credit.
    if (c.where == kAfterLeaving) {
      engine::Scene* other = engine::Scene::create();
      engine::Layer* layer = engine::Layer::create();
      otherBar = TopMenuLayer::create(nullptr, ETopMenuLayerStatus_Boil, true);
      ASSERT_NE(otherBar, nullptr);
      layer->addChild(otherBar);
      other->addChild(layer);
      engine::Director::getInstance()->replaceScene(other);
      step(2);
    }
    if (c.where == kOtherProduct) {
      // Drops the queued answer for the 100 bundle, so the one for k700 is the only one to arrive.
      JvmHarness::discardAnswers();
      answerFromJava(k700, 0);
    } else {
      EXPECT_EQ(JvmHarness::drainAnswers(), 1);
    }
    // The repeated success must add nothing: the balance stays 110, not 210.
    if (c.where == kTwice) answerFromJava(c.product, 0);
    // Credited and written before any frame: a process ending now keeps the bills.
    if (otherBar) {
      EXPECT_EQ(otherBar->getBillLabel()->getString(), std::to_string(c.billsAfter));
    }
    EXPECT_EQ(storedBills(), c.billsAfter);
    step(2);
    EXPECT_EQ(message(), c.message);
    // An empty message means no notice is open, so there is nothing to close.
    if (c.message[0]) {
      stepSeconds(0.5f);
      ASSERT_TRUE(answer());
    }
    EXPECT_EQ(save()->getMoney(), c.billsAfter);
    // Whatever the answer, the store is done with the request: the rows take a new one, also in the
    // shop opened again after it came.
    if (c.where == kAfterLeaving) {
      // The earlier pointer belongs to the replaced scene, so the shop is opened anew before its
      // rows are read.
      shop = openShop(ShopItemKinde_Bill);
      ASSERT_NE(shop, nullptr);
    }
    EXPECT_TRUE(bundleRow(shop, "bill_02")->isBright());
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Bill, "bill_02"));
    EXPECT_TRUE(called(JvmHarness::takeLog(),
                       std::string("requestPurchase|") +
                           PlatformIF::PurchaseProduct::get(PlatformIF::EPurchaseProduct_250).productId));
    // The tap above queued another answer, which must not reach the next row.
    JvmHarness::discardAnswers();
  }
}

}  // namespace
