/*
 * Shows one floor of the farm: its number, its food with the time left, and rows that offer a
 * chicken for dismissal or an empty place for hiring. Everything that depends on the floor hangs
 * under mContent, which initLayout() throws away and rebuilds after each change, while update()
 * refreshes just the food time. The dialog does not change the chickens itself: it calls
 * mSellCallback or mBuyCallback and rebuilds from the save data right after, so a callback has to
 * finish its change before it returns.
 */
#include "game/farm/FloorDetailDialog.h"

#include <string>

#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/farm/FoodGauge.h"
#include "game/farm/NiwatoriShopDialog.h"
#include "game/farm/YokeijoUi.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"

namespace {
// Breed names of the dismiss question.
const char* const kDismissNames[ENiwatoriType_Max] = {"まりりん", "らぶりぃ", "あんじー", "せれぶ"};
const char* const kNumberFont = "ykj_nummber_b_00.fnt";
const char* const kTimeFont = "ykj_nummber_w_00.fnt";
// Row i is placed at y = 794 - 130 * i: row 0 at 794, row 1 at 664.
constexpr float kRowX = 319, kFirstRowY = 794, kRowStep = 130;
constexpr float kTimeX = 369;
constexpr SeType kSeDismiss = static_cast<SeType>(10);
const char* const kCancelReturnKey = "cancel_return";

// Gives the right edge for nodes anchored on their left side: x = 369 with a width of 60 at scale
// 1 gives 429. With another anchor the result would be off.
float rightOf(const engine::Node* node) {
  return node->getPosition().x + node->getContentSize().width * node->getScaleX();
}
}  // namespace

FloorDetailDialog* FloorDetailDialog::create(int floorIndex, TopMenuLayer* menu) {
  return engine::createWith(new FloorDetailDialog(),
                            [&](FloorDetailDialog* d) { return d->initWithFloor(floorIndex, menu); });
}

// The shop's callback captures this dialog, and someone else may still hold the shop after the
// release, so the callback is taken away first.
FloorDetailDialog::~FloorDetailDialog() {
  if (!mShop) return;
  mShop->setCallback(nullptr);
  mShop->release();
}

// Read from the save data at each call, so the answer can change while the dialog is open.
bool FloorDetailDialog::isTutorialOver() {
  return SaveData::getInstance()->getQuest()->getQuest(EQuest_Tuto);
}

bool FloorDetailDialog::initWithFloor(int floorIndex, TopMenuLayer* menu) {
  if (!NotRemoveDialog::init()) return false;
  // Built invisible; show() brings it up.
  setVisible(false);
  mTopMenu = menu;
  engine::Sprite* bg = YokeijoUi::addSprite(this, "ykj_floorwindow_bg_00.png", {320, 588});
  bg->setLocalZOrder(-1);
  // During the tutorial there is no cancel button and mCancel stays null, so the player cannot
  // back out before hiring. Code that touches mCancel tests it first.
  if (isTutorialOver()) mCancel = YokeijoUi::addCancel(this, {588, 997}, 1, [this] { onClickCancel(); });
  initLayout(floorIndex);
  scheduleUpdate();
  return true;
}

// The record is looked up anew at each use instead of being kept, so a change to the floor list
// leaves no stale pointer here. An index outside the list gives null.
SaveDataYokeijo* FloorDetailDialog::floorRecord() const {
  const auto& floors = SaveData::getInstance()->getYokeijo();
  if (mFloorIndex < 0 || mFloorIndex >= static_cast<int>(floors.size())) return nullptr;
  return floors[mFloorIndex].get();
}

void FloorDetailDialog::initLayout(int floorIndex) {
  mFloorIndex = floorIndex;
  if (mContent) mContent->removeFromParentAndCleanup(true);
  mContent = engine::Node::create();
  mContent->setName("content");
  addChild(mContent, 0);
  // These nodes were children of the content just removed, so the old pointers must not be used
  // again. If the floor has no record they stay null, and refreshTime() takes a null mNoFood as
  // the sign that there is nothing to refresh.
  mMarker = mNoFood = mTimeLeft = mHoursUnit = nullptr;
  mHours = mMinutes = nullptr;
  mGauge = nullptr;
  const SaveDataYokeijo* floor = floorRecord();
  if (!floor) return;
  addFloorNumber();
  addFood(*floor);
  const auto& chickens = floor->getNiwatori();
  // The number of rows is fixed: chickens fill them from the top and the rest become hire rows.
  // Chickens beyond kRows would not be shown.
  for (int i = 0; i < kRows; ++i) {
    engine::Sprite* row = YokeijoUi::addSprite(mContent, "ykj_floorwindow_listbg_00.png",
                                               {kRowX, kFirstRowY - kRowStep * static_cast<float>(i)});
    row->setName("row_" + std::to_string(i));
    if (i < static_cast<int>(chickens.size())) {
      addChickenRow(row, i, chickens[i]->getType(), chickens[i]->getAge());
    } else {
      addEmptyRow(row);
    }
  }
  if (!isTutorialOver()) addTutorialMarker();
  // Hides the unused half of the food display and places the time labels, which have no proper
  // position until then.
  refreshTime();
}

