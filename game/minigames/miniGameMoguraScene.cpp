/*
 * Runs a timed tapping game as two nested state machines. The game state goes from the opening
 * wipe and start timeline to building the holes, playing and time up. While playing, each hole
 * runs its own cycle: playFrame() puts delayed rises and sinks on the target as actions, and the
 * end of each animation movement reaches onMovement(), which moves the hole's status on. Taps
 * enter through hitTest() and divert a hole into shaking. The status array is what ties frames,
 * delayed actions, animation events and touches together, so a change to one step has to fit the
 * others.
 */
#include "game/minigames/miniGameMoguraScene.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/editor/Armature.h"
#include "engine/editor/TimelineAction.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"
#include "engine/node/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/minigames/MiniGameFarmReturn.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CloseMenu.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/WipeEgg.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kArmatureImage = "Scene/miniGameMogura/mogura_target/mogura_target0.png";
constexpr const char* kArmaturePlist = "Scene/miniGameMogura/mogura_target/mogura_target0.plist";
constexpr const char* kArmatureConfig = "Scene/miniGameMogura/mogura_target/mogura_target.ExportJson";
constexpr const char* kStartTimeline = "start";
constexpr const char* kFinishTimeline = "finish";
constexpr const char* kStartImage = "mogura_start_00";
constexpr const char* kFinishImage = "mogura_finish_00";
constexpr const char* kHoleImage = "mogura_hole_near_%02d";
constexpr const char* kTimeOn = "mogura_time_on_00";
constexpr const char* kTimeOff = "mogura_time_off_00";
constexpr const char* kOnesDigit = "mogura_time_num_%d_%d";
constexpr const char* kTensDigit = "mogura_time_num_%d";
constexpr const char* kRestMovement = "egg_00";
constexpr BgmType kMusic = static_cast<BgmType>(2);
constexpr SeType kSeHit = static_cast<SeType>(29);
constexpr SeType kSeMiss = static_cast<SeType>(30);
constexpr int kLayoutZ = 999;
constexpr int kMenuZ = 1000;
constexpr int kHoleZ = 100;
constexpr int kTargetZ = 99;
constexpr float kTimeEpsilon = 1e-4f;
// The touchable area of a target, around its foot in the hole.
const Rect kHitArea(-100, 0, 224, 418);

// One kind's movement name: miss kinds number 0-4, hit kinds 0-2.
std::string movement(const char* miss, const char* hit, int kind) {
  // The miss and hit pictures are numbered separately: with the rise formats, kind 3 gives
  // "target_miss_in_03" and kind 6 gives "target_hit_in_01", as 6 - 5 = 1.
  if (kind < 0 || kind >= EMiniGameMoguraType_Max) return "";
  const bool isHit = miniGameMoguraScene::getPlayStatus(kind);
  return swutil::Util::getInstance()->sprintfString(isHit ? hit : miss,
                                                    isHit ? kind - EMiniGameMoguraType_Hit00 : kind);
}

// A missing layout or name gives null, which setShown() accepts, so a picture absent from the
// layout is skipped.
Node* child(Node* layout, const std::string& name) {
  return layout ? layout->getChildByName(name) : nullptr;
}

void setShown(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}
}  // namespace

Scene* miniGameMoguraScene::createScene() {
  return SceneChange::sceneWith(create());
}

miniGameMoguraScene* miniGameMoguraScene::create() {
  return createInit(new miniGameMoguraScene());
}

bool miniGameMoguraScene::init() {
  if (!BaseLayer::init(true)) return false;
  // The armature's data is registered here because buildHoles() later creates the targets from it
  // by name.
  IFArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureImage, kArmaturePlist, kArmatureConfig);
  AudioManager::getInstance()->playBgm(kMusic);
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) return false;
  addChild(mLayout, kLayoutZ);

  auto startEnded = CallFunc::create([this] {
    if (mStart.get()) mStart.get()->stop();
    mGameState = EGameState_BuildHoles;
  });
  // The timeline is started only to obtain and hold it with its end callback, then stopped at
  // once. startOpening() plays it when the wipe has finished, and its end lets update() build the
  // holes.
  mStart.hold(IFActionManagerEx::getInstance()->playActionByName(kLayoutFile, kStartTimeline, startEnded));
  if (mStart.get()) mStart.get()->stop();
  setShown(child(mLayout, kStartImage), false);
  setShown(child(mLayout, kFinishImage), false);
  setGauge(0);
  std::fill(std::begin(mHoleStatus), std::end(mHoleStatus), EHoleStatus_Empty);
  // A miss can make a hole duck before its first rise, and playSink() then needs a valid kind to
  // name the movement.
  std::fill(std::begin(mKind), std::end(mKind), EMiniGameMoguraType_Hit00);

  addChild(CloseMenu::create([this](Ref* sender) { onClickClose(sender); }), kMenuZ);

  startOpening();
  return true;
}

