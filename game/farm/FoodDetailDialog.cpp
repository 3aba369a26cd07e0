/*
 * Builds a floor's food list from its save record and carries out the player's choice. initLayout
 * discards the old rows and makes new ones, and update rewrites the time labels from the record
 * and the clock. A pressed row goes through onClickFood, which opens a question; the answer leads
 * to putDown, which changes save data, gauge and list and closes the dialog, or to goToShop, which
 * fades to the shop scene. mBusy is shared by these steps and blocks cancel and further presses
 * until the question is declined.
 */
#include "game/farm/FoodDetailDialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/app/SceneChange.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/farm/FoodGauge.h"
#include "game/farm/YokeijoChange.h"
#include "game/farm/YokeijoUi.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/StepDialog.h"

namespace {
// y is the row's lower edge, and its parts are placed as offsets from it. useRow is asked when the
// food is in stock, noneRow when it is not.
struct FoodRow {
  float y;
  const char* picture;  // the placeholder of a food this list does not offer
  const char* name;     // null for a food this list does not offer
  const char* description;
  const DialogData& useRow;
  const DialogData& noneRow;
  const char* useLabel;
};
// Indexed by EYokeijoFood, so the order must follow the enum. Rows lie 142 apart, the last one
// 141: 858, 716, 574 and so on.
const FoodRow kFoodRows[EYokeijoFood_Max] = {
    {858, "ykj_esa_img_00.png", "ykj_esa_name_00.png", "格安だけど効果はイマイチ\n４時間ぶん",
     DialogContent::kFoodCorn, DialogContent::kFoodCornNone, "[使用]とうもろこし"},
    {716, "ykj_esa_img_01.png", "ykj_esa_name_01.png", "味も効果もいたってフツー\n８時間ぶん",
     DialogContent::kFoodRice, DialogContent::kFoodRiceNone, "[使用]ごはん"},
    {574, "ykj_esa_img_02.png", "ykj_esa_name_02.png", "たまごをどんどん産むよ！！\n８時間ぶん",
     DialogContent::kFoodTendon, DialogContent::kFoodTendonNone, "[使用]てんどん"},
    {432, "ykj_esa_esabg_empty_00.png", nullptr, "", DialogContent::kFoodCandy, DialogContent::kFoodCandyNone,
     "[使用]キャンディ"},
    {290, "ykj_esa_esabg_empty_01.png", nullptr, "", DialogContent::kFoodDonut, DialogContent::kFoodDonutNone,
     "[使用]ドーナツ"},
    {149, "ykj_esa_img_05.png", "ykj_esa_name_06.png", "<red>１０分間たまごを産みまくる\n究極のえさ！！！",
     DialogContent::kFoodCake, DialogContent::kFoodCakeNone, "[使用]ぜ〜たくケーキ"},
};
constexpr float kRowX = 57;
const char* const kTimeFont = "ykj_nummber_r_00.fnt";
constexpr SeType kSeSilent = static_cast<SeType>(0);

}  // namespace

FoodDetailDialog* FoodDetailDialog::create(int floorIndex, FoodGauge* gauge) {
  return engine::createWith(new FoodDetailDialog(),
                            [&](FoodDetailDialog* d) { return d->initWithFloor(floorIndex, gauge); });
}

FoodDetailDialog::~FoodDetailDialog() {
  if (mGauge) mGauge->release();
}

bool FoodDetailDialog::initWithFloor(int floorIndex, FoodGauge* gauge) {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  YokeijoUi::addSprite(this, "ykj_esa_bg_00.png", {320, 599}, -1);
  // Does nothing while mBusy is set, so the list cannot be cancelled under an open question or
  // during the fade to the shop.
  YokeijoUi::addCancel(this, {588, 1063}, 1, [this] {
    if (!mBusy) answerOnce(kSeCancel, [] {});
  });
  initLayout(floorIndex, gauge);
  scheduleUpdate();
  return true;
}

// Retains the new gauge before releasing the old. putDown passes mGauge itself back through
// initLayout, and releasing first could destroy the very object about to be kept.
void FoodDetailDialog::holdGauge(FoodGauge* gauge) {
  if (gauge) gauge->retain();
  if (mGauge) mGauge->release();
  mGauge = gauge;
}