void FloorDetailDialog::addFloorNumber() {
  // Floors are indexed from 0 but numbered from 1, so index 0 shows "1".
  engine::Label* number = engine::Label::createWithBMFont(kNumberFont, std::to_string(mFloorIndex + 1));
  number->setName("floor_number");
  number->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  number->setPosition(81, 900);
  mContent->addChild(number);
  // The suffix picture follows the number's right edge, so it moves along when the number gets a
  // second digit.
  YokeijoUi::addSprite(mContent, "ykj_floorwindow_floornum_f_00.png", {rightOf(number), 900}, 0,
                       engine::Vec2::ANCHOR_BOTTOM_LEFT);
}

void FloorDetailDialog::addFood(const SaveDataYokeijo& floor) {
  const int food = floor.getFood();
  // A food value outside the known range leaves out the icon and the name; the gauge is made
  // either way.
  if (food >= 0 && food < EYokeijoFood_Max) {
    YokeijoUi::addSprite(mContent, YokeijoUi::numbered("ykj_food_icon_%02d_off.png", food), {314, 928});
    YokeijoUi::addSprite(mContent, YokeijoUi::numbered("ykj_floorwindow_foodname_%02d.png", food),
                         {kTimeX, 959}, 0, engine::Vec2::ANCHOR_MIDDLE_LEFT);
  }
  mGauge = FoodGauge::create(floor.getFoodTime(),
                             ParameterNiwatoriData::getFoodEnabledTime(static_cast<EYokeijoFood>(food)));
  mGauge->setName("gauge");
  mGauge->setPosition(kTimeX, 929);
  mContent->addChild(mGauge);

  // The no-food text and the time parts share the same spot. Both are made here, and refreshTime()
  // shows one or the other.
  mNoFood = YokeijoUi::addSprite(mContent, "ykj_floorwindow_time_txt_00.png", {kTimeX, 903}, 0,
                                 engine::Vec2::ANCHOR_MIDDLE_LEFT);
  mNoFood->setName("no_food");
  mTimeLeft = YokeijoUi::addSprite(mContent, "ykj_floorwindow_time_nokori_00.png", {kTimeX, 901}, 0,
                                   engine::Vec2::ANCHOR_MIDDLE_LEFT);
  mTimeLeft->setName("time_left");
  // The text is a placeholder: refreshTime() sets the digits and the position.
  mHours = engine::Label::createWithBMFont(kTimeFont, "0");
  mHours->setName("hours");
  mHours->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
  mContent->addChild(mHours);
  mHoursUnit = YokeijoUi::addSprite(mContent, "ykj_floorwindow_time_00.png", {0, 901}, 0,
                                    engine::Vec2::ANCHOR_MIDDLE_LEFT);
  mMinutes = engine::Label::createWithBMFont(kTimeFont, "00");
  mMinutes->setName("minutes");
  mMinutes->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
  mContent->addChild(mMinutes);
}

void FloorDetailDialog::addChickenRow(engine::Node* row, int index, int breed, int age) {
  YokeijoUi::addSprite(row, YokeijoUi::numbered("ykj_niwa_img_%02d.png", breed), {75, 70})->setScale(0.8f);
  YokeijoUi::addSprite(row, YokeijoUi::numbered("ykj_floorwindow_age_%02d.png", age), {75, 19});
  YokeijoUi::addSprite(row, YokeijoUi::numbered("ykj_niwa_name_%02d.png", breed), {249, 95});
  YokeijoUi::addComment(row, engine::Vec2(153, 73),
                        ParameterNiwatoriData::getComment(static_cast<ENiwatoriType>(breed)), 24, 36);
  auto* sell = engine::MenuItemImage::create("ykj_sell_off_00.png", "ykj_sell_on_00.png",
                                             [this, index](engine::Ref*) { onClickSell(index); });
  sell->setName("sell");
  sell->setTag(index);
  sell->setPosition(456, 61);
  YokeijoUi::addMenu(row, sell, 0)->setName("menu");
}

void FloorDetailDialog::addEmptyRow(engine::Node* row) {
  YokeijoUi::addSprite(row, "ykj_niwa_img_empty_00.png", {77, 63});
  auto* hire = engine::MenuItemImage::create("ykj_buy_off_00.png", "ykj_buy_on_00.png",
                                             [this](engine::Ref*) { onClickHire(); });
  hire->setName("hire");
  hire->setPosition(456, 61);
  YokeijoUi::addMenu(row, hire, 0)->setName("menu");
}