void miniGameMoguraScene::startOpening() {
  WipeEgg* wipe = WipeEgg::create(EKindWipe_Open, SceneChange::kWipeDuration);
  if (!wipe) return;
  wipe->setCallback([this, wipe] {
    wipe->removeFromParent();
    // Frames are first requested here, so the round cannot advance while the wipe covers the
    // screen.
    scheduleUpdate();
    setShown(child(mLayout, kStartImage), true);
    if (mStart.get()) mStart.get()->play();
  });
  addChild(wipe, SceneChange::kWipeZOrder);
}

void miniGameMoguraScene::onClickClose(Ref*) {
  MiniGameFarmReturn::leave();
}

bool miniGameMoguraScene::getPlayStatus(int kind) {
  return kind >= EMiniGameMoguraType_Hit00 && kind < EMiniGameMoguraType_Max;
}

std::string miniGameMoguraScene::getPlayStringIn(int kind) {
  return movement("target_miss_in_%02d", "target_hit_in_%02d", kind);
}

std::string miniGameMoguraScene::getPlayStringOut(int kind) {
  return movement("target_miss_out_%02d", "target_hit_out_%02d", kind);
}

std::string miniGameMoguraScene::getPlayStringShake(int kind) {
  return movement("target_miss_shake_%02d", "target_hit_shake_%02d", kind);
}

int miniGameMoguraScene::getHoleStatus(int hole) const {
  // The fallback 0 equals EHoleStatus_Empty, so the result alone does not tell a bad index from an
  // empty hole.
  return isHole(hole) ? mHoleStatus[hole] : 0;
}

int miniGameMoguraScene::getKind(int hole) const {
  // Here the fallback 0 is also the first miss kind.
  return isHole(hole) ? mKind[hole] : 0;
}

Armature* miniGameMoguraScene::getTarget(int hole) const {
  return isHole(hole) ? mTargets[hole] : nullptr;
}

void miniGameMoguraScene::update(float dt) {
  if (mGameState == EGameState_BuildHoles) {
    buildHoles();
    mGameState = EGameState_Playing;
  } else if (mGameState == EGameState_Playing) {
    playFrame(dt);
  }
}

void miniGameMoguraScene::buildHoles() {
  mElapsed = 0;
  swutil::Util* util = swutil::Util::getInstance();
  for (int i = 0; i < kHoles; ++i) {
    Node* hole = child(mLayout, util->sprintfString(kHoleImage, i));
    // Holes and targets interleave in depth: hole 0 is at 100, its target at 99, hole 1 at 98 and
    // its target at 97. Each target is thus drawn behind its own hole's picture and in front of
    // the next hole's.
    if (hole) hole->setLocalZOrder(kHoleZ - 2 * i);
    Armature* target = Armature::create(kTargetArmature);
    // The hole's entry stays null, and playFrame() and the ducking loop pass over it.
    if (!target) continue;
    mTargets[i] = target;
    target->setTag(i);
    if (hole) target->setPosition(hole->getPosition());
    mLayout->addChild(target, kTargetZ - 2 * i);
    target->getAnimation()->play(kRestMovement);
    target->getAnimation()->stop();
    mHoleStatus[i] = EHoleStatus_Empty;

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, i](Touch* touch, Event*) {
      // The result of hitTest() is dropped: the listener claims the touch whether or not it hit.
      hitTest(i, touch);
      return true;
    };
    target->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
    target->getAnimation()->setMovementEventCallFunc(
        [this, i](Armature*, MovementEventType type, const std::string&) { onMovement(i, type); });
  }
}