SaveDataYokeijo* FoodDetailDialog::floorRecord() const {
  const auto& floors = SaveData::getInstance()->getYokeijo();
  if (mFloorIndex < 0 || mFloorIndex >= static_cast<int>(floors.size())) return nullptr;
  return floors[mFloorIndex].get();
}

// Worked out from the record and the current clock at each call, so the labels and the overwrite
// question follow the save data, not the gauge. A missing floor counts as 0.
time64 FoodDetailDialog::restTime() const {
  const SaveDataYokeijo* floor = floorRecord();
  return floor ? YokeijoLaySchedule::foodRest(*floor, Clock::now()) : 0;
}

void FoodDetailDialog::initLayout(int floorIndex, FoodGauge* gauge) {
  mFloorIndex = floorIndex;
  holdGauge(gauge);
  if (mContent) mContent->removeFromParentAndCleanup(true);
  mContent = engine::Node::create();
  mContent->setName("content");
  addChild(mContent, 0);
  // The labels belonged to the content node just removed; left set, refreshTime could write to
  // dead objects.
  mHours = mMinutes = nullptr;
  engine::Menu* menu = engine::Menu::create();
  menu->setName("foods");
  menu->setPosition(0, 0);
  mContent->addChild(menu, 0);
  const SaveDataYokeijo* floor = floorRecord();
  // EYokeijoFood_Max matches no row, so a missing floor gives a list with no current food.
  const int current = floor ? floor->getFood() : EYokeijoFood_Max;
  for (int food = 0; food < EYokeijoFood_Max; ++food) addFoodRow(menu, food, current);
}

void FoodDetailDialog::addFoodRow(engine::Node* menu, int food, int currentFood) {
  const FoodRow& row = kFoodRows[food];
  const float x = kRowX, y = row.y;
  const std::string name = "food_" + std::to_string(food);
  // A food without a name gets an inert item: the same image for both states and no callback.
  // Returning here also skips the time labels, so mHours and mMinutes stay null if that food is
  // the current one.
  if (!row.name) {
    auto* placeholder = engine::MenuItemImage::create(row.picture, row.picture, nullptr);
    placeholder->setName(name);
    placeholder->setPosition(x + 261, y + 70);
    menu->addChild(placeholder, 7);
    return;
  }
  const EYokeijoFood type = static_cast<EYokeijoFood>(food);
  auto* button = engine::MenuItemImage::create("ykj_esa_esabg_off_00.png", "ykj_esa_esabg_on_00.png",
                                               [this, type](engine::Ref*) { onClickFood(type); });
  button->setName(name);
  button->setPosition(x + 261, y + 70);
  menu->addChild(button, 3);
  YokeijoUi::addSprite(mContent, row.picture, {x + 67, y + 71}, 4);
  YokeijoUi::addSprite(mContent, row.name, {x + 259, y + 106}, 4);
  YokeijoUi::addComment(mContent, engine::Vec2(x + 139, y + 78), row.description, 24, 30);
  const int stock = SaveData::getInstance()->getFoodNum(type);
  char count[16];
  std::snprintf(count, sizeof count, "%02d", stock);
  engine::Label* stockLabel = engine::Label::createWithBMFont("ykj_nummber_b_01.fnt", count);
  stockLabel->setName("stock_" + std::to_string(food));
  stockLabel->setPosition(x + 468, y + 32);
  mContent->addChild(stockLabel, 4);
  YokeijoUi::addSprite(mContent, "ykj_esa_temochi_01.png", {x + 505, y + 24}, 4);
  // The shade merely darkens the row. The button keeps its callback, because a press without stock
  // is what leads to the shop question.
  if (stock == 0) {
    const engine::Size size = button->getContentSize();
    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 50), size.width, size.height);
    shade->setPosition(x, y);
    mContent->addChild(shade, 5);
    YokeijoUi::addSprite(mContent, "ykj_esa_empty_00.png", {x + 390, y + 30}, 6);
  }
  if (food != currentFood) return;
  YokeijoUi::addSprite(mContent, "ykj_esa_on_00.png", {x + 274, y + 102}, 4);
  YokeijoUi::addSprite(mContent, "ykj_esa_now_00.png", {x + 26, y + 118}, 6);
  YokeijoUi::addSprite(mContent, "ykj_esa_time_nokori_00.png", {x + 427, y + 120}, 6);
  YokeijoUi::addSprite(mContent, "ykj_esa_time_ten_00.png", {x + 476, y + 120}, 6);
  addTimeLabels(x, y);
}

