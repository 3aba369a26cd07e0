/*
 * Runs one farm floor: it builds the food button, gauge, chickens and eggs from a save record and
 * then drives them frame by frame. update raises touched eggs, takes a due laying and hands each
 * chicken to updateChicken, which ends in runStep. A chicken is a state machine: rolls, touches
 * and due layings set request steps, runStep carries them out, and finished movements or timed
 * actions lead on. Chickens are addressed by their index in mChickens, which has to match the
 * record's own list because the lay schedule names its layers by index.
 */
#include "game/farm/YokeijoFloor.h"

#include <algorithm>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/LayerColor.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Sprite.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/farm/FoodDetailDialog.h"
#include "game/farm/FoodGauge.h"
#include "game/farm/YokeijoUi.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/rules/NiwatoriAge.h"
#include "game/rules/YokeijoHarvest.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "game/shop/ShopScene.h"
#include "game/ui/AudioManager.h"
#include "game/util/Random.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "ykj_floorbg_00.png";
constexpr const char* kFloorLetter = "ykj_floor_num_f.png";
constexpr const char* kDigit = "ykj_floor_num_%d.png";
constexpr const char* kFoodIconOff = "ykj_food_icon_%02d_off.png";
constexpr const char* kFoodIconOn = "ykj_food_icon_%02d_on.png";
constexpr const char* kEggImage = "ykj_egg_%02d.png";
constexpr const char* kFoodTutorialImage = "tutorial_icon_01.png";
constexpr const char* kPickEffect = "ykj_eggget";
constexpr const char* kPickMovement = "ykj_eggget_01";
constexpr const char* kFoodParticles = "ykj_effect_esa.plist";
constexpr const char* kChickenArmature = "brindo2_niwa_%02d";

constexpr const char* kWalk = "00_walk";
constexpr const char* kDash = "01_dash";
constexpr const char* kTurn = "02_turn";
constexpr const char* kJump = "03_jump";
constexpr const char* kJumpEnds = "04_jump_zengo";
constexpr const char* kWait = "05_wait";
constexpr const char* kEgg = "07_egg";
constexpr const char* kHungry = "08_hungry";
// Sleep movements by [old][facing right].
constexpr const char* kSleep[2][2] = {{"06_sleep", "09_sleep_reverse"},
                                      {"10_sleep_old", "11_sleep_reverse_old"}};

constexpr SeType kSeLaid = static_cast<SeType>(11);
constexpr SeType kSeTouch = static_cast<SeType>(34);
constexpr SeType kSeCoins = static_cast<SeType>(35);
constexpr SeType kSeStock = static_cast<SeType>(36);

constexpr int kMaxCounter = 1000;
constexpr float kEggScale = 0.8f;
constexpr float kEggFade = 0.5f;
// An egg rises 40 plus a remainder of 0 to 35, so between 40 and 75.
constexpr int kRiseMin = 40, kRiseSpan = 36;
constexpr float kTurnDelay = 0.25f;
constexpr float kJumpReach = 2.3f;
constexpr float kJumpStretch = 30;
// A skew of 180 degrees mirrors the picture. This and 0 are the two values assigned, which is why
// facingRight can compare exactly.
constexpr float kFacingRight = 180;
constexpr time64 kPauseGap = 2;
constexpr float kParticleLife = 1;
constexpr float kScheduleDelay = 0.01f;
constexpr float kGaugeY = 18;
constexpr float kBob = 16;
constexpr uint8_t kTouchAlpha = 64;
constexpr int kLowestFood = 0;

// Candidate steps of the per-frame rolls, in the order of the cumulative roll.
constexpr NiwaSeqStep kFromWalk[] = {NiwaSeqStep_Dash, NiwaSeqStep_WaitRequest, NiwaSeqStep_JumpRequest,
                                     NiwaSeqStep_SleepRequest};
constexpr NiwaSeqStep kFromDash[] = {NiwaSeqStep_Walk, NiwaSeqStep_WaitRequest, NiwaSeqStep_JumpRequest,
                                     NiwaSeqStep_SleepRequest};
constexpr NiwaSeqStep kFromHungry[] = {NiwaSeqStep_Walk, NiwaSeqStep_Dash, NiwaSeqStep_WaitRequest,
                                       NiwaSeqStep_SleepRequest};
// rollNext reads exactly this many entries, so the walk and dash tables must keep this length.
constexpr int kCandidates = 4;

// The shop's food tab, where the food dialog sends a player without stock, fading in from white.
Scene* shopFoodTab() {
  return ShopScene::createColorFadeScene(Color3B::WHITE, 0.25f, ShopItemKinde_Food);
}

bool isJumping(NiwaSeqStep step) {
  // Relies on the enum's order: a step inserted between take-off and air would count as jumping
  // too, and its egg would wait for the landing.
  return step >= NiwaSeqStep_JumpTakeOff && step <= NiwaSeqStep_JumpAir;
}

}  // namespace

YokeijoFloor* YokeijoFloor::create(SaveDataYokeijo* record, int floorNumber) {
  return createWith(new YokeijoFloor(),
                    [&](YokeijoFloor* f) { return f->initWithRecord(record, floorNumber); });
}

