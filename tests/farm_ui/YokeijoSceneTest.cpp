/*
 * Plays the farm screen frame by frame on a stepped clock: the tests shape a save, open the farm
 * and then act through taps, drags, answered questions or direct calls. Results are read on two
 * sides, the save and the nodes on screen, because the view often follows the save some frames
 * later. The scene pointer kept at opening is where dialogs are searched, so the save is shaped
 * first, the farm opened next, and frames usually have to pass before the view is read.
 */
#include "game/farm/YokeijoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/editor/TimelineAction.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/boil/GameScenes.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/data/Quest.h"
#include "game/farm/FloorDetailDialog.h"
#include "game/farm/FoodDetailDialog.h"
#include "game/farm/NiwatoriDialog.h"
#include "game/farm/NiwatoriShopDialog.h"
#include "game/farm/YokeijoFloor.h"
#include "game/farm/YokeijoTop.h"
#include "game/platform/TapjoyIF.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/ui/TopMenuScenes.h"
#include "tests/farm_ui/FloorFixture.h"

namespace {

using engine::Node;
using engine::Vec2;

constexpr SeType kSeFloorAdded = static_cast<SeType>(37);
constexpr SeType kSeCutin = static_cast<SeType>(39);

class YokeijoSceneTest : public FloorFixture {
 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    calm = true;
    // The registered scene makers outlive a single test, so they are dropped here; otherwise the
    // set that GameScenes::install puts in during one test would still stand in the next.
    TopMenuScenes::clear();
  }

  // The farm on the running scene, after its first frames.
  YokeijoScene* open() {
    SceneChange::replace(YokeijoScene::createScene(false));
    // The scene pointer is read only after these frames, because the new scene has to be running
    // before dialogs can be searched among its children.
    clock->stepFrames(2);
    scene = engine::Director::getInstance()->getRunningScene();
    takeEffects();
    return runningLayer<YokeijoScene>();
  }
  // A finished tutorial and `floors` floors with those chicken counts, each fed with rice now.
  void farm(const std::vector<int>& chickens) {
    finishTutorial();
    // The tip flags are set too, so that no tutorial page mixes with the questions a test counts
    // and answers.
    for (int flag = 0; flag < ETutorialYokeijo_Max; ++flag)
      save()->setTutorialYokeijo(static_cast<ETutorialYokeijo>(flag), true);
    while (save()->getYokeijo().size() < chickens.size()) save()->addYoKeijo();
    for (size_t i = 0; i < chickens.size(); ++i) {
      SaveDataYokeijo& f = floor(static_cast<int>(i));
      while (!f.getNiwatori().empty()) f.delNiwatori(f.getNiwatori().front().get());
      for (int k = 0; k < chickens[i]; ++k) {
        SaveDataNiwatori* c = f.addNiwatori();
        c->setType(static_cast<ENiwatoriType>(k % ENiwatoriType_Max));
        // Both ageing times lie far beyond the longest jump in these tests, 7,200 s, so the
        // chickens do not age while a test runs.
        c->setAgeThreshold(ENiwatoriAge_40, clockNow() + 1000000);
        c->setAgeThreshold(ENiwatoriAge_60, clockNow() + 2000000);
      }
      f.setFood(EYokeijoFood_Type2);
      f.setFoodTime(clockNow());
      // The one planned lay is just as far off: an egg on the floor was either put there by the
      // test or laid after feeding.
      f.getFuture().push_back({0, clockNow() + 1000000, 0});
    }
  }
  // The egg goes into the save only, so a test that wants its sprite adds it before the farm is
  // opened.
  void addEgg(int floorIndex, int kind, float x) {
    SaveDataNiwatoriEgg* egg = floor(floorIndex).addNiwatoriEgg();
    egg->setTamago(static_cast<EItemTamago>(kind));
    egg->setWigth(x);
  }
  // A design point's offset from the centre of the harvest button.
  static Vec2 fromHarvestButton(YokeijoScene* farm, Node* target) {
    engine::ui::Widget* button =
        engine::ui::Helper::seekWidgetByName(farm->getLayout(), YokeijoScene::kHarvestButton);
    // Button and target hang under different parents, so both are turned into world space before
    // they are subtracted. The result holds only until the view scrolls.
    const Vec2 centre = button->convertToWorldSpace(
        Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    const Vec2 at = target->getParent()->convertToWorldSpace(target->getPosition());
    return at - centre;
  }
  // Searches the direct children of the scene and skips hidden ones, so a closed dialog that still
  // exists counts as absent. Needs the scene pointer that open() sets.
  template <class T>
  T* find() const {
    for (Node* node : scene->getChildren()) {
      if (auto* found = dynamic_cast<T*>(node); found && found->isVisible()) return found;
    }
    return nullptr;
  }
  // The inner container's y, settled.
  static float innerY(YokeijoScene* farm) {
    return farm->getScrollView()->getInnerContainer()->getPositionY();
  }
  // Scrolls the top strip into view, below the menu bar.
  void showTop(YokeijoScene* farm) {
    // A strip at y 900 gives -900 + 300 = -600 for the container, which puts the strip 300 above
    // the lower edge of the view.
    farm->getScroll().setInnerPosition(Vec2(0, -farm->getTop()->getPositionY() + 300));
    clock->stepFrames(2);
  }
};

TEST_F(YokeijoSceneTest, TheFarmStacksItsFloorsWithChickensEggsAndTheAddFloorStrip) {
  farm({5, 3, 1});
  for (int k = 0; k < 6; ++k) addEgg(0, k, 80 + 90 * k);
  addEgg(1, 6, 300);
  YokeijoScene* screen = open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->getFloors().size(), 3u);
  EXPECT_EQ(screen->getFloors()[0]->getChickens().size(), 5u);
  EXPECT_EQ(screen->getFloors()[0]->getEggs().size(), 6u);
  ASSERT_NE(screen->getTop(), nullptr);
  // Floors are stacked upwards by index, so the strip stands above the last one.
  EXPECT_GT(screen->getTop()->getPositionY(), screen->getFloors()[2]->getPositionY());
  EXPECT_EQ(screen->getLoopLevel(), 2) << "nine awake chickens";
  EXPECT_FALSE(screen->getTong()->isVisible());
  clock->stepFrames(30);
  screenshot("farm");
  screen->getScroll().setInnerPosition(Vec2(0, -600));
  clock->stepFrames(2);
  screenshot("farm_upper_floors");
}

