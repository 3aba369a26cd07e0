/*
 * Taps through the floor window and the food window as a player would, answering their questions,
 * and checks labels, callbacks and the save. Buying and selling chickens reach the save through
 * the callbacks set here, while the food window itself changes stock, feed and lay schedule and
 * then reports the food. Windows pop in over time, so a test waits about 0.25 s before it taps
 * inside one. Remaining feed time follows from the floor's record and `now`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/farm/FloorDetailDialog.h"
#include "game/farm/FoodDetailDialog.h"
#include "game/farm/FoodGauge.h"
#include "game/farm/NiwatoriShopDialog.h"
#include "game/ui/DialogContent.h"
#include "game/ui/StepDialog.h"
#include "tests/farm_ui/FarmUiFixture.h"

namespace {

class FloorWindowsTest : public FarmUiFixture {
 protected:
  // The callbacks stand in for the farm: they change the floor's chickens, so the rows the window
  // builds afterwards show the purchase or the dismissal.
  FloorDetailDialog* openFloor() {
    FloorDetailDialog* dialog = FloorDetailDialog::create(0, nullptr);
    EXPECT_NE(dialog, nullptr);
    dialog->setBuyCallback([this](ENiwatoriType type) {
      bought.push_back(type);
      chicken(type);
    });
    dialog->setSellCallback([this](int index) {
      sold.push_back(index);
      floor().delNiwatori(floor().getNiwatori()[index].get());
    });
    dialog->show();
    stepSeconds(0.25f);
    return dialog;
  }
  // The callback just records the food, so any change to stock or feed seen in a test was made by
  // the dialog. The gauge may be null.
  FoodDetailDialog* openFood(FoodGauge* gauge) {
    FoodDetailDialog* dialog = FoodDetailDialog::create(0, gauge);
    EXPECT_NE(dialog, nullptr);
    dialog->setBuyCallback([this](EYokeijoFood food) { putDown.push_back(food); });
    dialog->show();
    stepSeconds(0.25f);
    return dialog;
  }
  // Writes the record alone; a gauge has to be given the same start separately.
  void feed(EYokeijoFood food, time64 ago) {
    floor().setFood(food);
    floor().setFoodTime(now - ago);
  }
  std::vector<int> bought, sold, putDown;
};

TEST_F(FloorWindowsTest, RowsShowTheChickensThenHireButtonsAndDismissAsksByName) {
  // Without this the window would have no cancel button and would ignore dismissals.
  finishTutorial();
  chicken(0, 0);
  chicken(1, 2);
  // 28800 - 3720 = 25080 seconds are left, which is 6 h 58 min.
  feed(EYokeijoFood_Type2, 3600 + 120);
  FloorDetailDialog* dialog = openFloor();
  screenshot("farm_floor_window");
  EXPECT_EQ(textOf("content/floor_number", dialog), "1");
  EXPECT_EQ(textOf("content/hours", dialog), "6") << "8 h of rice, 1 h 2 min gone";
  EXPECT_EQ(textOf("content/minutes", dialog), "58");
  EXPECT_NE(dialog->getCancelButton(), nullptr);
  EXPECT_EQ(dialog->getTutorialMarker(), nullptr);
  const engine::Node* content = dialog->getContent();
  // Two chickens fill rows 0 and 1; the rows after them offer hiring.
  for (int i = 0; i < FloorDetailDialog::kRows; ++i) {
    const engine::Node* menu = content->getChildByName("row_" + std::to_string(i))->getChildByName("menu");
    EXPECT_NE(menu->getChildByName(i < 2 ? "sell" : "hire"), nullptr) << i;
  }

  ASSERT_TRUE(tap("content/row_1/menu/sell", dialog));
  ASSERT_EQ(openQuestions().size(), 1u);
  EXPECT_EQ(openQuestions()[0]->getMessage(), "<red>らぶりぃ<default>を\n\n解雇しますか？");
  // Called directly, so it is the dialog's own busy state that has to refuse it, not the touch
  // handling.
  dialog->onClickSell(0);
  EXPECT_EQ(openQuestions().size(), 1u) << "busy while the question is open";
  ASSERT_TRUE(answer("no"));
  EXPECT_TRUE(sold.empty());
  ASSERT_TRUE(tap("content/row_1/menu/sell", dialog));
  // Empties the recorded sounds, so the count below covers the answer alone.
  takeEffects();
  ASSERT_TRUE(answer("yes"));
  EXPECT_EQ(sold, std::vector<int>{1});
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(10)), 1);
  EXPECT_NE(dialog->getContent()->getChildByName("row_1")->getChildByName("menu")->getChildByName("hire"),
            nullptr);

  ASSERT_TRUE(tap("content/row_1/menu/hire", dialog));
  EXPECT_FALSE(dialog->getCancelButton()->isVisible());
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("cancel", dialog->getShop()->getLayout()));
  // Ten frames are about 0.17 s, still short of the 0.25 s delay; the wait after them goes past
  // it.
  step(10);
  EXPECT_FALSE(dialog->getCancelButton()->isVisible());
  stepSeconds(0.25f);
  EXPECT_TRUE(dialog->getCancelButton()->isVisible()) << "back 0.25 s after the shop's answer";
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FloorWindowsTest, DuringTheTutorialThereIsNoCancelNoDismissAndABuyClosesTheWindow) {
  chicken(0);
  FloorDetailDialog* dialog = openFloor();
  EXPECT_EQ(dialog->getCancelButton(), nullptr);
  engine::Sprite* marker = dialog->getTutorialMarker();
  ASSERT_NE(marker, nullptr);
  // The button is there and takes the tap, but no question follows.
  ASSERT_TRUE(tap("content/row_0/menu/sell", dialog));
  EXPECT_TRUE(openQuestions().empty()) << "no dismissing before the tutorial's quest";

  ASSERT_TRUE(tap("content/row_1/menu/hire", dialog));
  stepSeconds(0.25f);
  NiwatoriShopDialog* shop = dialog->getShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->isVisible());
  save()->setCoin(ParameterNiwatoriData::getPrice(static_cast<ENiwatoriType>(0)));
  ASSERT_TRUE(tap("ScrollView_114/niwa_00/shop_itembg", shop->getLayout()));
  stepSeconds(0.25f);
  shop->onClickItem(static_cast<ENiwatoriType>(0));  // a second window must not break anything
  step();
  for (engine::Node* node : scene->getChildren())
    if (auto* window = dynamic_cast<NiwatoriDialog*>(node)) window->onClickBuy();
  // Both open windows bought, and each callback added a chicken to the one already there: 1 + 2 =
  // 3.
  EXPECT_EQ(bought.size(), 2u);
  EXPECT_EQ(floor().getNiwatori().size(), 3u);
  EXPECT_NE(dialog->getTutorialMarker(), marker) << "the rebuild made a new marker";
  stepSeconds(0.3f);
  EXPECT_FALSE(dialog->isVisible()) << "the window closes by itself after a purchase";
}

TEST_F(FloorWindowsTest, TheTimeDisplayTurnsToNoFoodInTheFrameTheFeedRunsOut) {
  // Two seconds are left: the hours read 0, yet the floor still counts as fed.
  feed(EYokeijoFood_Nomal, ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood_Nomal) - 2);
  FloorDetailDialog* dialog = openFloor();
  EXPECT_FALSE(dialog->isShowingNoFood());
  EXPECT_EQ(textOf("content/hours", dialog), "0");
  now += 2;
  step();
  EXPECT_TRUE(dialog->isShowingNoFood());
  EXPECT_FALSE(dialog->getContent()->getChildByName("hours")->isVisible());

  // This value marks a floor with no feed, whatever its feed time says.
  floor().setFood(EYokeijoFood_Max);
  dialog->initLayout(0);
  EXPECT_TRUE(dialog->isShowingNoFood()) << "a floor without feed";
  // The save has no floor at this index. The content node remains without children, and the step
  // below runs the window's update on it.
  dialog->initLayout(7);
  EXPECT_EQ(dialog->getContent()->getChildren().size(), 0u) << "no record, an empty window";
  step();
}

TEST_F(FloorWindowsTest, PuttingFoodDownWhileOneRunsAsksTwiceAndNoChangesNothing) {
  finishTutorial();
  chicken(0);
  chicken(2);
  // This feed lasts 14400 seconds; with 600 gone, 13800 are left, or 3 h 50 min.
  feed(EYokeijoFood_Nomal, 600);
  save()->setFoodNum(EYokeijoFood_Type2, 3);
  // Same start and duration as the record, so the gauge and the window agree.
  FoodGauge* gauge =
      FoodGauge::create(now - 600, ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood_Nomal));
  scene->addChild(gauge);
  FoodDetailDialog* dialog = openFood(gauge);
  screenshot("farm_food_window");
  EXPECT_EQ(textOf("content/stock_1", dialog), "03");
  ASSERT_NE(dialog->getHoursLabel(), nullptr);
  EXPECT_EQ(dialog->getHoursLabel()->getString(), "3");
  EXPECT_EQ(dialog->getMinutesLabel()->getString(), "50");

  // The first question is answered yes both times, and the loop varies the answer to the overwrite
  // question. A no must leave everything as it was, because the second pass starts from the same
  // stock and feed with the window still open.
  for (const char* second : {"no", "yes"}) {
    takeEffects();
    ASSERT_TRUE(tap("content/foods/food_1", dialog));
    step();
    ASSERT_EQ(openQuestions().size(), 1u);
    EXPECT_EQ(openQuestions()[0]->getMessage(), DialogContent::kFoodRice.message);
    dialog->onClickFood(EYokeijoFood_Type2);  // busy: ignored
    ASSERT_TRUE(answer("yes"));
    step();
    ASSERT_EQ(openQuestions().size(), 1u);
    EXPECT_EQ(openQuestions()[0]->getMessage(), DialogContent::kFoodOverwriteAsk.message);
    ASSERT_TRUE(answer(second));
    step();
    if (std::string(second) == "no") {
      EXPECT_EQ(save()->getFoodNum(EYokeijoFood_Type2), 3);
      EXPECT_EQ(floor().getFood(), EYokeijoFood_Nomal);
      EXPECT_TRUE(putDown.empty());
      // Notifications are rebuilt when food is really put down, not when it is merely asked about.
      EXPECT_EQ(notices.rebuilds, 0);
    }
  }
  // One of the three was used, and the feed's start moved to `now`, so the new food gets its full
  // duration.
  EXPECT_EQ(save()->getFoodNum(EYokeijoFood_Type2), 2);
  EXPECT_EQ(floor().getFood(), EYokeijoFood_Type2);
  EXPECT_EQ(floor().getFoodTime(), now);
  EXPECT_EQ(gauge->getMeasureTime(), ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood_Type2));
  EXPECT_EQ(putDown, std::vector<int>{EYokeijoFood_Type2});
  EXPECT_FALSE(floor().getFuture().empty()) << "the lays were rebuilt for the new feed";
  EXPECT_EQ(notices.rebuilds, 1);
  EXPECT_FALSE(save()->isDirty()) << "saved";
  // Sounds were cleared at the start of the pass, so the last one belongs to the second yes.
  EXPECT_EQ(takeEffects().back(), 0) << "the last question's decision sound is 0";
  stepSeconds(0.3f);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FloorWindowsTest, WithNoStockTheShopIsOfferedBehindAWhiteFade) {
  save()->setFoodNum(EYokeijoFood_Nomal, 0);
  FoodDetailDialog* dialog = openFood(nullptr);
  EXPECT_EQ(dialog->getHoursLabel(), nullptr) << "no current food";
  engine::Scene* shop = nullptr;
  // The opener keeps the scene it made in `shop`, so a null `shop` after the no proves it was not
  // called.
  dialog->setShopOpener([&shop] {
    shop = engine::Scene::create();
    return shop;
  });
  ASSERT_TRUE(tap("content/foods/food_0", dialog));
  ASSERT_EQ(openQuestions().size(), 1u);
  EXPECT_EQ(openQuestions()[0]->getMessage(), DialogContent::kFoodCornNone.message);
  ASSERT_TRUE(answer("no"));
  EXPECT_EQ(shop, nullptr);
  ASSERT_TRUE(tap("content/foods/food_0", dialog));
  ASSERT_TRUE(answer("yes"));
  // Gives the fade time to end; then the shop is the running scene.
  stepSeconds(0.5f);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), shop);
}

// Adding a floor destroys every floor with its gauge; a kept food dialog reads the floor's record.
TEST_F(FloorWindowsTest, AFoodDialogOutlivesTheGaugeItWasGiven) {
  feed(EYokeijoFood_Type6, 60);
  FoodGauge* gauge =
      FoodGauge::create(now - 60, ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood_Type6));
  scene->addChild(gauge);
  FoodDetailDialog* dialog = openFood(gauge);
  // Closing hides the dialog but does not destroy it: it keeps updating and can be shown again.
  dialog->close();
  gauge->removeFromParentAndCleanup(true);
  step(3);
  // 120 seconds of the feed are now gone. The label moves on with the clock although the gauge no
  // longer exists.
  now += 60;
  step();
  EXPECT_EQ(dialog->getMinutesLabel()->getString(), "08");

  // This gauge disagrees with the record on purpose: 100 seconds would read as one minute, but the
  // label must stay at 08.
  FoodGauge* fresh = FoodGauge::create(now, 100);
  scene->addChild(fresh);
  dialog->initLayout(0, fresh);
  dialog->show();
  stepSeconds(0.25f);
  EXPECT_EQ(dialog->getMinutesLabel()->getString(), "08");
}

// The farm may be left while a question of its food window is open.
TEST_F(FloorWindowsTest, LeavingTheSceneWithAQuestionOpenCallsNothingAfterwards) {
  // With one in stock the tap leads to a question about putting food down, not to the offer of the
  // shop.
  save()->setFoodNum(EYokeijoFood_Nomal, 1);
  FoodDetailDialog* dialog = openFood(nullptr);
  ASSERT_TRUE(tap("content/foods/food_0", dialog));
  step();
  ASSERT_EQ(openQuestions().size(), 1u);
  engine::Scene* next = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(next);
  // Thirty frames give a late callback of the old scene time to fire. An unanswered question must
  // use no stock and report no food.
  step(30);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next);
  EXPECT_TRUE(putDown.empty());
  EXPECT_EQ(save()->getFoodNum(EYokeijoFood_Nomal), 1);
}

}  // namespace
