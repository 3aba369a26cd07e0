/*
 * Drives the shop as the running scene and checks its tabs, equipment sub-layouts, drags,
 * tutorials, random offers and the bills paid by the offer wall. Each test opens a scene, touches
 * nodes by name and then reads the shown layout, the open dialogs, the save or the Java log.
 * Taking the log or the sound effects also clears them, so tests take them once before the step
 * they want to measure. Answers from the Java side wait until a test drains them.
 */
#include "game/shop/ShopScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "game/boil/GameScenes.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuScenes.h"
#include "tests/shop/ShopSceneFixture.h"

namespace {

class ShopSceneTest : public ShopSceneFixture {};

// Goes through the tabs twice. The first round may report an opening, while the second must switch
// layouts without reporting again.
TEST_F(ShopSceneTest, EachTabShowsItsLayoutAndReportsItsFirstOpeningOnce) {
  struct Tab {
    const char* item;
    ShopItemKinde kind;
    const char* event;
    const char* shot;
  };
  // Feed comes last because the shop opens on it; each tap, the first included, then changes the
  // shown tab.
  const Tab kTabs[] = {{"tub01", ShopItemKinde_Salt, "[タブ]あら塩", "shop_tab_salt"},
                       {"tub02", ShopItemKinde_Bill, "[タブ]札束", "shop_tab_bills"},
                       {"tub03", ShopItemKinde_Equip, "[タブ]設備", "shop_tab_equipment"},
                       {"tub04", ShopItemKinde_Goods, "[タブ]グッズ", "shop_tab_goods"},
                       {"tub00", ShopItemKinde_Food, "[タブ]えさ", "shop_tab_feed"}};
  ShopScene* shop = openShop(ShopItemKinde_Food);
  ASSERT_NE(shop, nullptr);
  // This take also removes the lines logged while opening, so the loop sees only what its own taps
  // cause.
  EXPECT_TRUE(called(JvmHarness::takeLog(), "trackPageView|おみせ画面"));
  for (int round = 0; round < 2; ++round) {
    for (const Tab& tab : kTabs) {
      SCOPED_TRACE(tab.item);
      ASSERT_TRUE(tap(tab.item, shop->getTabMenu()));
      step();
      EXPECT_EQ(shop->getShownKind(), tab.kind);
      EXPECT_EQ(shop->getEquipOverlay()->isVisible(), tab.kind == ShopItemKinde_Equip);
      const std::string java = JvmHarness::takeLog();
      // The feed tab was built at creation, which reports nothing; the others report their first opening.
      EXPECT_EQ(called(java, std::string("trackButtonEvent|") + tab.event),
                round == 0 && tab.kind != ShopItemKinde_Food)
          << java;
      // Layouts that are null are skipped. Of the others only the selected tab's may be visible,
      // which shows that earlier ones are hidden again.
      for (const auto kind : {ShopItemKinde_Food, ShopItemKinde_Salt, ShopItemKinde_Bill, ShopItemKinde_Equip,
                              ShopItemKinde_Goods})
        if (engine::Node* layout = shop->getLayout(kind)) {
          EXPECT_EQ(layout->isVisible(), kind == tab.kind);
        }
      if (round == 0) screenshot(tab.shot);
    }
  }
}

// Reaches the sub-layouts in two ways: opened directly, where the layout's own back button returns
// to the menu, and from the equipment menu, where the overlay's button does.
TEST_F(ShopSceneTest, EquipmentSubLayoutsOpenFromTheMenuAndGoBack) {
  ShopScene* shop = openShop(ShopItemKinde_Bomb);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getShownKind(), ShopItemKinde_Bomb);
  // A sub-layout has no tab of its own, so the equipment tab must be the selected one.
  EXPECT_EQ(shop->getTabMenu()->getSelection()->getTag(), ShopItemKinde_Equip);
  EXPECT_FALSE(shop->getEquipOverlay()->isVisible());
  screenshot("shop_bombs");
  ASSERT_TRUE(tap("back", shop->getLayout(ShopItemKinde_Bomb)));
  step();
  EXPECT_EQ(shop->getShownKind(), ShopItemKinde_Equip);