YokeijoFloor::~YokeijoFloor() {
  if (!mFoodDialog) return;
  // The callback captures this floor, so it is withdrawn before the dialog can outlive it.
  mFoodDialog->setBuyCallback(nullptr);
  // A scene that is being torn down takes its dialogs with it; a running one loses this floor's.
  Node* parent = mFoodDialog->getParent();
  if (parent && parent->isRunning()) mFoodDialog->removeFromParentAndCleanup(true);
  // Gives back the reference that onClickFood retained.
  mFoodDialog->release();
}

bool YokeijoFloor::initWithRecord(SaveDataYokeijo* record, int floorNumber) {
  if (!record || !Layer::init()) return false;
  // The record is used in every frame through this plain pointer, so it has to outlive the floor.
  mRecord = record;
  mFloorNumber = floorNumber;
  Sprite* bg = YokeijoUi::addSprite(this, kBackground, Vec2::ZERO, 0, Vec2::ANCHOR_BOTTOM_LEFT);
  setContentSize(bg->getContentSize());
  addNumber();
  addFoodButton();

  const time64 now = Clock::now();
  for (int i = 0; i < static_cast<int>(mRecord->getNiwatori().size()); ++i) {
    Armature* armature = createNiwatori(i);
    if (!armature) return false;
    addChild(armature, kChickenZOrder + getNiwatoriZoder());
    const float chance = NiwatoriAge::startAsleepChance(mRecord->getNiwatori()[i]->getAge());
    // createNiwatori has just appended entry i, so it can be overridden here. On a floor without
    // food this does no harm: the sleep request checks for food first and turns into a hungry
    // request.
    if (chance > 0 && Random::uniform() < chance) mChickens[i].step = NiwaSeqStep_SleepRequest;
  }
  if (mRecord->getFuture().empty()) {
    createLayEggTable();
    SaveData::getInstance()->SaveDataDoIfFlag();
  } else {
    // Layings missed since the last visit become records without sprites, because the loop below
    // draws the record's eggs; drawing here as well would show them twice.
    catchUp(now, false);
  }
  for (const auto& egg : mRecord->getNiwatoriEgg()) createEgg(egg.get());
  return true;
}

void YokeijoFloor::addNumber() {
  const Size size = getContentSize();
  Sprite* letter = Sprite::create(kFloorLetter);
  const Size letterSize = letter->getContentSize();
  const Vec2 at(size.width - 2 * letterSize.width, size.height - 2 * letterSize.height);
  letter->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  letter->setPosition(at);
  addChild(letter, 1);
  // Only the last two digits count, and a zero in the tens is skipped: 12 gives 1 and 2, while 7
  // gives 0 and 7 and starts at the second.
  const int digits[2] = {mFloorNumber / 10 % 10, mFloorNumber % 10};
  for (int pos = digits[0] == 0 ? 1 : 0; pos < 2; ++pos) {
    Sprite* digit = Sprite::create(YokeijoUi::numbered(kDigit, digits[pos]));
    digit->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Digits stand to the left of the letter, the tens two digit widths away and the units one.
    digit->setPosition(at.x - (2 - pos) * digit->getContentSize().width, at.y);
    addChild(digit, 1);
  }
}

void YokeijoFloor::addFoodButton() {
  // A saved value outside the food range still needs an existing icon file, so -1 shows icon 0.
  const int food = std::clamp(mRecord->getFood(), kLowestFood, static_cast<int>(EYokeijoFood_Max) - 1);
  mFoodButton =
      MenuItemImage::create(YokeijoUi::numbered(kFoodIconOff, food), YokeijoUi::numbered(kFoodIconOn, food),
                            [this](Ref*) { onClickFood(); });
  mFoodButton->setName(kFoodButton);
  const Size button = mFoodButton->getContentSize();
  mFoodButton->setPosition(button.width * 0.5f, getContentSize().height - button.height * 0.5f);
  YokeijoUi::addMenu(this, mFoodButton, 3);

  // Tests the raw value, not the clamped one, which would always pass and give the gauge a running
  // time for a food that is not there.
  const bool known = mRecord->getFood() >= kLowestFood && mRecord->getFood() < EYokeijoFood_Max;
  const time64 measure =
      known ? ParameterNiwatoriData::getFoodEnabledTime(static_cast<EYokeijoFood>(mRecord->getFood())) : 0;
  mGauge = FoodGauge::create(mRecord->getFoodTime(), measure);
  mGauge->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
  mGauge->setPosition(mFoodButton->getPositionX() + button.width * 0.5f,
                      mFoodButton->getPositionY() + kGaugeY);
  // The gauge only raises a flag on each chicken; runStep acts on it when the chicken is free to
  // react.
  mGauge->setFinishCallback([this] { onFoodOut(); });
  addChild(mGauge, 2);
}

void YokeijoFloor::setFoodIcon(int food) {
  const int shown = std::clamp(food, kLowestFood, static_cast<int>(EYokeijoFood_Max) - 1);
  // Replaces the pictures inside the existing button, so its callback, its place and the gauge
  // beside it stay as they are.
  mFoodButton->setNormalImage(Sprite::create(YokeijoUi::numbered(kFoodIconOff, shown)));
  mFoodButton->setSelectedImage(Sprite::create(YokeijoUi::numbered(kFoodIconOn, shown)));
}

void YokeijoFloor::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