void FoodDetailDialog::addTimeLabels(float x, float y) {
  const time64 rest = restTime();
  mHours = engine::Label::createWithBMFont(kTimeFont, YokeijoUi::hours(rest));
  mHours->setName("hours");
  mHours->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  mHours->setPosition(x + 456, y + 111);
  mContent->addChild(mHours, 6);
  mMinutes = engine::Label::createWithBMFont(kTimeFont, YokeijoUi::minutes(rest));
  mMinutes->setName("minutes");
  mMinutes->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  mMinutes->setPosition(x + 482, y + 111);
  mContent->addChild(mMinutes, 6);
}

void FoodDetailDialog::show() {
  NotRemoveDialog::show(kPopDuration);
}

void FoodDetailDialog::update(float) {
  refreshTime();
}

void FoodDetailDialog::refreshTime() {
  if (!mHours || !mMinutes) return;
  const time64 rest = restTime();
  mHours->setString(YokeijoUi::hours(rest));
  mMinutes->setString(YokeijoUi::minutes(rest));
}

// The range check must come before kFoodRows is indexed. mBusy is set once a dialog has really
// been created, so a failed create leaves the list usable.
void FoodDetailDialog::onClickFood(EYokeijoFood food) {
  if (mBusy || isClosing() || food < 0 || food >= EYokeijoFood_Max || !floorRecord()) return;
  const FoodRow& row = kFoodRows[food];
  if (SaveData::getInstance()->getFoodNum(food) <= 0) {
    GenericDialog* ask = GenericDialog::create(row.noneRow);
    if (!ask) return;
    mBusy = true;
    // Yes leaves mBusy set, so a second press during the fade cannot start another scene change;
    // any other answer frees the list.
    ask->setCallback([this](DialogButton button) {
      if (button == DialogButton_Yes) {
        goToShop();
      } else {
        mBusy = false;
      }
    });
    ask->show();
    return;
  }
  std::vector<DialogData> rows = {row.useRow};
  // With 90 seconds left the player gets two questions, the second about overwriting; with 0 left,
  // just the first.
  if (restTime() > 0) rows.push_back(DialogContent::kFoodOverwriteAsk);
  // The first callable frees the list again. The second leaves mBusy set, since putDown ends by
  // closing.
  StepDialog* steps = StepDialog::create(
      rows, [this] { mBusy = false; }, [this, food] { putDown(food); });
  if (!steps) return;
  mBusy = true;
  steps->setDecisionEndSe(kSeSilent);
  addChild(steps, 100);
}

// Stock was checked in onClickFood and is not checked again here, so a new caller must make sure
// there is at least one.
void FoodDetailDialog::putDown(EYokeijoFood food) {
  SaveDataYokeijo* floor = floorRecord();
  if (!floor) return;
  const time64 now = Clock::now();
  SaveData::getInstance()->delFoodNum(food, 1);
  floor->setFood(food);
  floor->setFoodTime(now);
  if (mGauge) {
    mGauge->setStartTime(now);
    mGauge->setMeasureTime(ParameterNiwatoriData::getFoodEnabledTime(food));
  }
  // Comes after food and time are set, so the committed record holds both. The rebuilt list then
  // shows the reduced stock, and mBuyCallback runs with everything in place.
  YokeijoChange::commit(*floor);
  initLayout(mFloorIndex, mGauge);
  if (mBuyCallback) mBuyCallback(food);
  GoogleAnalytics::trackButtonEvent(kFoodRows[food].useLabel);
  close();
}

void FoodDetailDialog::goToShop() {
  AudioManager::getInstance()->stopLoopSe();
  IFGUIReader::destroyInstance();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* white =
      engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height);
  white->setName("shop_fade");
  scene->addChild(white, kShowZOrder);
  // The white layer hangs on the scene, not on this dialog, and the sequence holds its own copy of
  // the opener, so the change does not need the dialog's members. Full white is reached after 0.25
  // + 0.25 = 0.5 s, and the shop scene is made after that.
  const ShopOpener opener = mShopOpener;
  white->runAction(engine::Sequence::create(engine::DelayTime::create(kFadeDelay),
                                            engine::FadeTo::create(kFadeDuration, 255),
                                            engine::CallFunc::create([opener] {
                                              if (opener) SceneChange::replace(opener());
                                            })));
}