TEST_F(YokeijoSceneTest, TheTongHarvestsTheEggsItPassesAndPutsTheStockOnShow) {
  farm({1});
  addEgg(0, 0, 150);
  addEgg(0, 3, 400);
  // The stocks stand at opposite ends: kind 0 has room for its egg, kind 3 has none, so that egg
  // has to turn into coins.
  save()->setEggNum(EItem_Tamago_00, 0);
  save()->setEggNum(EItem_Tamago_03, SaveData::kStockMax);
  const int coins = save()->getCoin();
  YokeijoScene* screen = open();
  const auto& eggs = screen->getFloors()[0]->getEggs();
  ASSERT_EQ(eggs.size(), 2u);
  // Worked out before the drag, because eggs refers to the floor's live list and harvesting
  // empties it. The first point lies halfway to the first egg, the other two on the eggs
  // themselves.
  const std::vector<Vec2> path = {fromHarvestButton(screen, eggs[0].sprite) * 0.5f,
                                  fromHarvestButton(screen, eggs[0].sprite),
                                  fromHarvestButton(screen, eggs[1].sprite)};
  const int rebuilds = notices.rebuilds;
  ASSERT_TRUE(drag(YokeijoScene::kHarvestButton, path, 2));
  EXPECT_GT(notices.rebuilds, rebuilds) << "putting the tong away rebuilds the lays and the notifications";
  EXPECT_FALSE(screen->getTong()->isVisible());
  // At 60 frames a second this is a third of a second, still within the half second of show; the
  // 20 frames further down go past it.
  clock->stepFrames(20);
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_00), 1);
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_03), SaveData::kStockMax);
  EXPECT_EQ(save()->getCoin() - coins, 20) << "a kind-3 egg at a full stock";
  EXPECT_EQ(save()->getHarvestNumber(), 2);
  EXPECT_TRUE(floor().getNiwatoriEgg().empty());
  engine::ui::Widget* icon = engine::ui::Helper::seekWidgetByName(screen->getLayout(), "ykj_egglist_00");
  EXPECT_TRUE(icon->isVisible()) << "the stock shows for half a second after the harvest";
  clock->stepFrames(20);
  EXPECT_FALSE(icon->isVisible());
  EXPECT_TRUE(screen->getFloors()[0]->getFoodButton()->isVisible());
}