bool YokeijoFloor::hasFood() const {
  // Hunger is worked out from the record and the clock, not from the gauge, so chickens can turn
  // hungry without waiting for the gauge's callback.
  return !YokeijoLaySchedule::isHungry(*mRecord, Clock::now());
}

float YokeijoFloor::floorWidth() const {
  return getContentSize().width;
}

float YokeijoFloor::freeWidth(const TagYokeijoFloorNiwatori& chicken) const {
  // The distance a chicken's centre can travel, since it stays half a body away from either wall.
  // Walking and jumping scale with it.
  return floorWidth() - chicken.armature->getContentSize().width;
}

bool YokeijoFloor::facingRight(const TagYokeijoFloorNiwatori& chicken) const {
  return chicken.armature->getRotationSkewY() == kFacingRight;
}

void YokeijoFloor::createLayEggTable() {
  // Does not save; the callers follow it with SaveDataDoIfFlag.
  YokeijoLaySchedule::rebuild(*mRecord, Clock::now());
}

void YokeijoFloor::catchUp(time64 now, bool draw) {
  for (SaveDataNiwatoriEgg* egg : YokeijoLaySchedule::catchUp(*mRecord, now)) {
    if (draw) createEgg(egg);
  }
}

// --- chickens ---------------------------------------------------------------------------------------

Armature* YokeijoFloor::createNiwatori(int index) {
  // The index is the one in the record's list. The new entry goes to the end of mChickens, so
  // chickens must be created in record order, and the caller still has to add the returned
  // armature to the floor.
  SaveDataNiwatori* record = mRecord->getNiwatori()[index].get();
  Armature* armature = Armature::create(YokeijoUi::numbered(kChickenArmature, record->getType()));
  if (!armature) return nullptr;
  armature->setTag(0);
  armature->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
  const float width = armature->getContentSize().width;
  // At least 1, so the remainder below never divides by zero, even for a chicken as wide as the
  // floor. With a floor of 640 and a chicken of 100 the span is 540 and x falls between 50 and
  // 589.
  const auto span = static_cast<std::uint32_t>(std::max(1.0f, floorWidth() - width));
  armature->setPosition(static_cast<float>(Random::arc4random() % span) + width * 0.5f, kChickenY);
  if (Random::arc4random() % 2 == 0) armature->setRotationSkewY(kFacingRight);
  armature->getAnimation()->setMovementEventCallFunc(
      [this](Armature* a, MovementEventType type, const std::string& movement) {
        onMovementEvent(a, static_cast<int>(type), movement);
      });

  TagYokeijoFloorNiwatori chicken;
  chicken.armature = armature;
  chicken.record = record;
  if (!hasFood()) {
    // The movement starts at once, while the request step lets the first runStep complete the
    // change to hungry.
    armature->getAnimation()->play(kHungry);
    chicken.step = NiwaSeqStep_HungryRequest;
    setSpeed(chicken, false);
  } else if (Random::arc4random() % 2 == 1) {
    armature->getAnimation()->play(kDash);
    chicken.step = NiwaSeqStep_Dash;
    setSpeed(chicken, true);
  } else {
    armature->getAnimation()->play(kWalk);
    chicken.step = NiwaSeqStep_Walk;
    setSpeed(chicken, false);
  }
  mChickens.push_back(chicken);
  return armature;
}

void YokeijoFloor::setSpeed(TagYokeijoFloorNiwatori& chicken, bool dash) {
  // The flag outlasts turns, waits and jumps, and resume reads it to return to the right gait. The
  // speed also sets the jump length, so a dashing chicken's jump differs from a walking one's.
  chicken.dashing = dash;
  chicken.speed = dash ? kDashSpeed : kWalkSpeed;
}

int YokeijoFloor::getNiwatoriIndex(Armature* armature) const {
  for (size_t i = 0; i < mChickens.size(); ++i) {
    if (mChickens[i].armature == armature) return static_cast<int>(i);
  }
  // An unknown armature also gives 0, so callers must pass one that is in the list. The timed
  // callbacks can rely on this because delNiwatori stops a chicken's actions before erasing its
  // entry.
  return 0;
}

void YokeijoFloor::addNiwatori(ENiwatoriType breed) {
  SaveDataNiwatori* record = mRecord->addNiwatori();
  // Without a record nothing is charged and the floor stays as it was.
  if (!record) return;
  NiwatoriAge::hatch(*record, breed, Clock::now());
  SaveData* save = SaveData::getInstance();
  const int price = ParameterNiwatoriData::getPrice(breed);
  // Money type 0 is paid in coins, every other type in money.
  if (ParameterNiwatoriData::getMoneyType(breed) == 0) {
    save->delCoin(price);
  } else {
    save->delMoney(price);
  }
  if (Armature* armature = createNiwatori(static_cast<int>(mRecord->getNiwatori().size()) - 1)) {
    addChild(armature, kChickenZOrder + getNiwatoriZoder());
  } else {
    mRecord->delNiwatori(record);
  }
  createLayEggTable();
  save->SaveDataDoIfFlag();
}

