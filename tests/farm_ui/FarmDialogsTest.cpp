/*
 * Drives the farm's dialogs by tapping their layouts: the chicken shop with its buy window and
 * bill offer, the help window and the add-floor question. Touching a shop item opens a buy window
 * on the scene. Buying there reports the breed through the shop's callback into `results`, or
 * opens a message when coins or bills are short, and short bills lead on to the offer. Dialogs
 * take time to open and close, so the tests step the scene before they look for the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/node/Label.h"
#include "engine/ui/Widget.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/farm/AddFloorDialog.h"
#include "game/farm/NiwatoriDialog.h"
#include "game/farm/NiwatoriShopDialog.h"
#include "game/farm/YokeijoHelpDialog.h"
#include "game/platform/TapjoyIF.h"
#include "game/ui/DialogContent.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/farm_ui/FarmUiFixture.h"

namespace {

class FarmDialogsTest : public FarmUiFixture {
 protected:
  // The Tapjoy callback is cleared through a static call, not through a dialog, so it is dropped
  // here before the base class tears down what it may refer to.
  void TearDown() override {
    PlatformIF::TapjoyIF::clearCallback();
    FarmUiFixture::TearDown();
  }
  NiwatoriShopDialog* openShop() {
    NiwatoriShopDialog* shop = NiwatoriShopDialog::create();
    EXPECT_NE(shop, nullptr);
    shop->setTopMenu(menu);
    shop->setCallback([this](DialogResult r, ENiwatoriType t) { results.emplace_back(r, t); });
    shop->show();
    stepSeconds(0.25f);
    return shop;
  }
  // The buy window on the running scene, or null.
  NiwatoriDialog* buyWindow() const {
    for (engine::Node* node : scene->getChildren())
      if (auto* w = dynamic_cast<NiwatoriDialog*>(node)) return w;
    return nullptr;
  }
  // The item is looked up inside the shop's layout, but the window it opens is a child of the
  // scene. Returns null if none opened.
  NiwatoriDialog* touchItem(NiwatoriShopDialog* shop, const char* item) {
    EXPECT_TRUE(tap(std::string("ScrollView_114/") + item + "/shop_itembg", shop->getLayout()));
    stepSeconds(0.25f);
    return buyWindow();
  }
  std::vector<std::pair<DialogResult, ENiwatoriType>> results;
  // Stays null except in the offer wall test. openShop hands it to the shop, so a test that needs
  // the bar must create it first.
  TopMenuLayer* menu = nullptr;
};

TEST_F(FarmDialogsTest, TheShopListsTheBreedsInItsOrderAndCancelReportsNoBreed) {
  NiwatoriShopDialog* shop = openShop();
  screenshot("farm_chicken_shop");
  // Item numbers are not breed numbers: niwa_01 sells breed 3 and niwa_04 breed 2.
  const std::pair<const char*, int> items[] = {
      {"niwa_00", 0}, {"niwa_01", 3}, {"niwa_02", 1}, {"niwa_04", 2}};
  for (const auto& [item, breed] : items) {
    EXPECT_EQ(textOf(std::string("ScrollView_114/") + item + "/price", shop->getLayout()),
              std::to_string(ParameterNiwatoriData::getPrice(static_cast<ENiwatoriType>(breed))));
  }
  // Drops the sounds made so far, so that the count below covers only the cancel.
  takeEffects();
  ASSERT_TRUE(tap("cancel", shop->getLayout()));
  // A close carries ENiwatoriType_Max as its breed, so a receiver must look at the result before
  // it uses the breed.
  EXPECT_EQ(results,
            (std::vector<std::pair<DialogResult, ENiwatoriType>>{{DialogResult_Close, ENiwatoriType_Max}}));
  EXPECT_EQ(count(takeEffects(), kSeCancel), 1);
  stepSeconds(0.25f);
  EXPECT_FALSE(shop->isVisible());
}

TEST_F(FarmDialogsTest, ACoinBreedBoughtWithEnoughCoinsReportsTheBreedAndTooFewOnlySaysSo) {
  NiwatoriShopDialog* shop = openShop();
  const int price = ParameterNiwatoriData::getPrice(static_cast<ENiwatoriType>(0));
  ASSERT_EQ(ParameterNiwatoriData::getMoneyType(static_cast<ENiwatoriType>(0)), 0);
  save()->setCoin(price - 1);
  NiwatoriDialog* window = touchItem(shop, "niwa_00");
  ASSERT_NE(window, nullptr);
  // The shop's cancel button is hidden while a buy window is up; it returns after a purchase or a
  // declined offer.
  EXPECT_FALSE(shop->getCancelButton()->isVisible());
  screenshot("farm_chicken_buy_window");
  ASSERT_TRUE(tap("buy_menu/buy", window->getWindow()));
  ASSERT_EQ(openQuestions().size(), 1u);
  EXPECT_EQ(openQuestions()[0]->getMessage(), DialogContent::kCoinsShort.message);
  ASSERT_TRUE(answer("yes"));
  stepSeconds(0.25f);
  EXPECT_EQ(buyWindow(), window) << "the buy window stays";
  EXPECT_TRUE(results.empty());

  // Exactly the price is enough; one coin less was refused above.
  save()->setCoin(price);
  takeEffects();
  ASSERT_TRUE(tap("buy_menu/buy", window->getWindow()));
  // The breed is reported by the time the tap returns, while the window and the shop are given
  // another 0.3 s to go.
  EXPECT_EQ(results, (std::vector<std::pair<DialogResult, ENiwatoriType>>{
                         {DialogResult_Buy, static_cast<ENiwatoriType>(0)}}));
  EXPECT_EQ(takeEffects(), (std::vector<int>{kSeDecide, 10}));
  EXPECT_EQ(save()->getCoin(), price) << "the floor charges the price, not the shop";
  stepSeconds(0.3f);
  EXPECT_EQ(buyWindow(), nullptr);
  EXPECT_FALSE(shop->isVisible());
  EXPECT_TRUE(shop->getCancelButton()->isVisible()) << "back 0.25 s after the answer";
}

TEST_F(FarmDialogsTest, TooFewBillsLeadThroughTheMessageToTheOfferAndTheBuyWindowGoes) {
  const ENiwatoriType premium = static_cast<ENiwatoriType>(3);
  ASSERT_EQ(ParameterNiwatoriData::getMoneyType(premium), 1);
  save()->setMoney(ParameterNiwatoriData::getPrice(premium) - 1);
  NiwatoriShopDialog* shop = openShop();
  NiwatoriDialog* window = touchItem(shop, "niwa_01");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(tap("buy_menu/buy", window->getWindow()));
  ASSERT_EQ(openQuestions().size(), 1u);
  EXPECT_EQ(openQuestions()[0]->getMessage(), DialogContent::kBillsShort.message);
  // The offer already exists behind the message but stays hidden until the message is answered.
  // The coin message leads to no offer and leaves the buy window open.
  ASSERT_NE(shop->getOfferDialog(), nullptr);
  EXPECT_FALSE(shop->getOfferDialog()->isVisible());
  ASSERT_TRUE(answer("yes"));
  step();
  EXPECT_EQ(buyWindow(), nullptr) << "closed at once";
  EXPECT_TRUE(shop->getOfferDialog()->isVisible());
  EXPECT_TRUE(results.empty());

  // Declining the offer brings the shop's cancel button back.
  stepSeconds(0.4f);
  ASSERT_TRUE(tap("freebill_00/cancel", shop->getOfferDialog()->getLayout()));
  EXPECT_TRUE(shop->getCancelButton()->isVisible());
}

TEST_F(FarmDialogsTest, OfferWallBillsAreCreditedUpToTheCapAndTheRestStaysPending) {
  struct Case {
    int money, pending, creditedMoney, leftPending;
    bool message;
  };
  // Bills are capped at 9999: 9990 with 20 pending takes 9 and leaves 11. At 9999 nothing is
  // credited, all 5 stay pending and no message follows.
  for (const Case& c :
       {Case{100, 30, 130, 0, true}, Case{9990, 20, 9999, 11, true}, Case{9999, 5, 9999, 5, false}}) {
    save()->setMoney(c.money);
    save()->setTapjoyMoney(c.pending);
    // The bar is made before the credit, so its label can match a changed sum below only if the
    // credit refreshes it.
    menu = TopMenuLayer::create(nullptr, ETopMenuLayerStatus_Yokeijo, true);
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu, 100);
    NiwatoriShopDialog* shop = openShop();
    // Opening and cancelling a buy window is enough to give the shop its offer; no failed purchase
    // is needed.
    ASSERT_NE(touchItem(shop, "niwa_00"), nullptr);
    buyWindow()->onClickCancel();
    stepSeconds(0.3f);
    shop->getOfferDialog()->tapjoyFinished();
    ASSERT_EQ(openQuestions().size(), 1u);
    EXPECT_EQ(openQuestions()[0]->getMessage(), DialogContent::kOfferWallNotice.message);
    takeEffects();
    ASSERT_TRUE(answer("yes"));
    EXPECT_EQ(save()->getMoney(), c.creditedMoney);
    EXPECT_EQ(save()->getTapjoyMoney(), c.leftPending);
    EXPECT_EQ(menu->getBillLabel()->getString(), std::to_string(c.creditedMoney))
        << "the bar shows the bills";
    // The answered notice is no longer among the open questions, so a single entry here is the
    // credit message.
    const std::vector<GenericDialog*> open = openQuestions();
    if (c.message) {
      ASSERT_EQ(open.size(), 1u);
      // The message names the bills credited, not those pending: 9 in the second case, not 20.
      EXPECT_EQ(open[0]->getMessage(),
                "<red>札束" + std::to_string(c.creditedMoney - c.money) + "を獲得しました！");
      EXPECT_EQ(count(takeEffects(), static_cast<SeType>(12)), 1);
      ASSERT_TRUE(answer("yes"));
    } else {
      EXPECT_TRUE(open.empty());
    }
    stepSeconds(0.3f);
    // The shop was given the bar, so it is removed before the bar; both are built anew for the
    // next case.
    shop->removeFromParentAndCleanup(true);
    menu->removeFromParentAndCleanup(true);
    menu = nullptr;
    step();
  }
}

// The offer lives on the scene; a shop that goes first withdraws what the offer would call.
TEST_F(FarmDialogsTest, AnOfferThatOutlivesItsShopCallsNothing) {
  NiwatoriShopDialog* shop = openShop();
  ASSERT_NE(touchItem(shop, "niwa_00"), nullptr);
  buyWindow()->onClickCancel();
  stepSeconds(0.3f);
  // Fetched while the shop still exists, since its getter cannot be called after the removal.
  TapjoyDialog* offer = shop->getOfferDialog();
  shop->removeFromParentAndCleanup(true);
  step(2);
  ASSERT_EQ(offer->getParent(), scene);
  // With bills pending, an offer still tied to its shop would open the notice as in the test
  // above, so an empty list of questions shows that the tie is cut.
  save()->setTapjoyMoney(5);
  offer->tapjoyFinished();
  offer->onClickCancel();
  step();
  EXPECT_TRUE(openQuestions().empty());
}

TEST_F(FarmDialogsTest, HelpClosesWithItsCancelAndAddFloorShowsThePrice) {
  YokeijoHelpDialog* help = YokeijoHelpDialog::create();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->isVisible());
  // Drops any sounds from creating the dialog, so the exact comparison below covers show alone.
  takeEffects();
  help->show();
  stepSeconds(0.25f);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeWindowOpen}) << "one window-open sound";
  screenshot("farm_help");
  ASSERT_TRUE(tap("cancel_menu/cancel", help));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  stepSeconds(0.25f);
  EXPECT_FALSE(help->isVisible());

  AddFloorDialog* ask = AddFloorDialog::create(DialogContent::kFloorAddAskIcons, 150);
  ASSERT_NE(ask, nullptr);
  ask->show();
  stepSeconds(0.25f);
  screenshot("farm_add_floor");
  EXPECT_EQ(textOf("price", ask), "150");
  // Starts false, so the last check fails both when the callback never runs and when it gets
  // another button.
  bool yes = false;
  ask->setCallback([&yes](DialogButton b) { yes = b == DialogButton_Yes; });
  ASSERT_TRUE(answer("yes"));
  EXPECT_TRUE(yes);
}

}  // namespace