  // A null shot skips the screenshot; the bomb layout was already captured above as shop_bombs.
  const struct {
    const char* button;
    ShopItemKinde kind;
    const char* shot;
  } kButtons[] = {{"select_karyoku", ShopItemKinde_Power, "shop_power"},
                  {"select_uranabe", ShopItemKinde_UraPot, "shop_hidden_pots"},
                  {"select_bomb", ShopItemKinde_Bomb, nullptr}};
  // Opened on the feed tab, the equipment tab shows the overlay that leads back to its menu.
  shop = openShop(ShopItemKinde_Food);
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(tap("tub03", shop->getTabMenu()));
  step();
  for (const auto& entry : kButtons) {
    SCOPED_TRACE(entry.button);
    engine::Node* menu = shop->getLayout(ShopItemKinde_Equip);
    // Taken before the tap and compared one frame after it, so a button left displaced by the
    // touch would show.
    const engine::Vec2 rest = menu->getChildByName(entry.button)->getPosition();
    ASSERT_TRUE(tap(entry.button, menu));
    step();
    EXPECT_EQ(menu->getChildByName(entry.button)->getPosition(), rest);
    EXPECT_EQ(shop->getShownKind(), entry.kind);
    EXPECT_TRUE(shop->getEquipOverlay()->isVisible());
    if (entry.shot) screenshot(entry.shot);
    // The equipment tab's overlay brings the menu back.
    ASSERT_TRUE(tap("equip_back", shop->getEquipOverlay()));
    step();
    EXPECT_EQ(shop->getShownKind(), ShopItemKinde_Equip);
  }
}

// Tries both sides of the limit: after five moves the release still counts as a tap and opens the
// purchase dialog, after six it does not.
TEST_F(ShopSceneTest, ADragOfMoreThanFiveMovesNeverBuys) {
  save()->setCoin(1000);
  for (int moves : {5, 6}) {
    SCOPED_TRACE(moves);
    ShopScene* shop = openShop(ShopItemKinde_Food);
    ASSERT_NE(shop, nullptr);
    // Lists built earlier and hidden again count nothing.
    ASSERT_TRUE(tap("tub01", shop->getTabMenu()));
    ASSERT_TRUE(tap("tub02", shop->getTabMenu()));
    ASSERT_TRUE(tap("tub00", shop->getTabMenu()));
    step();
    std::vector<engine::Vec2> offsets;
    // The offsets grow by one unit with each move, from (1, 0) up to (5, 0) or (6, 0).
    for (int i = 1; i <= moves; ++i) offsets.emplace_back(static_cast<float>(i), 0.0f);
    ASSERT_TRUE(drag("esa_05/shop_itembg", offsets, 1, shop->getLayout(ShopItemKinde_Food)));
    stepSeconds(0.3f);
    EXPECT_EQ(top<DetailDialog>() != nullptr, moves == 5);
    EXPECT_EQ(shop->getMoneyPanel() != nullptr, moves == 5);
  }
}

TEST_F(ShopSceneTest, PendingOfferWallBillsAreCreditedUpToTheCapBeforeTheShopTakesTouches) {
  // The credit is the smaller of the pending bills and the room below 9999. With 9995 held and 12
  // pending, 4 are credited and 8 stay pending; with 9999 held there is no room.
  const struct {
    int held;
    int pending;
    int credited;
  } kCases[] = {{100, 12, 12}, {9995, 12, 4}, {9999, 12, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.held);
    save()->setMoney(c.held);
    save()->setTapjoyMoney(c.pending);
    // Set to zero just before opening, so the check for at least one write below counts only this
    // row's crediting.
    storage.writes = 0;
    takeEffects();
    ShopScene* shop = openShop(ShopItemKinde_Bill);
    ASSERT_NE(shop, nullptr);
    // The blocker exists only when something is credited. It must already be there when openShop()
    // returns, before the notice is checked.
    ASSERT_EQ(shop->getEntryBlocker() != nullptr, c.credited > 0);
    stepSeconds(0.3f);
    EXPECT_EQ(count(takeEffects(), static_cast<SeType>(12)), c.credited > 0 ? 1 : 0);
    if (c.credited == 0) {
      // Nothing fits: no credit, no dialog, the bills stay pending and the shop takes touches.
      EXPECT_EQ(message(), "");
      EXPECT_EQ(save()->getTapjoyMoney(), c.pending);
      continue;
    }
    EXPECT_EQ(message(), "<red>札束" + std::to_string(c.credited) + "を獲得しました！");
    EXPECT_EQ(save()->getMoney(), c.held + c.credited);
    EXPECT_EQ(save()->getTapjoyMoney(), c.pending - c.credited);
    EXPECT_GE(storage.writes, 1);
    // Only the dialog takes touches until it is closed.
    EXPECT_EQ(driver().tapNode("tub00", shop->getTabMenu()).empty(), false);
    EXPECT_EQ(shop->getShownKind(), ShopItemKinde_Bill);
    ASSERT_TRUE(answer());
    // Closing the notice has to remove the blocker, or the tab tap below would not get through.
    EXPECT_EQ(shop->getEntryBlocker(), nullptr);
    ASSERT_TRUE(tap("tub00", shop->getTabMenu()));
    step();
    EXPECT_EQ(shop->getShownKind(), ShopItemKinde_Food);
  }
}