void YokeijoFloor::delNiwatori(int index) {
  if (index < 0 || index >= static_cast<int>(mChickens.size())) return;
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  // An egg whose laying movement is still running is already in the record. It gets its sprite
  // now, since the movement that would have drawn it is about to be stopped.
  drawPendingEgg(chicken);
  Armature* armature = chicken.armature;
  // No movement event follows a stopped movement, so the sold chicken leaves now.
  armature->stopAllActions();
  armature->getAnimation()->stop();
  armature->removeFromParentAndCleanup(true);
  // Must come before the erase: chicken refers into mChickens, and its record pointer is gone
  // afterwards.
  mRecord->delNiwatori(chicken.record);
  mChickens.erase(mChickens.begin() + index);
  // Chickens behind the sold one have moved down an index, so a schedule made for the old indexes
  // would pick the wrong layers.
  createLayEggTable();
  SaveData::getInstance()->SaveDataDoIfFlag();
}

void YokeijoFloor::drawPendingEgg(TagYokeijoFloorNiwatori& chicken) {
  if (!chicken.pendingEgg) return;
  createEgg(chicken.pendingEgg);
  chicken.pendingEgg = nullptr;
  // The landing must not start a laying movement for an egg that is already drawn.
  chicken.layPending = false;
}

void YokeijoFloor::getNiwatori(const Rect& rect) {
  for (size_t i = 0; i < mChickens.size(); ++i) {
    const NiwaSeqStep step = mChickens[i].step;
    // Only these steps can be startled. A chicken that is turning, jumping, waiting or laying
    // ignores the touch, so its movement chain is not broken.
    const bool startles = step == NiwaSeqStep_Walk || step == NiwaSeqStep_Dash || step == NiwaSeqStep_Sleep ||
                          step == NiwaSeqStep_Hungry;
    if (startles && mChickens[i].armature->getBoundingBox().intersectsRect(rect)) {
      setNextSeq(0, static_cast<int>(i), NiwaSeqStep_JumpRequest);
    }
  }
}

int YokeijoFloor::getNotSleet() const {
  return static_cast<int>(std::count_if(mChickens.begin(), mChickens.end(), [](const auto& c) {
    // Chickens with a pending sleep or hungry request still count as awake until runStep has
    // carried it out.
    return c.step != NiwaSeqStep_Sleep && c.step != NiwaSeqStep_Hungry;
  }));
}

void YokeijoFloor::setNextSeq(float dt, int index, NiwaSeqStep step) {
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  // Accepts just the steps that rolls and touches may ask for; any other is ignored and the
  // chicken keeps its current step.
  switch (step) {
    case NiwaSeqStep_Walk:
    case NiwaSeqStep_Dash:
      setSpeed(chicken, step == NiwaSeqStep_Dash);
      chicken.step = step;
      break;
    case NiwaSeqStep_JumpRequest:
      // A jump that would land beyond a wall is refused, and the chicken carries on with what it
      // was doing.
      if (!checkJump(index, dt)) break;
      // A startled sleeper forgets its sleep, so it does not wake in the middle of the jump.
      chicken.armature->stopAllActions();
      chicken.step = step;
      break;
    case NiwaSeqStep_WaitRequest:
    case NiwaSeqStep_SleepRequest:
      chicken.step = step;
      break;
    default:
      break;
  }
}

void YokeijoFloor::updateMove(float dt, int index) {
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  Armature* armature = chicken.armature;
  // Speed is a share of the free width per second: a free width of 540 at speed 0.1 over a frame
  // of 0.05 s moves 2.7.
  const float d = freeWidth(chicken) * dt * chicken.speed;
  const float half = armature->getContentSize().width * 0.5f;
  if (facingRight(chicken)) {
    armature->setPositionX(armature->getPositionX() + d);
    // Only the wall ahead is tested. A chicken that overshot it and has turned round can therefore
    // walk away without being sent to the edge step again.
    if (armature->getPositionX() > floorWidth() - half) chicken.step = NiwaSeqStep_Edge;
  } else {
    armature->setPositionX(armature->getPositionX() - d);
    if (armature->getPositionX() < half) chicken.step = NiwaSeqStep_Edge;
  }
}

bool YokeijoFloor::checkJump(int index, float) {
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  // The length of one long leg of the jump. startJump computes it the same way, and the two must
  // agree or the landing check means nothing.
  const float b = freeWidth(chicken) * kJumpStep * chicken.speed * kJumpStretch;
  const float x = chicken.armature->getPositionX();
  const float half = chicken.armature->getContentSize().width * 0.5f;
  const bool right = facingRight(chicken);
  // The three legs of startJump cover 1 + 0.3 + 1 = 2.3 lengths. With b at 50, a chicken at 300
  // facing right lands at 415.
  const float landing = right ? x + kJumpReach * b : x - kJumpReach * b;
  const bool allowed = right ? landing < floorWidth() - half : landing > half;
  // Kept for updateChicken, which puts an egg that falls due in mid-air at the landing spot.
  if (allowed) chicken.landingX = landing;
  return allowed;
}

void YokeijoFloor::startRandomDelayAction(Armature* armature, const TagTimeRate& rate) {
  // Dividing by 2 to the 32nd gives a value from 0 up to but not including 1.
  const double u = static_cast<double>(Random::arc4random()) / 4294967296.0;
  // Cut to whole seconds, so the upper limit is not reached: {1, 3} gives 1 or 2. A range of {0,
  // 0} gives no delay and the chicken resumes almost at once.
  const float seconds = static_cast<float>(static_cast<int>(rate.min + (rate.max - rate.min) * u));
  armature->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create([this, armature] {
                                         // Looked up again when the delay ends, because a sale in
                                         // the meantime may have shifted the indexes or moved the
                                         // entries.
                                         resume(mChickens[getNiwatoriIndex(armature)]);
                                       })));
}