void miniGameMoguraScene::playFrame(float dt) {
  mElapsed = std::min(mElapsed + dt, kPlaySeconds);
  // Summed frame times may stop just short of the end; 29.99995 is raised to 30 so that the round
  // ends in this frame.
  if (mElapsed > kPlaySeconds - kTimeEpsilon) mElapsed = kPlaySeconds;
  setGauge(mElapsed);
  if (mElapsed >= kPlaySeconds) {
    // Leaving the playing state stops new scheduling only. Rises and sinks already waiting on the
    // targets still run.
    mGameState = EGameState_TimeUp;
    setShown(child(mLayout, kFinishImage), true);
    auto finishEnded = CallFunc::create([this] {
      if (mFinish.get()) mFinish.get()->stop();
    });
    mFinish.hold(
        IFActionManagerEx::getInstance()->playActionByName(kLayoutFile, kFinishTimeline, finishEnded));
    return;
  }
  for (int i = 0; i < kHoles; ++i) {
    if (!mTargets[i]) continue;
    // The status changes in the same frame as the scheduling, so the next frame does not schedule
    // the same rise or sink again. A risen target becomes Up, and so can be hit, only from here.
    if (mHoleStatus[i] == EHoleStatus_Empty) {
      scheduleRise(i);
      mHoleStatus[i] = EHoleStatus_Rising;
    } else if (mHoleStatus[i] == EHoleStatus_Risen) {
      scheduleSink(i);
      mHoleStatus[i] = EHoleStatus_Up;
    }
  }
}

void miniGameMoguraScene::scheduleRise(int hole) {
  // The remainder 0 to 25 gives a wait of 0.5 to 3.0 seconds in steps of 0.1.
  const float delay = 0.5f + static_cast<float>(Random::arc4random() % 26) * 0.1f;
  mTargets[hole]->runAction(
      Sequence::create(DelayTime::create(delay), CallFunc::create([this, hole] { rise(hole); })));
}

void miniGameMoguraScene::scheduleSink(int hole) {
  // Hit targets stay for 0.3 to 3.0 seconds (remainder 0 to 27), miss targets for exactly one.
  const float delay =
      getPlayStatus(mKind[hole]) ? 0.3f + static_cast<float>(Random::arc4random() % 28) * 0.1f : 1.0f;
  mTargets[hole]->runAction(
      Sequence::create(DelayTime::create(delay), CallFunc::create([this, hole] { sink(hole); })));
}

void miniGameMoguraScene::rise(int hole) {
  if (mHoleStatus[hole] != EHoleStatus_Rising) return;
  // Remainders 80 to 99 pick a miss, so about one rise in five, or 4% for each of the five miss
  // kinds. The kind is settled before the movement is played because its name depends on it, and
  // it holds until the next rise.
  if (Random::arc4random() % 100 >= 80) {
    mKind[hole] = static_cast<int>(Random::arc4random() % 5);
  } else {
    mKind[hole] = EMiniGameMoguraType_Hit00 + static_cast<int>(Random::arc4random() % 3);
  }
  // Undoes the double speed left by the last playSink().
  mTargets[hole]->getAnimation()->setSpeedScale(1);
  mTargets[hole]->getAnimation()->play(getPlayStringIn(mKind[hole]));
}

void miniGameMoguraScene::sink(int hole) {
  // The status remains Up until the movement ends, so a target can still be hit while it sinks.
  if (mHoleStatus[hole] == EHoleStatus_Up) playSink(hole);
}

void miniGameMoguraScene::playSink(int hole) {
  mTargets[hole]->getAnimation()->setSpeedScale(2);
  mTargets[hole]->getAnimation()->play(getPlayStringOut(mKind[hole]));
}

void miniGameMoguraScene::onMovement(int hole, MovementEventType type) {
  // Any event but the start counts as the end of a movement. Which movement ended is read from the
  // hole's status, not from the event's name.
  if (type == MovementEventType::START) return;
  switch (mHoleStatus[hole]) {
    case EHoleStatus_Rising:
      mHoleStatus[hole] = EHoleStatus_Risen;
      break;
    case EHoleStatus_Up:
    case EHoleStatus_HitSinking:
      mHoleStatus[hole] = EHoleStatus_Empty;
      break;
    case EHoleStatus_HitShaking:
      playSink(hole);
      // A status apart from Up keeps the same target from being hit a second time on its way down.
      mHoleStatus[hole] = EHoleStatus_HitSinking;
      break;
    case EHoleStatus_MissShaking:
      // One wrong tap sends down every hole, the tapped one included; holes that were empty also
      // play the sink of their last kind. Waiting actions must be stopped before the one-second
      // timer is added, or it would be cancelled with them. Ducked ignores movement events, so
      // only the timer empties a hole, and with the rise's own wait the next target comes after
      // about 1.5 to 4 seconds.
      for (int i = 0; i < kHoles; ++i) {
        Armature* target = mTargets[i];
        if (!target) continue;
        // Rises and sinks still waiting would otherwise fire into the next cycle of the hole.
        target->stopAllActions();
        target->getAnimation()->stop();
        playSink(i);
        target->runAction(Sequence::create(
            DelayTime::create(1.0f), CallFunc::create([this, i] { mHoleStatus[i] = EHoleStatus_Empty; })));
        mHoleStatus[i] = EHoleStatus_Ducked;
      }
      break;
    default:
      break;
  }
}