TEST_F(YokeijoSceneTest, FoodPutDownLaysEggsWhileTheGameIsAway) {
  farm({2});
  // EYokeijoFood_Max stands for no food at all, which is why the chicken starts out hungry.
  floor().setFood(EYokeijoFood_Max);
  floor().getFuture().clear();
  save()->setFoodNum(EYokeijoFood_Type6, 1);
  YokeijoScene* screen = open();
  YokeijoFloor* first = screen->getFloors()[0];
  EXPECT_EQ(first->getChickens()[0].step, NiwaSeqStep_Hungry);
  ASSERT_TRUE(tap(YokeijoFloor::kFoodButton, first));
  stepSeconds(0.25f);
  FoodDetailDialog* dialog = first->getFoodDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(tap("content/foods/food_5", dialog));
  ASSERT_TRUE(answer("yes"));
  clock->stepFrames(2);
  EXPECT_EQ(floor().getFood(), EYokeijoFood_Type6);
  EXPECT_FALSE(floor().getFuture().empty());
  EXPECT_EQ(first->getChickens()[0].step, NiwaSeqStep_Walk);

  clock->jump(2 * 3600);
  // Read straight after the jump with no frame stepped between, so the jump itself has to bring
  // the floor up to date. By the figures in the message 600 s / 45 s gives 13 eggs, so 5 is a
  // loose lower bound.
  EXPECT_GE(first->getEggs().size(), 5u) << "ten minutes of cake lay at least one egg every 45 s";
  EXPECT_EQ(first->getEggs().size(), floor().getNiwatoriEgg().size());
  clock->stepFrames(2);
  EXPECT_EQ(first->getChickens()[0].step, NiwaSeqStep_Hungry) << "the cake ran out meanwhile";
}

TEST_F(YokeijoSceneTest, AChickenIsBoughtAndSoldThroughTheFloorWindow) {
  farm({1});
  const int price = ParameterNiwatoriData::getPrice(static_cast<ENiwatoriType>(0));
  save()->setCoin(price + 100);
  YokeijoScene* screen = open();
  ASSERT_TRUE(tap("floor_0", screen));
  stepSeconds(0.25f);
  FloorDetailDialog* window = screen->getFloorDialog();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  // Row 0 holds the floor's only chicken; row 1 is the first free place and therefore carries the
  // hire button.
  ASSERT_TRUE(tap("content/row_1/menu/hire", window));
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("ScrollView_114/niwa_00/shop_itembg", window->getShop()->getLayout()));
  stepSeconds(0.25f);
  NiwatoriDialog* buy = find<NiwatoriDialog>();
  ASSERT_NE(buy, nullptr);
  const int rebuilds = notices.rebuilds;
  buy->onClickBuy();
  clock->stepFrames(3);
  EXPECT_EQ(floor().getNiwatori().size(), 2u);
  EXPECT_EQ(screen->getFloors()[0]->getChickens().size(), 2u);
  EXPECT_EQ(save()->getCoin(), 100);
  EXPECT_GT(notices.rebuilds, rebuilds);
  clock->stepFrames(60);
  EXPECT_EQ(screen->getShownCoins(), 100) << "shown coins follow the coins down";

  // The window is filled again for floor 0, so that its rows match the two chickens now there
  // before row 0 is sold.
  window->initLayout(0);
  window->show();
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("content/row_0/menu/sell", window));
  ASSERT_TRUE(answer("yes"));
  clock->stepFrames(3);
  EXPECT_EQ(floor().getNiwatori().size(), 1u);
  EXPECT_EQ(screen->getFloors()[0]->getChickens().size(), 1u);
}