TagTimeRate YokeijoFloor::getSleepTime(ENiwatoriAge age) {
  switch (age) {
    case ENiwatoriAge_40:
      return {30, 300};
    case ENiwatoriAge_60:
      // From five minutes up to just under a day, so the oldest chickens can sleep through a whole
      // visit.
      return {300, 86400};
    default:
      return {0, 0};
  }
}

TagTimeRate YokeijoFloor::getWaitTime(ENiwatoriAge age) {
  switch (age) {
    case ENiwatoriAge_20:
      return {1, 3};
    case ENiwatoriAge_40:
    case ENiwatoriAge_60:
      return {2, 5};
    default:
      return {0, 0};
  }
}

float YokeijoFloor::getAnimRate(NiwaSeqStep step, ENiwatoriAge age) {
  switch (step) {
    case NiwaSeqStep_Walk:
      return ParameterNiwatoriData::getWalkRate(age);
    case NiwaSeqStep_Dash:
      return ParameterNiwatoriData::getDashRate(age);
    case NiwaSeqStep_JumpRequest:
      return ParameterNiwatoriData::getJumpRate(age);
    case NiwaSeqStep_WaitRequest:
      return ParameterNiwatoriData::getWaitRate(age);
    case NiwaSeqStep_SleepRequest:
      return ParameterNiwatoriData::getSleepRate(age);
    default:
      // A step without a rate of its own adds nothing to a roll.
      return 0;
  }
}

void YokeijoFloor::rollNext(float dt, int index, const NiwaSeqStep* candidates) {
  const ENiwatoriAge age = static_cast<ENiwatoriAge>(mChickens[index].record->getAge());
  std::vector<float> rates;
  for (int i = 0; i < kCandidates; ++i) rates.push_back(getAnimRate(candidates[i], age));
  // Rolled once per frame without scaling by dt, so the rates are chances per frame. A negative
  // result means that no candidate was hit and the chicken carries on.
  const int hit = getHitRateIndex(rates);
  if (hit >= 0) setNextSeq(dt, index, candidates[hit]);
}

void YokeijoFloor::playResumeMovement(TagYokeijoFloorNiwatori& chicken) {
  chicken.armature->getAnimation()->play(chicken.dashing ? kDash : kWalk);
}

void YokeijoFloor::resume(TagYokeijoFloorNiwatori& chicken) {
  // Common exit from waiting, sleeping, turning, landing and laying. It does not look at the food;
  // the walk or dash step does so in its next frame.
  chicken.step = chicken.dashing ? NiwaSeqStep_Dash : NiwaSeqStep_Walk;
  playResumeMovement(chicken);
}

void YokeijoFloor::startJump(int index) {
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  float f = freeWidth(chicken) * kJumpStep * chicken.speed * kJumpStretch;
  if (!facingRight(chicken)) f = -f;
  Armature* armature = chicken.armature;
  // The heights add up to 70 + 10 - 80 = 0, which brings the chicken back to the ground after 0.7
  // + 0.5 + 0.7 = 1.9 s.
  armature->runAction(Sequence::create(
      EaseIn::create(MoveBy::create(0.7f, Vec2(f, 70)), 0.8f),
      EaseInOut::create(MoveBy::create(0.5f, Vec2(0.3f * f, 10)), 0.8f),
      EaseOut::create(MoveBy::create(0.7f, Vec2(f, -80)), 0.8f), CallFunc::create([this, armature] {
        TagYokeijoFloorNiwatori& landed = mChickens[getNiwatoriIndex(armature)];
        // Landing is a step of its own because the movement played here is also the take-off
        // movement; onMovementEvent tells them apart by the step.
        landed.step = NiwaSeqStep_JumpLand;
        armature->getAnimation()->play(kJumpEnds);
      })));
  chicken.step = NiwaSeqStep_JumpAir;
}