bool miniGameMoguraScene::hitTest(int hole, Touch* touch) {
  Armature* target = mTargets[hole];
  // The touch is measured from the target's anchor point: x from -100 to 124 and y from 0 to 418
  // count as on the target.
  if (!kHitArea.containsPoint(target->convertToNodeSpaceAR(touch->getLocation()))) return false;
  if (mHoleStatus[hole] != EHoleStatus_Up) return false;
  // The sink waiting for this target would otherwise cut a later cycle short.
  target->stopAllActions();
  // The end of this shake drives what follows: onMovement() sinks this target after a hit, or all
  // of them after a miss.
  target->getAnimation()->play(getPlayStringShake(mKind[hole]));
  if (getPlayStatus(mKind[hole])) {
    AudioManager::getInstance()->playSe(kSeHit);
    mHoleStatus[hole] = EHoleStatus_HitShaking;
    popEgg(hole);
  } else {
    AudioManager::getInstance()->playSe(kSeMiss);
    mHoleStatus[hole] = EHoleStatus_MissShaking;
  }
  return true;
}

// The egg is an armature of its own in the layout, so it plays on while the target shakes and
// sinks. It removes itself when its movement ends, and nothing else keeps a pointer to it.
void miniGameMoguraScene::popEgg(int hole) {
  Armature* target = mTargets[hole];
  Armature* egg = Armature::create(kTargetArmature);
  if (!egg) return;
  egg->setPosition(target->getPosition());
  mLayout->addChild(egg, target->getLocalZOrder());
  egg->getAnimation()->setMovementEventCallFunc(
      [](Armature* armature, MovementEventType type, const std::string&) {
        if (type != MovementEventType::START) armature->removeFromParent();
      });
  egg->getAnimation()->play(kRestMovement);
}

void miniGameMoguraScene::setGauge(float elapsed) {
  const float f = std::clamp(elapsed / kPlaySeconds, 0.0f, 1.0f);
  Node* off = child(mLayout, kTimeOff);
  auto* on = dynamic_cast<ui::ImageView*>(child(mLayout, kTimeOn));
  if (off && on) {
    // The bar is cut from the right and shifted left by half the loss, which keeps the left edge
    // in place for pictures anchored in the middle. With a width of 400 at 7.5 seconds, f is 0.25,
    // the bar is 300 wide and its centre moves 50 to the left.
    const float width = off->getContentSize().width;
    on->setTextureRect(Rect(0, 0, (1 - f) * width, on->getContentSize().height));
    on->setPosition(Vec2(off->getPosition().x - width * 0.5f * f, off->getPosition().y));
  }
  // Fractions are dropped: 7.5 seconds played leaves 22.5, shown as 22, and 0 already appears
  // during the last second.
  const int seconds = static_cast<int>(kPlaySeconds - f * kPlaySeconds);
  showDigits(kOnesDigit, seconds % 10, true);
  showDigits(kTensDigit, seconds / 10, false);
}

void miniGameMoguraScene::showDigits(const char* format, int shown, bool twice) {
  swutil::Util* util = swutil::Util::getInstance();
  // Each digit value has its own picture, and one of the ten is left visible. For 27 seconds the
  // ones call shows "mogura_time_num_7_7" and the tens call "mogura_time_num_2"; below ten the
  // tens show 0.
  for (int d = 0; d < 10; ++d) {
    const std::string name = twice ? util->sprintfString(format, d, d) : util->sprintfString(format, d);
    setShown(child(mLayout, name), d == shown);
  }
}