void FloorDetailDialog::addTutorialMarker() {
  mMarker = YokeijoUi::addSprite(mContent, "tutorial_icon_01.png", {507, 581});
  mMarker->setName("tutorial_marker");
  // Each round moves up by 16 and down by 16, so the endless repeat does not drift.
  const engine::Vec2 bob(0, 16);
  mMarker->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::EaseIn::create(engine::MoveBy::create(0.25f, bob), 2),
                               engine::EaseOut::create(engine::MoveBy::create(0.25f, -bob), 2))));
}

void FloorDetailDialog::show() {
  NotRemoveDialog::show(kPopDuration);
}

bool FloorDetailDialog::isShowingNoFood() const {
  return mNoFood && mNoFood->isVisible();
}

void FloorDetailDialog::update(float) {
  refreshTime();
}

// Runs every frame, so the display switches to no food by itself when the time runs out. A floor
// without a record counts as having no time left.
void FloorDetailDialog::refreshTime() {
  if (!mNoFood) return;
  const SaveDataYokeijo* floor = floorRecord();
  const time64 rest = floor ? YokeijoLaySchedule::foodRest(*floor, Clock::now()) : 0;
  const bool left = rest > 0;
  mNoFood->setVisible(!left);
  for (engine::Node* part : {static_cast<engine::Node*>(mTimeLeft), static_cast<engine::Node*>(mHours),
                             static_cast<engine::Node*>(mHoursUnit), static_cast<engine::Node*>(mMinutes)})
    part->setVisible(left);
  if (!left) return;
  mHours->setString(YokeijoUi::hours(rest));
  mMinutes->setString(YokeijoUi::minutes(rest));
  // Hours, unit and minutes are chained left to right, each starting where the one before ends.
  // The strings must be set first, because their width decides the next position: going from 10
  // hours to 9 pulls the rest to the left.
  const float y = mTimeLeft->getPosition().y;
  mHours->setPosition(rightOf(mTimeLeft), y);
  mHoursUnit->setPosition(rightOf(mHours), y);
  mMinutes->setPosition(rightOf(mHoursUnit), y);
}

// Does nothing during the tutorial, while a question is open or while the dialog closes. The index
// is checked against the current record, not the one the row was built from.
void FloorDetailDialog::onClickSell(int index) {
  if (!isTutorialOver() || mBusy || isClosing()) return;
  const SaveDataYokeijo* floor = floorRecord();
  if (!floor || index < 0 || index >= static_cast<int>(floor->getNiwatori().size())) return;
  const int breed = floor->getNiwatori()[index]->getType();
  GenericDialog* ask = GenericDialog::create(DialogContent::kFireChickenAsk);
  if (!ask) return;
  // Set only once the question exists, as its callback is what clears the flag again. Set earlier,
  // a failed create() would leave the dialog's buttons dead.
  mBusy = true;
  // An unknown breed puts an empty name into the question instead of reading past the table.
  ask->replaceMessage("%s", breed >= 0 && breed < ENiwatoriType_Max ? kDismissNames[breed] : "");
  ask->setCallback([this, index](DialogButton button) {
    mBusy = false;
    if (button != DialogButton_Yes) return;
    AudioManager::getInstance()->playSe(kSeDismiss);
    // The callback comes before the rebuild, so the new rows show the floor without the dismissed
    // chicken and carry fresh indices.
    if (mSellCallback) mSellCallback(index);
    initLayout(mFloorIndex);
  });
  ask->show();
}

// Unlike dismissal, hiring is allowed during the tutorial, whose marker accompanies it.
void FloorDetailDialog::onClickHire() {
  if (mBusy || isClosing()) return;
  // The shop is made at the first use and kept for later ones; the retain() holds it between
  // showings and the destructor gives it back. If it cannot be made, the next tap tries again.
  if (!mShop) {
    mShop = NiwatoriShopDialog::create();
    if (!mShop) return;
    mShop->retain();
    mShop->setTopMenu(mTopMenu);
    mShop->setCallback([this](DialogResult result, ENiwatoriType type) { onShopResult(result, type); });
  }
  // Hidden while the shop is up; onShopResult() brings it back.
  if (mCancel) mCancel->setVisible(false);
  mShop->show();
}

void FloorDetailDialog::onShopResult(DialogResult result, ENiwatoriType type) {
  // Scheduled before the result is examined, so the cancel button returns after a purchase and
  // after a refusal alike, with a short delay.
  scheduleOnce(
      [this](float) {
        if (mCancel) mCancel->setVisible(true);
      },
      kCancelReturnDelay, kCancelReturnKey);
  if (result != DialogResult_Buy) return;
  if (mBuyCallback) mBuyCallback(type);
  // The bought chicken turns an empty row into a filled one.
  initLayout(mFloorIndex);
  // The tutorial state is read after the buy callback has run. If the tutorial still goes on, the
  // dialog closes by itself, since it has no cancel button.
  if (!isTutorialOver()) close();
}

// An open dismissal question has to be answered first. Cancelling has no result to report, so the
// action passed on is empty.
void FloorDetailDialog::onClickCancel() {
  if (mBusy) return;
  answerOnce(kSeCancel, [] {});
}