void YokeijoFloor::runStep(float dt, int index) {
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  Armature* armature = chicken.armature;
  ArmatureAnimation* animation = armature->getAnimation();
  const ENiwatoriAge age = static_cast<ENiwatoriAge>(chicken.record->getAge());
  switch (chicken.step) {
    case NiwaSeqStep_Walk:
    case NiwaSeqStep_Dash: {
      // Remembered because updateMove may switch to the edge step, in which case no roll may
      // overwrite the turn.
      const NiwaSeqStep was = chicken.step;
      updateMove(dt, index);
      // The flag is read only in walk and dash, so a chicken caught in a turn, jump or wait
      // finishes that before it goes hungry.
      if (chicken.foodOut) {
        chicken.foodOut = false;
        chicken.step = NiwaSeqStep_HungryRequest;
      } else if (!hasFood()) {
        chicken.step = NiwaSeqStep_HungryRequest;
      } else if (chicken.step == was) {
        rollNext(dt, index, was == NiwaSeqStep_Walk ? kFromWalk : kFromDash);
      }
      break;
    }
    case NiwaSeqStep_Edge:
      // Leaving the edge step at once keeps later frames from queueing the turn again during the
      // delay.
      chicken.step = NiwaSeqStep_TurnFirst;
      armature->runAction(Sequence::create(DelayTime::create(kTurnDelay),
                                           CallFunc::create([animation] { animation->play(kTurn); })));
      break;
    case NiwaSeqStep_JumpRequest:
      chicken.step = NiwaSeqStep_JumpTakeOff;
      animation->play(kJumpEnds);
      break;
    case NiwaSeqStep_JumpStart:
      // Reached once the take-off movement has completed; startJump changes the step to air, so
      // the leap is started once.
      startJump(index);
      break;
    case NiwaSeqStep_WaitRequest:
      animation->play(kWait);
      startRandomDelayAction(armature, getWaitTime(age));
      chicken.step = NiwaSeqStep_Wait;
      break;
    case NiwaSeqStep_SleepRequest:
      // Checked before the movement starts, so a chicken without food goes straight to hungry
      // instead of dozing off first.
      if (!hasFood()) {
        chicken.step = NiwaSeqStep_HungryRequest;
        break;
      }
      // Only age 60 uses the old sleeper's movements; the second index picks the one for the
      // facing.
      animation->play(kSleep[age == ENiwatoriAge_60 ? 1 : 0][facingRight(chicken) ? 1 : 0]);
      startRandomDelayAction(armature, getSleepTime(age));
      // Clears the dash flag, so the chicken walks when it wakes.
      setSpeed(chicken, false);
      chicken.step = NiwaSeqStep_Sleep;
      break;
    case NiwaSeqStep_Sleep:
      if (!hasFood()) {
        // Cancels the wake-up timer, which would otherwise pull the hungry chicken back to walking
        // later.
        armature->stopAllActions();
        chicken.step = NiwaSeqStep_HungryRequest;
      }
      break;
    case NiwaSeqStep_EggRequest:
      // Cancels a running wait, sleep or turn delay; if it fired during the laying, it would
      // replace the movement whose end draws the egg.
      armature->stopAllActions();
      animation->play(kEgg);
      chicken.step = NiwaSeqStep_Egg;
      break;
    case NiwaSeqStep_HungryRequest:
      // Clears a flag that arrived earlier, so the chicken is not sent back to hungry by it after
      // being fed.
      chicken.foodOut = false;
      animation->stop();
      animation->play(kHungry);
      setSpeed(chicken, false);
      chicken.step = NiwaSeqStep_Hungry;
      break;
    case NiwaSeqStep_Hungry: {
      if (!hasFood()) break;
      animation->stop();
      animation->play(kWalk);
      const ENiwatoriAge own = static_cast<ENiwatoriAge>(chicken.record->getAge());
      std::vector<float> rates;
      for (NiwaSeqStep candidate : kFromHungry) rates.push_back(getAnimRate(candidate, own));
      const int hit = getHitRateIndex(rates);
      // When the roll hits nothing, the chicken walks.
      const NiwaSeqStep next = hit >= 0 ? kFromHungry[hit] : NiwaSeqStep_Walk;
      // setNextSeq starts no movement, so the dash is played here; waiting and sleeping play
      // theirs when runStep handles the request.
      if (next == NiwaSeqStep_Dash) animation->play(kDash);
      chicken.step = NiwaSeqStep_Walk;
      setSpeed(chicken, false);
      setNextSeq(dt, index, next);
      break;
    }
    default:
      break;
  }
}

void YokeijoFloor::onMovementEvent(Armature* armature, int type, const std::string&) {
  // Starts and loop ends are ignored; only a movement that has run to its end moves the chain on.
  if (type != static_cast<int>(MovementEventType::COMPLETE)) return;
  const auto found = std::find_if(mChickens.begin(), mChickens.end(),
                                  [armature](const auto& c) { return c.armature == armature; });
  if (found == mChickens.end()) return;
  TagYokeijoFloorNiwatori& chicken = *found;
  switch (chicken.step) {
    case NiwaSeqStep_TurnFirst:
      // The turn is played twice with the mirroring in between, once for each facing.
      armature->setRotationSkewY(facingRight(chicken) ? 0 : kFacingRight);
      chicken.step = NiwaSeqStep_TurnSecond;
      armature->getAnimation()->play(kTurn);
      break;
    case NiwaSeqStep_TurnSecond:
    case NiwaSeqStep_JumpLand:
      // An egg that fell due in the air is laid now that the chicken stands on the ground.
      if (chicken.layPending) {
        chicken.layPending = false;
        chicken.step = NiwaSeqStep_EggRequest;
      } else {
        resume(chicken);
      }
      break;
    case NiwaSeqStep_JumpTakeOff:
      chicken.step = NiwaSeqStep_JumpStart;
      armature->getAnimation()->play(kJump);
      break;
    case NiwaSeqStep_Egg:
      AudioManager::getInstance()->playSe(kSeLaid);
      // The egg's record has existed since the laying fell due; its sprite appears only now, at
      // the end of the movement.
      drawPendingEgg(chicken);
      resume(chicken);
      break;
    default:
      break;
  }
}

void YokeijoFloor::onFoodOut() {
  for (auto& chicken : mChickens) chicken.foodOut = true;
}

// --- eggs -------------------------------------------------------------------------------------------

void YokeijoFloor::initEgg() {
  // The records come from the schedule code; here each one only gets its sprite.
  for (SaveDataNiwatoriEgg* egg : YokeijoLaySchedule::addStarterEggs(*mRecord)) createEgg(egg);
}

