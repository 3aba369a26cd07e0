/*
 * Runs the farm's tutorial as a state machine, and afterwards its three one-off tips. start()
 * picks the entry state from the saved flags, and update() tests the current state's condition.
 * Once that holds, a step typically saves its flag, queues a dialog through talk() and enters a
 * waiting state that update() ignores; the dialog's end callback then sets the next state and may
 * put up a hint marker. The allows queries open the scene's controls step by step from the same
 * progress. giveReward() completes the quest that isDone() reads, which lifts those restrictions.
 */
#include "game/farm/YokeijoTutorial.h"

#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoFloor.h"
#include "game/farm/YokeijoScene.h"
#include "game/farm/YokeijoUi.h"
#include "game/ui/DialogContent.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Clock.h"

using namespace engine;

namespace {
using D = DialogContent;
constexpr const char* kTalkKey = "farm_tutorial_talk";
constexpr const char* kHandRight = "tutorial_icon_03.png";
constexpr const char* kHandDown = "tutorial_icon_01.png";
constexpr const char* kHandAlarm = "tutorial_icon_02.png";
constexpr const char* kHarvestText = "tutorial_text_00.png";
constexpr int kBandZ = 11, kHintZ = 12, kTalkZ = 30;
constexpr float kBandY = 585, kBandHeight = 220, kTextY = 689;
constexpr uint8_t kBandOpacity = 100;
constexpr float kBob = 16;
constexpr float kHireMarkerDrop = 50;
constexpr float kQuestPop = 0.5f;

// The reward of the tutorial: stock added by kind.
struct Reward {
  int kind, count;
};
constexpr Reward kRewardEggs[] = {{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 10}, {5, 10}};
// Even kinds give 3 and odd kinds give 1, which makes 23 in total.
constexpr Reward kRewardSalts[] = {{0, 3}, {2, 3}, {4, 3}, {6, 3}, {8, 3}, {10, 3},
                                   {1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}};
constexpr Reward kRewardFoods[] = {{0, 3}, {1, 3}, {2, 3}, {5, 1}};

const ETopMenuLayerStatus kLockedButtons[] = {ETopMenuLayerStatus_Shop, ETopMenuLayerStatus_Boil,
                                              ETopMenuLayerStatus_Pot, ETopMenuLayerStatus_Etc};

// The three tips after the tutorial, in the order they are looked at.
struct Tip {
  ETutorialYokeijo flag;
  std::vector<const DialogData*> rows;
};
// showTip() starts the first row that is unseen and whose condition holds, so the order here is
// the priority when several apply at once.
const Tip kTipRows[] = {
    {ETutorialYokeijo_Food, {&D::kFarmFoodEmpty, &D::kFarmFoodEmptyStill, &D::kFarmFoodRefill}},
    {ETutorialYokeijo_Age40,
     {&D::kFarmTiredFound, &D::kFarmTiredDozes, &D::kFarmTiredMore, &D::kFarmTiredHire}},
    {ETutorialYokeijo_Age60,
     {&D::kFarmExhaustedFound, &D::kFarmExhaustedLater, &D::kFarmExhaustedDozes, &D::kFarmExhaustedFire}},
};

// Whether some chicken on the farm is older than `age`.
bool anyOlderThan(int age) {
  for (const auto& floor : SaveData::getInstance()->getYokeijo()) {
    for (const auto& chicken : floor->getNiwatori()) {
      if (chicken->getAge() > age) return true;
    }
  }
  return false;
}
}  // namespace

// Completion is the quest entry, not the step flags: all four flags can be set while the tutorial
// still counts as unfinished, until giveReward() runs.
bool YokeijoTutorial::isDone() {
  return SaveData::getInstance()->getQuest()->getQuest(EQuest_Tuto);
}

bool YokeijoTutorial::flag(ETutorialYokeijo step) {
  return SaveData::getInstance()->getTutorialYokeijo(step);
}

void YokeijoTutorial::setFlag(ETutorialYokeijo step) {
  SaveData::getInstance()->setTutorialYokeijo(step, true);
}