TEST_F(YokeijoSceneTest, ADragAcrossAFloorDoesNotOpenItsWindow) {
  farm({1, 1});
  YokeijoScene* screen = open();
  // The finger moves up 40 points in four steps. The window is created when a tap first asks for
  // it, so a null pointer after the wait shows that the drag never counted as a tap.
  ASSERT_TRUE(drag("floor_0", {{0, 10}, {0, 20}, {0, 30}, {0, 40}}, 1, screen));
  clock->stepFrames(20);
  EXPECT_EQ(screen->getFloorDialog(), nullptr);
}

TEST_F(YokeijoSceneTest, AddingFloorsCostsBillsAfterTheFreeSecondAndOffersBillsWhenShort) {
  farm({1});
  save()->setMoney(0);
  YokeijoScene* screen = open();
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  ASSERT_EQ(openQuestions().size(), 1u);
  EXPECT_EQ(openQuestions().back()->getMessage(), "フロアを追加しますか？")
      << "no price for the second floor";
  const int rebuilds = notices.rebuilds;
  ASSERT_TRUE(answer("yes"));
  EXPECT_EQ(save()->getYokeijo().size(), 2u);
  // The save has its second floor at once, but the old floors stay on screen until the fade is in;
  // hence the 35 frames before the view is checked.
  EXPECT_TRUE(screen->isFading());
  clock->stepFrames(35);
  EXPECT_EQ(count(takeEffects(), kSeFloorAdded), 1);
  ASSERT_EQ(screen->getFloors().size(), 2u) << "the view is rebuilt once the fade is in";
  EXPECT_GT(notices.rebuilds, rebuilds) << "adding a floor plans the notifications anew";
  EXPECT_FALSE(floor(1).getFuture().empty());
  clock->stepFrames(100);
  EXPECT_FLOAT_EQ(innerY(screen), -screen->getBackgroundHeight())
      << "after the second floor the view rests at the bottom";

  // The price is asked for by the number of floors already owned, so 2 means the third floor. It
  // must be above zero, or an empty purse would be enough.
  const int price = YokeijoTop::getFloorPrice(2);
  ASSERT_GT(price, 0);
  showTop(screen);
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  stepSeconds(0.25f);
  ASSERT_TRUE(answer("yes"));
  EXPECT_EQ(save()->getYokeijo().size(), 2u);
  ASSERT_EQ(openQuestions().size(), 1u);
  EXPECT_EQ(openQuestions().back()->getMessage(), "　　が足りません。");
  ASSERT_TRUE(answer("yes"));
  ASSERT_NE(screen->getOfferDialog(), nullptr);
  EXPECT_TRUE(screen->getOfferDialog()->isVisible());
  screen->getOfferDialog()->close();
  stepSeconds(0.4f);

  save()->setMoney(price);
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  ASSERT_TRUE(answer("yes"));
  clock->stepFrames(140);
  EXPECT_EQ(save()->getYokeijo().size(), 3u);
  EXPECT_EQ(save()->getMoney(), 0);
  ASSERT_EQ(screen->getFloors().size(), 3u);
  // This is the container's y at the upper end of the farm. With heights of, say, 3000 and 1100 it
  // is -1900, and with a background 200 high the view has to rest at -1700.
  const float top = -(screen->getScrollView()->getInnerContainerSize().height -
                      screen->getScrollView()->getContentSize().height);
  EXPECT_NEAR(innerY(screen), top + screen->getBackgroundHeight(), 1.0f) << "later additions show the top";
}

TEST_F(YokeijoSceneTest, OfferWallBillsStopAtTheCapAndTheRestStaysPending) {
  farm({1});
  save()->setMoney(SaveData::kMoneyMax - 30);
  save()->setTapjoyMoney(100);
  YokeijoScene* screen = open();
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  ASSERT_TRUE(answer("yes"));  // the free floor
  clock->stepFrames(140);
  // Emptied so that the third floor cannot be paid for, which is the way to the offer window.
  save()->setMoney(0);
  showTop(screen);
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  ASSERT_TRUE(answer("yes"));
  ASSERT_TRUE(answer("yes"));  // short of bills: the offer
  TapjoyDialog* offer = screen->getOfferDialog();
  ASSERT_NE(offer, nullptr);
  // Room for 30 with 100 pending splits the payout: 30 fill the purse to its cap and 70 stay
  // pending.
  save()->setMoney(SaveData::kMoneyMax - 30);
  offer->tapjoyFinished();
  clock->stepFrames(2);
  ASSERT_TRUE(answer("yes"));  // the notice
  EXPECT_EQ(save()->getMoney(), SaveData::kMoneyMax);
  EXPECT_EQ(save()->getTapjoyMoney(), 70);
  ASSERT_FALSE(openQuestions().empty());
  EXPECT_EQ(openQuestions().back()->getMessage(), "<red>札束30を獲得しました！");
}