void YokeijoFloor::createEgg(SaveDataNiwatoriEgg* record) {
  // An egg kind outside the known items is drawn as the first egg, while the record keeps its
  // value.
  const int kind = record->getTamago() < EItem_Tamago_Max ? record->getTamago() : EItem_Tamago_00;
  Sprite* sprite = Sprite::create(YokeijoUi::numbered(kEggImage, kind));
  sprite->setPosition(record->getWidth(), kEggY);
  sprite->setRotation(record->getAngle());
  sprite->setScale(kEggScale);
  addChild(sprite, kEggZOrder + getTamagoZoder());
  TagYokeijoFloorNiwatoriEgg egg;
  egg.sprite = sprite;
  egg.record = record;
  egg.riseHeight = kRiseMin + static_cast<int>(Random::arc4random() % kRiseSpan);
  mEggs.push_back(egg);
}

void YokeijoFloor::getEgg(const Rect& rect) {
  bool touched = false;
  for (auto& egg : mEggs) {
    // An egg already touched, rising or fading is passed over, so sweeping across it again neither
    // restarts it nor sounds again.
    if (egg.state != TagYokeijoFloorNiwatoriEgg::kLying) continue;
    if (!egg.sprite->getBoundingBox().intersectsRect(rect)) continue;
    egg.state = TagYokeijoFloorNiwatoriEgg::kTouched;
    touched = true;
  }
  // One sound per sweep however many eggs it hits, and none until kSoundThrottle frames have
  // passed since the last.
  if (touched && mTouchThrottle >= kSoundThrottle) {
    AudioManager::getInstance()->playSe(kSeTouch);
    mTouchThrottle = 0;
  }
}

void YokeijoFloor::updateEggs(float dt) {
  for (auto& egg : mEggs) {
    if (egg.state == TagYokeijoFloorNiwatoriEgg::kTouched) {
      egg.timer = 0;
      egg.state = TagYokeijoFloorNiwatoriEgg::kRising;
    } else if (egg.state == TagYokeijoFloorNiwatoriEgg::kRising) {
      egg.timer += dt;
      if (egg.timer < kEggRiseTime) {
        const float u = egg.timer / kEggRiseTime;
        // Rises fast and slows towards the top: halfway through the time u * (2 - u) is 0.75, so
        // an egg with a rise of 40 is already 30 up.
        egg.sprite->setPositionY(kEggY + egg.riseHeight * u * (2 - u));
      } else {
        collect(egg);
        // Keeps the egg from being collected again while its sprite fades.
        egg.state = TagYokeijoFloorNiwatoriEgg::kCollected;
      }
    }
  }
}

void YokeijoFloor::collect(TagYokeijoFloorNiwatoriEgg& egg) {
  if (Armature* effect = Armature::create(kPickEffect)) {
    effect->setPosition(egg.sprite->getPosition());
    effect->getAnimation()->setMovementEventCallFunc(
        [](Armature* a, MovementEventType type, const std::string&) {
          // Any event after the start removes the effect, so it plays once and cleans up after
          // itself.
          if (type != MovementEventType::START) a->removeFromParentAndCleanup(true);
        });
    effect->getAnimation()->play(kPickMovement);
    addChild(effect, kEffectZOrder);
  }
  const bool coins = YokeijoHarvest::collect(*mRecord, egg.record);
  // The harvest has dealt with the record, so the entry lets go of it; only the sprite is needed
  // for the fade.
  egg.record = nullptr;
  if (mPickThrottle >= kSoundThrottle) {
    AudioManager::getInstance()->playSe(coins ? kSeCoins : kSeStock);
    mPickThrottle = 0;
  }
  Sprite* sprite = egg.sprite;
  // The entry is erased when the fade ends and not here, because updateEggs is still looping over
  // mEggs.
  sprite->runAction(Sequence::create(FadeTo::create(kEggFade, 0),
                                     CallFunc::create([this, sprite] { removeEggSprite(sprite); })));
}

void YokeijoFloor::removeEggSprite(Sprite* sprite) {
  // Found by sprite, since positions in mEggs shift as other eggs are removed.
  mEggs.erase(
      std::remove_if(mEggs.begin(), mEggs.end(), [sprite](const auto& e) { return e.sprite == sprite; }),
      mEggs.end());
  sprite->removeFromParentAndCleanup(true);
}

// --- frame ------------------------------------------------------------------------------------------

void YokeijoFloor::update(float dt) {
  // Both counters count frames and stop at kSoundThrottle, where the next sound is allowed.
  if (mTouchThrottle < kSoundThrottle) ++mTouchThrottle;
  if (mPickThrottle < kSoundThrottle) ++mPickThrottle;
  updateEggs(dt);

  const time64 now = Clock::now();
  // After a longer gap, such as a pause, the missed layings appear at once as eggs instead of each
  // being acted out by a chicken.
  if (now - mLastSecond > kPauseGap) catchUp(now, true);
  mLastSecond = now;
  int layer = -1, layKind = 0;
  // Takes at most one laying per frame; further due ones follow in later frames. Without one,
  // layer stays -1 and matches no chicken.
  if (auto due = YokeijoLaySchedule::takeDue(*mRecord, now)) {
    layer = due->niwatori;
    layKind = due->tamago;
  }
  for (int i = 0; i < static_cast<int>(mChickens.size()); ++i) updateChicken(dt, i, now, layer, layKind);
}

