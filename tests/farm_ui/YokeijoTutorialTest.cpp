/*
 * Takes the farm's tutorial through as a player would, reading its pages and doing what they ask,
 * and checks the guide's state, its marker and the save on the way. The guide takes turns between
 * talking and waiting: in a state whose name ends in Wait it has pages to show, and in the one
 * after that it waits for the player's deed. The flags in the save tell a later visit where to go
 * on. Tips about food and tired chickens come after the guide is over and have flags of their own.
 */
#include "game/farm/YokeijoTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/farm/FloorDetailDialog.h"
#include "game/farm/NiwatoriDialog.h"
#include "game/farm/NiwatoriShopDialog.h"
#include "game/farm/YokeijoFloor.h"
#include "game/farm/YokeijoScene.h"
#include "game/farm/YokeijoTop.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/ui/TopMenuScenes.h"
#include "tests/farm_ui/FloorFixture.h"

namespace {

using engine::Vec2;
using T = YokeijoTutorial;

class YokeijoTutorialTest : public FloorFixture {
 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    calm = true;
    TopMenuScenes::clear();
    floor().init();
    // Follows init, which sets the floor up. The lay is so far off that no egg joins those the
    // guide has put on the floor.
    floor().getFuture().push_back({0, clockNow() + 1000000, 0});
  }
  YokeijoScene* open() {
    SceneChange::replace(YokeijoScene::createScene(false));
    clock->stepFrames(3);
    scene = engine::Director::getInstance()->getRunningScene();
    return runningLayer<YokeijoScene>();
  }
  // Flags below n are set and the others cleared, so n is the number of steps done, whatever the
  // save held before.
  static void setFlags(int n) {
    for (int flag = 0; flag < ETutorialYokeijo_Max; ++flag)
      save()->setTutorialYokeijo(static_cast<ETutorialYokeijo>(flag), flag < n);
  }
  // The messages of the step pages shown from now on, each answered with yes, until none follows within
  // `seconds`.
  std::vector<std::string> readPages(float seconds = 2) {
    std::vector<std::string> read;
    // Only quiet frames in a row are counted, as each answer sets waited back to 0. With 2 seconds
    // the loop gives up after 120 of them, so an empty result means silence for the whole time.
    for (int waited = 0; waited < seconds * 60;) {
      std::vector<GenericDialog*> open = openQuestions();
      if (open.empty()) {
        clock->stepFrames(1);
        ++waited;
        continue;
      }
      read.push_back(open.back()->getMessage());
      // A page that cannot be answered would stay open and be read again without end, so the loop
      // stops here.
      if (!answer("yes")) break;
      clock->stepFrames(1);
      waited = 0;
    }
    return read;
  }
  // Drags the tong from the harvest button over the whole of floor 0 at its eggs' height.
  bool harvestFloor0(YokeijoScene* farm) {
    engine::ui::Widget* button =
        engine::ui::Helper::seekWidgetByName(farm->getLayout(), YokeijoScene::kHarvestButton);
    const Vec2 centre = button->convertToWorldSpace(
        Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    YokeijoFloor* first = farm->getFloors()[0];
    std::vector<Vec2> path;
    // x runs 20, 50 and so on up to 620, which makes 21 points. The button's centre is subtracted
    // because drag takes its points as offsets from there.
    for (float x = 20; x <= 640; x += 30) path.push_back(first->convertToWorldSpace(Vec2(x, 75)) - centre);
    const bool dragged = drag(YokeijoScene::kHarvestButton, path, 1);
    clock->stepFrames(40);
    return dragged;
  }
  static int markerTag(YokeijoScene* farm) {
    engine::Sprite* marker = farm->getTutorial().getMarker();
    // -1 stands for no marker, so a test can check for its absence in the same way as for its
    // kind.
    return marker ? marker->getTag() : -1;
  }
};

TEST_F(YokeijoTutorialTest, ANewFarmIsGuidedToTheTutorialQuestAndItsReward) {
  save()->setMoney(0);
  // The coins pay for exactly one chicken of type 0, and with no bills the second floor has to be
  // free.
  save()->setCoin(ParameterNiwatoriData::getPrice(static_cast<ENiwatoriType>(0)));
  save()->setYokeijoNotice(false);
  // Noted before the farm opens, so that the reward can be checked as a difference.
  const int salt = save()->getSaltNum(EItem_Sio_Ara), cake = save()->getFoodNum(EYokeijoFood_Type6);
  YokeijoScene* farm = open();
  YokeijoTutorial& guide = farm->getTutorial();
  EXPECT_EQ(guide.getState(), T::kHarvestWait);
  EXPECT_EQ(floor().getNiwatoriEgg().size(), 10u) << "the starter eggs";
  EXPECT_FALSE(farm->getMenu()->getButton(ETopMenuLayerStatus_Shop).item->isEnabled());
  press(YokeijoScene::kHarvestButton);
  EXPECT_FALSE(farm->getTong()->isVisible()) << "no tong before the first messages";
  release();

  EXPECT_EQ(readPages(), (std::vector<std::string>{"ほらほら！\nいっぱい産んでる！",
                                                   "<red>収穫ハンド<default>で\nたまごをとってみなよ"}));
  // The state is named after the deed it waits for: the talk is over, but the eggs still lie on
  // the floor.
  EXPECT_EQ(guide.getState(), T::kHarvestDone);
  ASSERT_NE(guide.getBand(), nullptr);
  EXPECT_EQ(markerTag(farm), T::kHarvestMarker);
  // The hand is measured at its place now; the 16 added on the right is the reach of its swing.
  const engine::Rect hand = guide.getMarker()->getBoundingBox();
  EXPECT_GE(hand.getMinX(), 0);
  EXPECT_LE(hand.getMaxX() + 16, engine::Director::getInstance()->getVisibleSize().width)
      << "the hand stays on screen at the far end of its swing";
  screenshot("farm_tutorial");

  ASSERT_TRUE(harvestFloor0(farm));
  EXPECT_TRUE(floor().getNiwatoriEgg().empty());
  EXPECT_EQ(readPages(),
            (std::vector<std::string>{"やるね～！\nこの調子で やってくといいよ",
                                      "他のたまごも あげるから\nあとで ゆでてみてね♪",
                                      "<red>フロア<default>を追加すれば\nもっとにわとりを増やせるよ"}));
  EXPECT_EQ(guide.getBand(), nullptr);
  EXPECT_EQ(guide.getState(), T::kFloorAdded);
  EXPECT_EQ(markerTag(farm), T::kFloorMarker);

  ASSERT_TRUE(tap("floor_0", farm)) << "tapping a floor does nothing yet";
  EXPECT_EQ(farm->getFloorDialog(), nullptr);
  ASSERT_TRUE(tap("menu/add_floor", farm->getTop()));
  ASSERT_TRUE(answer("yes"));
  clock->stepFrames(40);
  EXPECT_EQ(markerTag(farm), -1) << "the rebuild took the add-floor marker with it";
  farm->dragTong();  // reads no stale marker
  farm->unDragTong();
  // A longer limit than elsewhere, since the fade has to end before the next page comes and the
  // silence until then must not stop the reading.
  EXPECT_EQ(readPages(3), (std::vector<std::string>{"１フロアに入るにわとりは\n<red>５羽<default>までだよ",
                                                    "さっそく雇ってみよう♪\n\nフロアをタッチ！"}));
  EXPECT_EQ(guide.getState(), T::kHired);
  EXPECT_EQ(markerTag(farm), T::kHireMarker);

  // Brings the bottom of the farm into view, so that the tap can reach floor 0.
  farm->getScroll().setInnerPosition(Vec2(0, -farm->getBackgroundHeight()));
  clock->stepFrames(2);
  ASSERT_TRUE(tap("floor_0", farm));
  stepSeconds(0.25f);
  FloorDetailDialog* window = farm->getFloorDialog();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(tap("content/row_1/menu/hire", window));
  stepSeconds(0.25f);
  ASSERT_TRUE(tap("ScrollView_114/niwa_00/shop_itembg", window->getShop()->getLayout()));
  stepSeconds(0.25f);
  for (engine::Node* node : scene->getChildren())
    if (auto* buy = dynamic_cast<NiwatoriDialog*>(node); buy && buy->isVisible()) buy->onClickBuy();
  clock->stepFrames(30);
  EXPECT_EQ(floor().getNiwatori().size(), 2u);
  EXPECT_EQ(readPages(),
            (std::vector<std::string>{
                "よーし　おっけー！",
                "ちなみに金色の<red>せれぶ<default>は\n特殊な<red>黄金たまご<default>を産むらしいよ",
                "他にも<red>虹色たまご<default>っていう\n奇跡のたまごがあるとか…",
                "がんばって収穫していれば\nいつか手に入るかもね！",
                "<red>通知<default>を<red>ON<default>にしとけば\nたまごが溜まったときに\nお知らせがくるよ"}));
  EXPECT_EQ(markerTag(farm), T::kAlarmMarker);

  // Notices were switched off at the start, so the button to tap is the one for the off state, and
  // the answer turns them on.
  ASSERT_TRUE(tap(YokeijoScene::kAlarmOff, farm->getLayout()));
  ASSERT_TRUE(answer("yes"));
  EXPECT_TRUE(save()->getYokeijoNotice());
  EXPECT_EQ(readPages(), (std::vector<std::string>{"よくできたね～\nお疲れさま♪", "はい ごほうび！"}));
  EXPECT_EQ(guide.getState(), T::kOver);
  EXPECT_TRUE(YokeijoTutorial::isDone());
  EXPECT_EQ(save()->getSaltNum(EItem_Sio_Ara) - salt, 3);
  EXPECT_EQ(save()->getFoodNum(EYokeijoFood_Type6) - cake, 1);
  // This stock was not noted beforehand, unlike salt and cake, so only a lower bound is checked.
  EXPECT_GE(save()->getEggNum(EItem_Tamago_05), 10);
  bool questShown = false;
  for (engine::Node* node : scene->getChildren())
    questShown = questShown || (dynamic_cast<QuestDialog*>(node) && node->isVisible());
  EXPECT_TRUE(questShown);
}

TEST_F(YokeijoTutorialTest, LeavingMidwayResumesAtTheStartOfTheInterruptedStep) {
  struct Case {
    // The number of tutorial flags already set. Floors and chickens below are the counts the save
    // is filled up to, and state is what the guide must show right after opening.
    int flags;
    int floors, chickens;
    bool eggsLeft;
    int state;
  };
  // The save is kept from row to row, and floors and chickens are only added, so their counts must
  // not fall from one row to the next: a row with one floor placed after one with two would run
  // with two.
  const Case cases[] = {
      {0, 1, 1, false, T::kHarvestWait},  // the starter eggs are laid and the first talk waits
      {1, 1, 1, true, T::kHarvestWait},   // some starter eggs left: the first two messages again
      {2, 1, 1, true, T::kFloorWait},     // the harvest step done: on to the floor talk
      {3, 1, 1, false, T::kFloorAdded},   // still one floor: waits for the second
      {3, 2, 1, false, T::kHireWait},     // a second floor already there moves on at once
      {4, 2, 1, false, T::kHired},        // waiting for the second chicken
      {4, 2, 2, false, T::kAlarmWait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", floors " << c.floors);
    setFlags(c.flags);
    while (save()->getYokeijo().size() < static_cast<size_t>(c.floors)) save()->addYoKeijo()->init();
    while (floor().getNiwatori().size() < static_cast<size_t>(c.chickens)) floor().addNiwatori();
    // A single egg is enough to count as left over from the starter eggs.
    if (c.eggsLeft && floor().getNiwatoriEgg().empty()) floor().addNiwatoriEgg()->setWigth(100);
    YokeijoScene* farm = open();
    EXPECT_EQ(farm->getTutorial().getState(), c.state);
    EXPECT_EQ(floor().getNiwatoriEgg().size() >= 10, c.flags == 0) << "starter eggs once";
    // The talk is read to its end and the remaining eggs are taken away, so that the next row
    // starts with neither.
    readPages();
    while (!floor().getNiwatoriEgg().empty()) floor().delNiwatoriEgg(floor().getNiwatoriEgg().front().get());
  }
}

TEST_F(YokeijoTutorialTest, AfterTheQuestTheTipsShowOnceEachTheFoodTipOnTheFirstHungryFloor) {
  finishTutorial();
  // Has to come after finishTutorial, because it writes every flag: the first four stay set, while
  // those of the tips are cleared and the tips become due.
  setFlags(4);
  save()->addYoKeijo()->init();
  // Floor 1 ran out of food long ago and floor 0 is fed now, so the food tip must pick its floor
  // by hunger and not by index.
  floor(1).setFoodTime(clockNow() - 100000);
  floor(0).setFoodTime(clockNow());
  // One chicken at this age sets off two tips, the four pages on tired chickens and then the four
  // on worn-out ones; with three on food before them that makes 11.
  floor(1).getNiwatori()[0]->setAge(ENiwatoriAge_60);
  YokeijoScene* farm = open();
  EXPECT_EQ(
      readPages(),
      (std::vector<std::string>{
          "あら、<red>えさ<default>がなくなっているね…", "えさがなくなると\nにわとりが動かなくなるよ。",
          "えさを補充して\nたまごを産んでもらおう！", "あ、<red>おつかれ<default>な\nにわとりがいるよー！",
          "雇ってから時間が経つと\n疲れて<red>居眠り<default>するようになるんだ。",
          "ちなみに…さらに時間が経つと\nもっと居眠りしちゃうよ。",
          "たまごがいっぱい欲しかったら\n<red>げんき<default>なにわとりを新たに雇おう♪",
          "わわっ、<red>ぐったり<default>な\nにわとりがいるー！",
          "<red>おつかれ<default>から さらに時間が経つと\n<red>ぐったり<default>になるんだ。",
          "ものすごく<red>居眠り<default>するから\nたまごをほとんど産まないよ〜。",
          "疲れたにわとりは<red>解雇<default>してあげて\n<red>げんき<default>なにわとりを新たに雇おう♪"}));
  EXPECT_EQ(farm->getFloors()[0]->getFoodTutorial(), nullptr);
  EXPECT_NE(farm->getFloors()[1]->getFoodTutorial(), nullptr) << "the floor whose food ran out";
  for (int flag = ETutorialYokeijo_Food; flag <= ETutorialYokeijo_Age60; ++flag)
    EXPECT_TRUE(save()->getTutorialYokeijo(static_cast<ETutorialYokeijo>(flag)));

  open();
  // The flags were saved on the first visit, so a second opening of the same farm has to stay
  // silent for the full two seconds.
  EXPECT_TRUE(readPages().empty()) << "never again";
}

}  // namespace