void YokeijoTutorial::start() {
  if (isDone()) {
    mState = kTips;
    return;
  }
  if (TopMenuLayer* menu = mScene.mTopMenu) {
    for (ETopMenuLayerStatus button : kLockedButtons) menu->setRadioItemEnabled(button, false);
    menu->setInfoButtonEnabled(false);
  }
  // Resuming goes back to the state that queued the last saved step's talk, so that talk is
  // repeated and its callback restores the marker. For example, with Init_1 and Init_2 set,
  // kHarvestDone passes at once and leads again to the add-floor marker. With all four flags set,
  // kHired replays the closing talk.
  if (!flag(ETutorialYokeijo_Init_1)) {
    mState = kStarterEggs;
  } else if (!flag(ETutorialYokeijo_Init_2)) {
    mState = kHarvestTalk;
  } else if (!flag(ETutorialYokeijo_Init_3)) {
    mState = kHarvestDone;
  } else if (!flag(ETutorialYokeijo_Init_4)) {
    mState = kFloorAdded;
  } else {
    mState = kHired;
  }
}

// Depends on the declaration order of the states: those that still precede the harvest must not be
// placed after kHarvestWait.
bool YokeijoTutorial::allowsHarvest() const {
  return isDone() || mState > kHarvestWait;
}

// Open from the finished harvest until the second floor is recorded, when update() sets Init_3.
bool YokeijoTutorial::allowsAddFloor() const {
  return isDone() ||
         (flag(ETutorialYokeijo_Init_1) && flag(ETutorialYokeijo_Init_2) && !flag(ETutorialYokeijo_Init_3));
}

// During the tutorial only the lowest floor reacts, and only between the second floor being added
// and the second chicken being hired.
bool YokeijoTutorial::allowsFloorTap(int floorIndex) const {
  return isDone() || (floorIndex == 0 && flag(ETutorialYokeijo_Init_1) && flag(ETutorialYokeijo_Init_2) &&
                      flag(ETutorialYokeijo_Init_3) && !flag(ETutorialYokeijo_Init_4));
}

bool YokeijoTutorial::allowsAlarm() const {
  return isDone() || (flag(ETutorialYokeijo_Init_1) && flag(ETutorialYokeijo_Init_2) &&
                      flag(ETutorialYokeijo_Init_3) && flag(ETutorialYokeijo_Init_4));
}

// Drops the pointer without touching the node. These two markers are children of the scroll view,
// so once its content has been discarded, a later removeMarker() would otherwise use a dead
// sprite. Markers attached to the scene itself are kept.
void YokeijoTutorial::forgetScrollMarker() {
  if (mMarker && (mMarker->getTag() == kFloorMarker || mMarker->getTag() == kHireMarker)) mMarker = nullptr;
}

void YokeijoTutorial::setHarvestMarkerVisible(bool visible) {
  if (mMarker && mMarker->getTag() == kHarvestMarker) mMarker->setVisible(visible);
}

void YokeijoTutorial::removeMarker() {
  if (mMarker) mMarker->removeFromParentAndCleanup(true);
  mMarker = nullptr;
}

// Only one marker exists at a time; the previous one is removed first. The harvest hand bobs
// sideways because it points at the button from the right, the others bob vertically.
void YokeijoTutorial::addMarker(const char* image, int tag, float x, float y, bool inScroll) {
  removeMarker();
  mMarker = Sprite::create(image);
  mMarker->setTag(tag);
  mMarker->setPosition(x, y);
  mMarker->runAction(YokeijoUi::bobbing(tag == kHarvestMarker ? Vec2(kBob, 0) : Vec2(0, kBob)));
  if (inScroll) {
    mScene.mScrollView->addChild(mMarker, kHintZ);
  } else {
    mScene.addChild(mMarker, kHintZ);
  }
}

// Queues a dialog and runs `then` when its pages end. The pages are copied into the closure, since
// it runs after this call has returned. Callers also switch mState to a waiting state, or the next
// update() would queue the same talk again. With `clearHint` the harvest hint stays up during the
// delay and goes when the dialog opens.
void YokeijoTutorial::talk(float delay, const std::vector<const DialogData*>& rows,
                           void (YokeijoTutorial::*then)(), bool clearHint) {
  std::vector<DialogData> pages;
  for (const DialogData* row : rows) pages.push_back(*row);
  mScene.scheduleOnce(
      [this, pages, then, clearHint](float) {
        if (clearHint) removeHarvestHint();
        StepDialog* steps = StepDialog::create(pages, [this, then] { (this->*then)(); }, {});
        if (steps) mScene.addChild(steps, kTalkZ);
      },
      delay, kTalkKey);
}