TEST_F(YokeijoSceneTest, TheHarvestCutInClearsItsQuestAndASecondOneMakesItsSparkleAnew) {
  farm({1, 1, 1});
  // One short of a hundred, so the single egg on the floor reaches the quest.
  save()->setHarvestNumber(99);
  addEgg(0, 0, 300);
  YokeijoScene* screen = open();
  screen->getScroll().setInnerPosition(Vec2(0, -400));
  clock->stepFrames(2);
  const auto& egg = screen->getFloors()[0]->getEggs()[0];
  press(YokeijoScene::kHarvestButton);
  // The egg's own box is passed in as the area to harvest, which makes a sure hit without a drag
  // while the button is still held.
  screen->getFloors()[0]->getEgg(egg.sprite->getBoundingBox());
  clock->stepFrames(20);
  EXPECT_EQ(save()->getHarvestNumber(), 100);
  EXPECT_NE(screen->getCutinState(), 0) << "the harvest ends at once";
  EXPECT_FALSE(screen->getTong()->isVisible());
  release();
  clock->stepFrames(150);
  EXPECT_EQ(count(takeEffects(), kSeCutin), 1);
  EXPECT_TRUE(screen->getCutinLayout()->isVisible());
  EXPECT_FLOAT_EQ(innerY(screen), 0);
  ASSERT_NE(screen->getSparkle(), nullptr);
  clock->stepFrames(60);
  screenshot("farm_cutin");
  EXPECT_EQ(screen->getCutinState(), 4);
  // Any touch ends the cut-in; the cover swallows it.
  EXPECT_NE(driver().tapNode(YokeijoScene::kHarvestButton, screen->getLayout()).find("covered"),
            std::string::npos);
  clock->stepFrames(2);
  EXPECT_EQ(screen->getSparkle(), nullptr);
  QuestDialog* quest = find<QuestDialog>();
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->getQuestKind(), EQuest_GetEgg_100);
  EXPECT_TRUE(SaveData::getInstance()->isAchieveQuest());
  quest->onClickCancel();
  clock->stepFrames(90);
  EXPECT_EQ(screen->getCutinState(), 0);
  EXPECT_NEAR(innerY(screen), -400, 1.0f) << "the view scrolls back";

  // Changing the count in the save is enough, as the running farm notices it without a harvest.
  // The 260 frames exceed the 20 + 150 + 60 = 230 after which the first cut-in stood at state 4.
  save()->setHarvestNumber(500);
  clock->stepFrames(260);
  ASSERT_EQ(screen->getCutinState(), 4) << "the next quest's cut-in";
  // The touch that ended the first cut-in removed its sparkle, so this one has to be newly made
  // and hung into the layout again.
  ASSERT_NE(screen->getSparkle(), nullptr);
  EXPECT_EQ(screen->getSparkle()->getParent(), screen->getCutinLayout());
}

TEST_F(YokeijoSceneTest, AFloorAddedWhileTheFoodDialogIsOpenTakesTheDialogAway) {
  farm({1});
  YokeijoScene* screen = open();
  ASSERT_TRUE(tap(YokeijoFloor::kFoodButton, screen->getFloors()[0]));
  stepSeconds(0.25f);
  ASSERT_NE(find<FoodDetailDialog>(), nullptr);
  // Added straight to the save, past the strip's button and its fade, so the farm has to notice
  // the new floor count by itself and rebuild.
  save()->addYoKeijo()->init();
  const int rebuilds = notices.rebuilds;
  clock->stepFrames(3);
  ASSERT_EQ(screen->getFloors().size(), 2u);
  EXPECT_EQ(find<FoodDetailDialog>(), nullptr);
  EXPECT_GT(notices.rebuilds, rebuilds);
  // The floor is fetched again, because the rebuild replaced the floor objects and an older
  // pointer must not be used.
  ASSERT_TRUE(tap(YokeijoFloor::kFoodButton, screen->getFloors()[0]));
  stepSeconds(0.25f);
  EXPECT_NE(find<FoodDetailDialog>(), nullptr) << "the new floor makes its own";
  clock->stepFrames(60);
}