// Opens the goods tab three times over: unseen tutorial with an offer drawn, then seen with the
// same draw, then a sub-layout.
TEST_F(ShopSceneTest, ATabsTutorialRunsUntilSeenAndTheRandomOfferNeedsItSeen) {
  // SetUp marked each tutorial as seen, so this one has to be cleared before the scene is created.
  save()->setFlg(ERead_Tuto_Shop_Goods, false);
  Random::setLrand48ForTest([] { return 0L; });  // every draw offers
  ShopScene* shop = openShop(ShopItemKinde_Goods);
  ASSERT_NE(shop, nullptr);
  stepSeconds(0.3f);
  EXPECT_EQ(shop->getTapjoyDialog(), nullptr) << "no offer before the tutorial is seen";
  EXPECT_EQ(message(), "ここでは、端末に保存できる\n素敵な<red>壁紙<default>が買えるよ。");
  screenshot("shop_tutorial_goods");
  // The tutorial has two messages. The flag is checked only after both are answered, with two
  // frames after each for the scene to move on.
  ASSERT_TRUE(answer());
  step(2);
  ASSERT_TRUE(answer());
  step(2);
  EXPECT_TRUE(save()->getFlg(ERead_Tuto_Shop_Goods));

  shop = openShop(ShopItemKinde_Goods);
  ASSERT_NE(shop, nullptr);
  step();
  ASSERT_NE(shop->getTapjoyDialog(), nullptr);
  EXPECT_TRUE(shop->getTapjoyDialog()->isVisible());
  Random::setLrand48ForTest([] { return 0x7fffffffL; });
  shop = openShop(ShopItemKinde_Power);
  ASSERT_NE(shop, nullptr);
  step();
  EXPECT_EQ(shop->getTapjoyDialog(), nullptr) << "the equipment sub-layouts never offer";
}

TEST_F(ShopSceneTest, TheMenuBarsShopButtonOpensTheShopOnFeed) {
  // Starts from an empty registry, so the scene made below comes from what GameScenes::install()
  // registers. The clear at the end keeps those entries from other tests.
  TopMenuScenes::clear();
  GameScenes::install();
  engine::Scene* next = TopMenuScenes::create(ETopMenuLayerStatus_Shop);
  ASSERT_NE(next, nullptr);
  engine::Director::getInstance()->replaceScene(next);
  step(2);
  ShopScene* shop = dynamic_cast<ShopScene*>(next->getChildren().front());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getShownKind(), ShopItemKinde_Food);
  TopMenuScenes::clear();
}

}  // namespace

namespace {

// Closes the offer wall once with the shop still running and once after another scene took its
// place. The leaving case runs last, since it can end with bills pending, which the next shop
// opened would credit on entry.
TEST_F(ShopSceneTest, TheOfferWallClosingAfterTheShopHasGoneReachesNothing) {
  JvmHarness::setResult("checkNetwork", "true");
  // The tap only queues this answer; drainAnswers() delivers it, which leaves room to replace the
  // scene in between.
  JvmHarness::setResult("showTapjoy", "closed");
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave);
    ShopScene* shop = openShop(ShopItemKinde_Bill);
    ASSERT_NE(shop, nullptr);
    // The offer wall's row is past the screen's right edge until the list is dragged.
    std::vector<engine::Vec2> left;
    // Twelve moves of 30 units each take the touch to -360, far more moves than a tap allows.
    for (int i = 1; i <= 12; ++i) left.emplace_back(-30.0f * static_cast<float>(i), 0.0f);
    ASSERT_TRUE(drag("bill_04/shop_itembg", left, 1, shop->getLayout(ShopItemKinde_Bill)));
    step(90);
    EXPECT_EQ(top<GenericDialog>(), nullptr) << "a drag buys nothing";
    if (!leave) screenshot("shop_tab_bills_scrolled");
    ASSERT_TRUE(tapItem(shop, ShopItemKinde_Bill, "bill_free"));
    EXPECT_TRUE(called(JvmHarness::takeLog(), "showTapjoy"));
    if (leave) {
      engine::Scene* other = engine::Scene::create();
      engine::Director::getInstance()->replaceScene(other);
      step(2);
    }
    // Set after the shop opened, so crediting on entry cannot have taken these bills and only the
    // wall's closing can.
    save()->setTapjoyMoney(7);
    save()->setMoney(0);
    JvmHarness::drainAnswers();
    stepSeconds(0.3f);
    // In the shop the notice comes and its closing credits what the wall paid.
    EXPECT_EQ(top<GenericDialog>() != nullptr, !leave);
    if (!leave) {
      // Two notices follow each other: closing the first credits the 7 bills and opens the second,
      // which names the amount.
      ASSERT_TRUE(answer());
      EXPECT_EQ(message(), "<red>札束7を獲得しました！");
      ASSERT_TRUE(answer());
    }
    // With the shop gone the balance stays 0, as nothing ran to credit the bills.
    EXPECT_EQ(save()->getMoney(), leave ? 0 : 7);
  }
}

}  // namespace