void YokeijoTutorial::update() {
  const auto& floors = mScene.mFloors;
  YokeijoFloor* first = floors.empty() ? nullptr : floors.front();
  switch (mState) {
    case kStarterEggs:
      if (first) first->initEgg();
      setFlag(ETutorialYokeijo_Init_1);
      mState = kHarvestTalk;
      break;
    case kHarvestTalk:
      talk(1.0f, {&D::kFarmTutorialLaying, &D::kFarmTutorialHand}, &YokeijoTutorial::onHarvestTalkEnd);
      mState = kHarvestWait;
      break;
    case kHarvestShow:
      addHarvestHint();
      mState = kHarvestDone;
      break;
    case kHarvestDone:
      // Waits until the first floor's eggs are all collected. When resuming with Init_2 already
      // saved the eggs no longer matter, since new ones may have been laid meanwhile.
      if (first && !first->getRecord()->getNiwatoriEgg().empty() && !flag(ETutorialYokeijo_Init_2)) break;
      setFlag(ETutorialYokeijo_Init_2);
      mState = kFloorWait;
      talk(0.5f, {&D::kFarmTutorialWell, &D::kFarmTutorialEggs, &D::kFarmTutorialFloor},
           &YokeijoTutorial::afterHarvestTalk, true);
      break;
    case kFloorAdded:
      // Looks at the saved floors rather than the scene's, so the step passes as soon as the
      // purchase is recorded.
      if (SaveData::getInstance()->getYokeijo().size() < 2) break;
      setFlag(ETutorialYokeijo_Init_3);
      mState = kHireWait;
      talk(1.75f, {&D::kFarmTutorialFive, &D::kFarmTutorialHire}, &YokeijoTutorial::afterFloorTalk);
      break;
    case kHired:
      // The hire counts only on the first floor, which is also the one floor that allowsFloorTap()
      // opens during this step.
      if (!first || first->getRecord()->getNiwatori().size() < 2) break;
      removeMarker();
      setFlag(ETutorialYokeijo_Init_4);
      mState = kAlarmWait;
      talk(0.75f,
           {&D::kFarmTutorialOk, &D::kFarmTutorialCeleb, &D::kFarmTutorialRainbow, &D::kFarmTutorialKeepGoing,
            &D::kFarmTutorialNotice},
           &YokeijoTutorial::afterHireTalk);
      break;
    case kAlarmAnswered:
      if (!mAlarmAnswered) break;
      removeMarker();
      mState = kDialogOpen;
      talk(0.75f, {&D::kFarmTutorialDone, &D::kFarmTutorialReward}, &YokeijoTutorial::giveReward);
      break;
    case kTips:
      // A tip never starts during the harvest-quest cut-in. While none applies, the state stays
      // kTips and the conditions are tested again on the next update().
      if (mScene.mCutinState == 0 && showTip()) mState = kDialogOpen;
      break;
    default:
      break;
  }
}

// Only switches the state; the next update() draws the hint and starts waiting for the harvest.
void YokeijoTutorial::onHarvestTalkEnd() {
  mState = kHarvestShow;
}

void YokeijoTutorial::addHarvestHint() {
  const Size size = Director::getInstance()->getVisibleSize();
  mBand = LayerColor::create(Color4B(0, 0, 0, kBandOpacity), size.width, kBandHeight);
  mBand->setPosition(0, kBandY);
  mScene.addChild(mBand, kBandZ);
  mText = Sprite::create(kHarvestText);
  mText->setPosition(size.width / 2, kTextY);
  mText->runAction(
      RepeatForever::create(Sequence::create(EaseIn::create(FadeIn::create(0.5f), 4), DelayTime::create(1),
                                             EaseOut::create(FadeOut::create(0.5f), 4))));
  mScene.addChild(mText, kHintZ);
  ui::Widget* button = ui::Helper::seekWidgetByName(mScene.mLayout, YokeijoScene::kHarvestButton);
  const Vec2 at =
      button ? mScene.convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()))
             : Vec2::ZERO;
  // Created at x 0 first because the offset needs the sprite's own width, known only once it
  // exists; the next line moves it one full width right of the button's position.
  addMarker(kHandRight, kHarvestMarker, 0, at.y, false);
  mMarker->setPositionX(at.x + mMarker->getContentSize().width);
}

void YokeijoTutorial::removeHarvestHint() {
  if (mBand) mBand->removeFromParentAndCleanup(true);
  if (mText) mText->removeFromParentAndCleanup(true);
  mBand = nullptr;
  mText = nullptr;
  removeMarker();
}