void YokeijoFloor::updateChicken(float dt, int index, time64 now, int layer, int layKind) {
  TagYokeijoFloorNiwatori& chicken = mChickens[index];
  // Comes first so that the rates and movements chosen in runStep below use the current age.
  NiwatoriAge::advance(*chicken.record, now);
  if (index == layer) {
    // A laying still in progress gives up its egg first; otherwise the new one would overwrite the
    // pointer and the old egg would have no sprite.
    drawPendingEgg(chicken);
    const bool jumping = isJumping(chicken.step);
    const float x =
        jumping ? std::clamp(chicken.landingX, 0.0f, floorWidth()) : chicken.armature->getPositionX();
    // The egg enters the record right away, so it is not lost if the floor closes before the
    // movement ends. A null result leaves the chicken's step alone.
    chicken.pendingEgg = YokeijoLaySchedule::layEgg(*mRecord, layKind, x);
    if (chicken.pendingEgg) {
      if (jumping) {
        // The jump is not interrupted; the landing picks this up.
        chicken.layPending = true;
      } else {
        chicken.step = NiwaSeqStep_EggRequest;
      }
    }
    SaveData::getInstance()->SaveDataDoIfFlag();
  }
  runStep(dt, index);
}

// --- touches and the food ---------------------------------------------------------------------------

int YokeijoFloor::getNiwatoriZoder() {
  // Wraps to 0 after 1000, so the order stays within 1000 above the base while newer chickens
  // normally stand in front of older ones.
  mChickenCounter = mChickenCounter + 1 > kMaxCounter ? 0 : mChickenCounter + 1;
  return mChickenCounter;
}

int YokeijoFloor::getTamagoZoder() {
  mEggCounter = mEggCounter + 1 > kMaxCounter ? 0 : mEggCounter + 1;
  return mEggCounter;
}

int YokeijoFloor::getHitRateIndex(const std::vector<float>& rates) {
  return YokeijoLaySchedule::hitRateIndex(rates.data(), static_cast<int>(rates.size()));
}

int YokeijoFloor::getLayEgg(ENiwatoriType breed) const {
  return YokeijoLaySchedule::drawEggKind(breed, mRecord->getFood());
}

void YokeijoFloor::setIsShowTouchLayer(bool show) {
  // Created on first use and afterwards only shown or hidden.
  if (!mTouchLayer) {
    const Size size = getContentSize();
    mTouchLayer = LayerColor::create(Color4B(255, 255, 255, kTouchAlpha), size.width, size.height);
    addChild(mTouchLayer, kTouchZOrder);
  }
  mTouchLayer->setVisible(show);
}

void YokeijoFloor::setEsaVisible(bool visible) {
  mGauge->setVisible(visible);
  mFoodButton->setVisible(visible);
}

void YokeijoFloor::setFoodTutorial() {
  if (mFoodTutorial) return;
  mFoodTutorial = Sprite::create(kFoodTutorialImage);
  const Vec2 button = mFoodButton->getPosition();
  mFoodTutorial->setPosition(button.x + 5, button.y - mFoodTutorial->getContentSize().height);
  mFoodTutorial->runAction(YokeijoUi::bobbing(Vec2(0, kBob)));
  addChild(mFoodTutorial, kEffectZOrder);
}

void YokeijoFloor::onClickFood() {
  // The button does nothing until the EQuest_Tuto quest is set in the save.
  if (!SaveData::getInstance()->getQuest()->getQuest(EQuest_Tuto)) return;
  if (mFoodDialog) {
    // Floor numbers start at 1 and the dialog is given an index from 0, so floor 1 passes 0. The
    // existing dialog is filled again instead of being built anew.
    mFoodDialog->initLayout(mFloorNumber - 1, mGauge);
  } else {
    if (mFoodTutorial) mFoodTutorial->setVisible(false);
    mFoodDialog = FoodDetailDialog::create(mFloorNumber - 1, mGauge);
    if (!mFoodDialog) return;
    // Holds the dialog for later clicks even when it is off the scene; the destructor releases it.
    mFoodDialog->retain();
    mFoodDialog->setBuyCallback([this](EYokeijoFood food) { onFoodPutDown(food); });
    mFoodDialog->setShopOpener(&shopFoodTab);
  }
  mFoodDialog->show();
}

void YokeijoFloor::onFoodPutDown(EYokeijoFood food) {
  ParticleSystem* particles = ParticleSystem::create(kFoodParticles);
  particles->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  particles->runAction(Sequence::create(DelayTime::create(kParticleLife), RemoveSelf::create()));
  addChild(particles, kEffectZOrder);
  setFoodIcon(food);
  for (auto& chicken : mChickens) {
    // The hungry chickens start moving at once, but their step stays hungry until runStep finds
    // food and rolls what comes next.
    if (chicken.step == NiwaSeqStep_Hungry) playResumeMovement(chicken);
  }
  // Delayed a moment, so the work runs after this callback has returned. It takes the same steps
  // in the same order as YokeijoChange::commit: rebuild, save, then plan the notifications.
  scheduleOnce(
      [this](float) {
        createLayEggTable();
        SaveData::getInstance()->SaveDataDoIfFlag();
        PlatformIF::LocalNotificationIF::sendBoilNotification(false, true);
      },
      kScheduleDelay, "lay_table");
}