TEST_F(YokeijoSceneTest, LeavingInTheMiddleOfAFloorFadeAndAHarvestLeavesNothingBehind) {
  farm({1});
  TopMenuScenes::set(ETopMenuLayerStatus_Shop, [] { return engine::Scene::create(); });
  YokeijoScene* screen = open();
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  ASSERT_TRUE(answer("yes"));
  ASSERT_TRUE(screen->isFading());
  screen->unDragTong();
  screen->getMenu()->onClickMainMenu(screen->getMenu()->getButton(ETopMenuLayerStatus_Shop).item);
  // The floor test sees its rebuild within 35 frames, so 120 run well past the moment when work
  // left over from the fade would come due.
  clock->stepFrames(120);
  EXPECT_NE(engine::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(YokeijoSceneTest, TheChatterFollowsTheAwakeChickensOnlyAcrossItsSteps) {
  farm({5, 1});
  YokeijoScene* screen = open();
  // Five and one make six awake chickens, enough for level 2; five alone give level 1 and none
  // give 0.
  EXPECT_EQ(screen->getLoopLevel(), 2);
  clock->stepFrames(60);
  EXPECT_TRUE(takeEffects().empty()) << "no new loop while the level holds";
  // Moving the feeding time back 100,000 s uses up the food. The chicken stays on floor 1 but no
  // longer counts as awake.
  floor(1).setFoodTime(clockNow() - 100000);
  clock->stepFrames(3);
  EXPECT_EQ(screen->getLoopLevel(), 1) << "five awake: the lowest chatter";
  EXPECT_EQ(count(takeEffects(), static_cast<SeType>(33)), 1);
  floor(0).setFoodTime(clockNow() - 100000);
  clock->stepFrames(120);  // turning chickens go hungry once they have turned
  EXPECT_EQ(screen->getLoopLevel(), 0);
  EXPECT_TRUE(takeEffects().empty()) << "silence";
}

TEST_F(YokeijoSceneTest, TheMenuBarsFarmButtonOpensTheFarm) {
  farm({1});
  // Puts in the scene makers that SetUp cleared; the next line depends on the one for the farm.
  GameScenes::install();
  SceneChange::replace(TopMenuScenes::create(ETopMenuLayerStatus_Yokeijo));
  clock->stepFrames(2);
  EXPECT_NE(runningLayer<YokeijoScene>(), nullptr);
}

TEST_F(YokeijoSceneTest, AnOfferWallAnswerAfterTheFarmIsLeftReachesNothing) {
  // With two floors the next one costs bills, so the empty purse leads to the offer.
  farm({1, 1});
  save()->setMoney(0);
  YokeijoScene* screen = open();
  showTop(screen);
  ASSERT_TRUE(tap("menu/add_floor", screen->getTop()));
  ASSERT_TRUE(answer("yes"));
  ASSERT_TRUE(answer("yes"));
  ASSERT_NE(screen->getOfferDialog(), nullptr);
  // Makes the dialog the receiver of the offer wall's answer; the scene change that follows
  // removes the dialog while that answer is still due.
  PlatformIF::TapjoyIF::actTapjoy(screen->getOfferDialog());
  SceneChange::replace(engine::Scene::create());
  clock->stepFrames(3);
  scene = engine::Director::getInstance()->getRunningScene();
  save()->setTapjoyMoney(5);
  PlatformIF::TapjoyIF::tapjoyFinised();
  clock->stepFrames(3);
  // The pending 5 would have been paid out if the answer had still reached a dialog.
  EXPECT_EQ(save()->getTapjoyMoney(), 5);
  EXPECT_TRUE(openQuestions().empty());
}

}  // namespace