// Places the hand at a share of the first floor's height, less `drop`. For a floor at y 200 and
// 300 high, the floor marker (1, 0) sits at its top, 500, and the hire marker (0.5, 50) at 200 +
// 150 - 50 = 300.
void YokeijoTutorial::addFloorMarker(int tag, float heightShare, float drop) {
  const auto& floors = mScene.mFloors;
  if (floors.empty()) return;
  const YokeijoFloor* first = floors.front();
  addMarker(kHandDown, tag, mScene.mScrollView->getContentSize().width / 2,
            first->getPositionY() + first->getContentSize().height * heightShare - drop, true);
}

void YokeijoTutorial::afterHarvestTalk() {
  mState = kFloorAdded;
  addFloorMarker(kFloorMarker, 1, 0);
}

void YokeijoTutorial::afterFloorTalk() {
  mState = kHired;
  addFloorMarker(kHireMarker, 0.5f, kHireMarkerDrop);
}

// The state only lets update() begin checking mAlarmAnswered; the marker stays until that becomes
// true. It is raised by its own height after creation, as in addHarvestHint().
void YokeijoTutorial::afterHireTalk() {
  mState = kAlarmAnswered;
  ui::Widget* alarm = ui::Helper::seekWidgetByName(mScene.mLayout, YokeijoScene::kAlarmOn);
  const Vec2 at =
      alarm ? mScene.convertToNodeSpace(alarm->getParent()->convertToWorldSpace(alarm->getPosition()))
            : Vec2::ZERO;
  addMarker(kHandAlarm, kAlarmMarker, at.x, at.y, false);
  mMarker->setPositionY(at.y + mMarker->getContentSize().height);
}

// Sets the quest and adds all the stock before the single save call, so they are stored together.
// kOver has no case in update(), so no tip is looked for until start() runs again and finds the
// quest done.
void YokeijoTutorial::giveReward() {
  SaveData* save = SaveData::getInstance();
  save->getQuest()->setQuest(EQuest_Tuto, true);
  save->getQuest()->setQuestUpdate(EQuest_Tuto, true);
  for (const auto& egg : kRewardEggs) save->addEggNum(static_cast<EItemTamago>(egg.kind), egg.count);
  for (const auto& salt : kRewardSalts) save->addSaltNum(static_cast<EItemSio>(salt.kind), salt.count);
  for (const auto& food : kRewardFoods) save->addFoodNum(static_cast<EYokeijoFood>(food.kind), food.count);
  save->SaveDataDoIfFlag();
  Quest::setIsAchieveQuest(EQuest_Tuto, true);
  if (mScene.mTopMenu) mScene.mTopMenu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
  mState = kOver;
  if (QuestDialog* dialog = QuestDialog::create(EQuest_Tuto, true, true, false)) dialog->show(kQuestPop);
}

bool YokeijoTutorial::showTip() {
  const time64 now = Clock::now();
  for (const Tip& tip : kTipRows) {
    if (flag(tip.flag)) continue;
    int floor = -1;
    if (tip.flag == ETutorialYokeijo_Food) {
      const auto& records = SaveData::getInstance()->getYokeijo();
      for (int i = 0; i < static_cast<int>(records.size()) && floor < 0; ++i) {
        // Takes the lowest floor whose food ran out before now; its index is kept so endTip() can
        // address that same floor.
        if (records[i]->getFoodEndTime() < now) floor = i;
      }
      if (floor < 0) continue;
    } else if (!anyOlderThan(tip.flag == ETutorialYokeijo_Age40 ? 0 : 1)) {
      continue;
    }
    mTip = tip.flag;
    mTipFloor = floor;
    talk(0, tip.rows, &YokeijoTutorial::endTip);
    return true;
  }
  return false;
}

void YokeijoTutorial::endTip() {
  // Saved only when the talk ends, so a tip cut short by leaving the farm is shown again. It must
  // come before mTip is reset below.
  setFlag(mTip);
  mState = kTips;
  const auto& floors = mScene.mFloors;
  // The index was taken before the dialog opened, so it is checked against the current floors. The
  // other tips leave it at -1.
  if (mTip == ETutorialYokeijo_Food && mTipFloor >= 0 && mTipFloor < static_cast<int>(floors.size())) {
    floors[mTipFloor]->setFoodTutorial();
  }
  mTip = ETutorialYokeijo_Max;
  mTipFloor = -1;
}
