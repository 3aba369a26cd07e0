/*
 * Plays the boiling lesson as a list of steps that is fixed at creation from the save's flags and
 * the eggs in the pot. update() starts the current step once and then waits, because mStarted
 * stays set until the step is over. Talks end themselves: taps turn the lines, and closeMessage()
 * calls nextStep() when the balloon has gone. The other steps, apart from the turn and the resting
 * end, wait for a nextStep() from outside. Progress is written to the save as later steps begin,
 * so a talk or action left halfway comes back on the next visit.
 */
#include "game/boil/BoilTutorial.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackInOut.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataQuest.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/LabelEx.h"
#include "game/ui/TopMenuLayer.h"

using namespace engine;

namespace {

constexpr const char* kAtlases[][2] = {
    {"Scene/boil/navi_char/brindo2_navicara0.png", "Scene/boil/navi_char/brindo2_navicara0.plist"},
    {"Scene/boil/navi_char/brindo2_navicara1.png", "Scene/boil/navi_char/brindo2_navicara1.plist"}};
constexpr const char* kMochi = "2_000_mochi_kihon";
// The callback set in initWithMenu() compares with this name to know that the turn has ended.
constexpr const char* kMochiToYoko = "2_002_mochi_to_yoko";
constexpr const char* kYoko = "0_000_yoko_kihon";
constexpr const char* kYokoSpeak = "0_001_yoko_speak";
constexpr const char* kBalloonImage = "nazo_fukidasi_00.png";
constexpr const char* kNextImage = "tutorial_next_00.png";
constexpr const char* kSwingArrow = "tutorial_icon_00.png";
constexpr const char* kBobArrow = "tutorial_icon_01.png";
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 26;
constexpr float kLineSpacing = 40;
// Lies above the balloon and arrow (10), so the block, while visible, gets a touch before the
// other children of this layer.
constexpr int kTouchBlockZ = 100;
constexpr int kArrowZ = 10;
constexpr SeType kSeTap = kSeDecide;
// Locked from the start; GoPot frees the pot button, GoFarm the Yokeijo one, and End all of them.
const ETopMenuLayerStatus kLockedButtons[] = {ETopMenuLayerStatus_Yokeijo, ETopMenuLayerStatus_Shop,
                                              ETopMenuLayerStatus_Pot, ETopMenuLayerStatus_Etc};

// The lines of each talk.
struct Talk {
  EBoilTutoStep step;
  std::vector<std::string> lines;
};
// Each string is one balloon page and costs one tap, so the greeting's four strings take four
// taps; a line break inside a string stays on the same page.
const Talk kTalks[] = {
    {EBoilTutoStep_Greeting,
     {"あっ！ きたきた", "ボク zaz♪", "むっぼたまごの作り方\nおしえるよー",
      "たまごのボタン\nタッチしてみて"}},
    {EBoilTutoStep_BoilTalk, {"今回は特別！\n一瞬でゆでちゃうよ", "ぶつぶつぶつ…\nぐつぐつぐつ…"}},
    {EBoilTutoStep_PeelTalk,
     {"いぇーい！", "１分以内に回収すると\n半熟になるかもよ", "たまご タッチしてみて！"}},
    {EBoilTutoStep_PotTalk,
     {"しぶいの でたねー！", "むっぼたまごは なべに\nコレクションされるんだ", "なべのボタンをタッチ！"}},
    {EBoilTutoStep_NoEggTalk, {"あーっ！\nなくなってる！", "たまご とりにいこう！"}},
};

// Returns a reference, so the empty fallback has to be static too. A step without a row gets that
// empty list, which showMessage() ignores.
const std::vector<std::string>& talkOf(EBoilTutoStep step) {
  static const std::vector<std::string> none;
  for (const Talk& talk : kTalks)
    if (talk.step == step) return talk.lines;
  return none;
}

bool boilDone(ETutorialBoil flag) {
  return SaveData::getInstance()->getTutorialBoil(flag);
}

}  // namespace

// The order of the add() calls is the order of play. With no flag set and an empty pot the list
// has 15 steps, Turn to End, with OpenEggMenu in it twice: before the first drop and before
// NoEggTalk.
std::vector<EBoilTutoStep> BoilTutorial::buildSteps(int eggsInPot) {
  const SaveData* save = SaveData::getInstance();
  std::vector<EBoilTutoStep> steps;
  auto add = [&steps](std::initializer_list<EBoilTutoStep> more) { steps.insert(steps.end(), more); };
  if (!boilDone(ETutorialBoil_Init)) add({EBoilTutoStep_Turn, EBoilTutoStep_Greeting});
  // The egg menu is opened whenever the first drop is not recorded; with no egg to boil left in the pot the
  // player drops one again, so a visit never waits for an egg that cannot come.
  const bool needEgg =
      eggsInPot == 0 && (!boilDone(ETutorialBoil_DropEgg) || !boilDone(ETutorialBoil_Karamuki));
  if (!boilDone(ETutorialBoil_SelectEgg) || needEgg) add({EBoilTutoStep_OpenEggMenu});
  if (needEgg) add({EBoilTutoStep_DropEgg});
  // These three stay together because BoilDone records the drop: a visit that stops before it gets
  // the talk and the effect again.
  if (!boilDone(ETutorialBoil_DropEgg))
    add({EBoilTutoStep_BoilTalk, EBoilTutoStep_BoilEffect, EBoilTutoStep_BoilDone});
  if (!boilDone(ETutorialBoil_Karamuki)) add({EBoilTutoStep_PeelTalk, EBoilTutoStep_WaitPeel});
  if (!save->getTutorialPot(ETutorialPot_Init)) add({EBoilTutoStep_PotTalk, EBoilTutoStep_GoPot});
  if (!boilDone(ETutorialBoil_NonEgg)) add({EBoilTutoStep_OpenEggMenu, EBoilTutoStep_NoEggTalk});
  if (!save->getQuest()->getQuest(EQuest_Tuto)) add({EBoilTutoStep_GoFarm});
  // End joins only a list that has something to teach. An empty list must stay empty, since
  // create() takes it as the sign to return null.
  if (!steps.empty()) add({EBoilTutoStep_End});
  return steps;
}

BoilTutorial* BoilTutorial::create(TopMenuLayer* menu) {
  if (buildSteps(static_cast<int>(SaveData::getInstance()->getBoilEgg().size())).empty()) return nullptr;
  return createWith(new BoilTutorial(), [menu](BoilTutorial* t) { return t->initWithMenu(menu); });
}

bool BoilTutorial::initWithMenu(TopMenuLayer* menu) {
  if (!Layer::init()) return false;
  mMenu = menu;
  mSteps = buildSteps(static_cast<int>(SaveData::getInstance()->getBoilEgg().size()));
  for (const auto& atlas : kAtlases)
    IFArmatureDataManager::getInstance()->addArmatureFileInfo(atlas[0], atlas[1], kArmatureFile);
  mArmature = Armature::create(kArmatureName);
  if (!mArmature) return false;
  mArmature->setPosition(320, 272);
  addChild(mArmature);
  // Once the greeting is recorded the list has no Turn step, so the figure must begin in the pose
  // it would have turned to.
  mArmature->getAnimation()->play(boilDone(ETutorialBoil_Init) ? kYoko : kMochi);
  mArmature->getAnimation()->setMovementEventCallFunc(
      [this](Armature*, MovementEventType type, const std::string& movement) {
        // Other movements must not pass: clearing mStarted in the middle of a step would make
        // update() start that step again.
        if (type != MovementEventType::COMPLETE || movement != kMochiToYoko) return;
        mArmature->getAnimation()->play(kYoko);
        mStarted = false;
      });

  setMenuEnabled(false);
  // A node is visible when created, so touches are blocked from the beginning until a step hides
  // this one.
  mTouchBlock = Node::create();
  mTouchBlock->setPosition(Vec2::ZERO);
  addChild(mTouchBlock, kTouchBlockZ);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Only a touch claimed here is swallowed; while the block is hidden, touches pass on to the
  // menus and eggs below.
  listener->onTouchBegan = [this](Touch*, Event*) { return mTouchBlock->isVisible() && isVisible(); };
  listener->onTouchEnded = [this](Touch*, Event*) { onTap(); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mTouchBlock);
  return true;
}

void BoilTutorial::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

void BoilTutorial::setMenuEnabled(bool enabled) {
  if (!mMenu) return;
  for (ETopMenuLayerStatus button : kLockedButtons) mMenu->setRadioItemEnabled(button, enabled);
  mMenu->setInfoButtonEnabled(enabled);
}

EBoilTutoStep BoilTutorial::getTutoStep() const {
  return mIndex < mSteps.size() ? mSteps[mIndex] : EBoilTutoStep_None;
}

// The next step starts in a later update(), not inside this call. The index stops at the list's
// size, where getTutoStep() gives None.
void BoilTutorial::nextStep() {
  if (mIndex < mSteps.size()) ++mIndex;
  mStarted = false;
}

void BoilTutorial::removeArrow() {
  if (!mArrow) return;
  mArrow->removeFromParent();
  mArrow = nullptr;
}

void BoilTutorial::setTouchEnable(bool enabled) {
  mTouchBlock->setVisible(enabled);
}

bool BoilTutorial::isTouchEnabled() const {
  return mTouchBlock->isVisible();
}

void BoilTutorial::after(float delay, const std::function<void()>& then) {
  runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(then)));
}

// Replaces the arrow shown before, so there is one at most. It moves by (dx, dy) in a quarter of a
// second and back in another, ending where it began, so it does not drift: x 420 with dx 16 swings
// between 420 and 436.
void BoilTutorial::showArrow(const char* image, float x, float y, float dx, float dy) {
  removeArrow();
  mArrow = Sprite::create(image);
  mArrow->setPosition(x, y);
  const Vec2 delta(dx, dy);
  mArrow->runAction(RepeatForever::create(Sequence::create(
      EaseIn::create(MoveBy::create(0.25f, delta), 2), EaseOut::create(MoveBy::create(0.25f, -delta), 2))));
  addChild(mArrow, kArrowZ);
}

void BoilTutorial::update(float) {
  if (mStarted || mIndex >= mSteps.size()) return;
  // Set before the step runs, so its work is done once and not every frame. End never clears it,
  // which leaves the tutorial at rest.
  mStarted = true;
  startStep(getTutoStep());
}

void BoilTutorial::startStep(EBoilTutoStep step) {
  SaveData* save = SaveData::getInstance();
  switch (step) {
    case EBoilTutoStep_Turn:
      after(2.0f, [this] {
        mArmature->getAnimation()->play(kMochiToYoko);
        // Moves the index but leaves mStarted set, unlike nextStep(). The greeting therefore waits
        // until the turning movement reports its end, instead of starting while the figure still
        // turns.
        if (mIndex < mSteps.size()) ++mIndex;
      });
      break;
    case EBoilTutoStep_Greeting:
    case EBoilTutoStep_PeelTalk:
    case EBoilTutoStep_NoEggTalk:
      after(1.0f, [this, step] { showMessage(talkOf(step)); });
      // GoPot hides the block, and without it no tap would reach onTap() to turn this talk's
      // pages.
      if (step == EBoilTutoStep_NoEggTalk) setTouchEnable(true);
      break;
    case EBoilTutoStep_DropEgg:
      setTouchEnable(false);
      // From here on a new visit leaves out the turn and the greeting.
      save->setTutorialBoil(ETutorialBoil_Init, true);
      showArrow(kSwingArrow, 420, 861, 16, 0);
      break;
    case EBoilTutoStep_BoilTalk:
      setTouchEnable(true);
      removeArrow();
      save->setTutorialBoil(ETutorialBoil_SelectEgg, true);
      save->SaveDataDoIfFlag();
      showMessage(talkOf(step));
      break;
    case EBoilTutoStep_BoilDone:
      save->setTutorialBoil(ETutorialBoil_DropEgg, true);
      break;
    case EBoilTutoStep_WaitPeel:
      setTouchEnable(false);
      break;
    case EBoilTutoStep_PotTalk:
      setTouchEnable(true);
      after(0.5f, [this, step] { showMessage(talkOf(step)); });
      break;
    case EBoilTutoStep_GoPot:
      setTouchEnable(false);
      if (mMenu) mMenu->setRadioItemEnabled(ETopMenuLayerStatus_Pot, true);
      showArrow(kBobArrow, 447, 850, 0, 16);
      break;
    case EBoilTutoStep_GoFarm:
      // Recorded on entry: if the player leaves now with only EQuest_Tuto still unset, the next
      // list is just GoFarm and End.
      save->setTutorialBoil(ETutorialBoil_NonEgg, true);
      setTouchEnable(false);
      if (mMenu) mMenu->setRadioItemEnabled(ETopMenuLayerStatus_Yokeijo, true);
      showArrow(kBobArrow, 76, 850, 0, 16);
      break;
    case EBoilTutoStep_End:
      // The resting end: whatever list led here, the game goes on with the whole bar.
      setTouchEnable(false);
      setMenuEnabled(true);
      break;
    default:
      break;
  }
}

// The balloon, label and mark are built at the first talk and reused by later ones. An empty list
// shows nothing and does not move the step on.
void BoilTutorial::showMessage(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  mLines = lines;
  mLine = 0;
  if (!mBalloon) {
    mBalloon = Sprite::create(kBalloonImage);
    // Anchored at its foot, so the balloon grows upwards from a fixed point above the figure.
    mBalloon->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    mBalloon->setPosition(320, 336);
    mBalloon->setCascadeOpacityEnabled(true);
    addChild(mBalloon, kArrowZ);
    mLabel = LabelEx::createWithSystemFont("", kFont, kFontSize, kLineSpacing, LabelEx::kCenter);
    mLabel->setColor(Color3B::BLACK);
    // The fades reach the lines of the label.
    mLabel->setCascadeOpacityEnabled(true);
    mBalloon->addChild(mLabel);
    mNextMark = Sprite::create(kNextImage);
    mNextMark->setPosition(mBalloon->getContentSize().width / 2 + 132, 56);
    mNextMark->runAction(
        RepeatForever::create(Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f))));
    mBalloon->addChild(mNextMark);
  }
  mBalloon->stopAllActions();
  mBalloon->setScale(0.1f);
  mBalloon->setOpacity(0);
  mBalloon->setVisible(true);
  // The words stay clear until the balloon has opened. Taps count only after both fades, 0.3 + 0.1
  // = 0.4 seconds from here.
  mLabel->setOpacity(0);
  mLabel->setString(mLines[0]);
  placeLabel();
  mReady = false;
  mBalloon->runAction(Sequence::create(
      Spawn::create(EaseBackInOut::create(ScaleTo::create(0.3f, 1.0f)), FadeIn::create(0.3f)),
      CallFunc::create([this] {
        mReady = false;
        // closeMessage() hid the label and the mark at the end of the previous talk, so both must
        // be shown again.
        mLabel->setVisible(true);
        mLabel->runAction(
            Sequence::create(FadeIn::create(0.1f), CallFunc::create([this] { mReady = true; })));
        mNextMark->setVisible(true);
      })));
  mArmature->getAnimation()->play(kYokoSpeak);
}

// Centres the text across the balloon and 15 above its middle, from the label's present size; it
// has to run again after each change of text. A 200 wide label in a 400 wide balloon gets x 100.
void BoilTutorial::placeLabel() {
  const Size balloon = mBalloon->getContentSize();
  const Size label = mLabel->getContentSize();
  mLabel->setPosition(balloon.width / 2 - label.width / 2, balloon.height / 2 + label.height / 2 + 15);
}

void BoilTutorial::onTap() {
  if (mLines.empty() || !mReady) return;
  mReady = false;
  AudioManager::getInstance()->playSe(kSeTap);
  // mLine counts the pages already read: with four lines, the fourth tap makes it 4 and closes the
  // balloon.
  if (++mLine >= mLines.size()) {
    mLines.clear();
    closeMessage();
    return;
  }
  // The text is swapped between the two fades, while it cannot be seen, and taps are ignored for
  // these 0.2 seconds.
  mLabel->runAction(Sequence::create(FadeOut::create(0.1f), CallFunc::create([this] { showLine(); }),
                                     FadeIn::create(0.1f), CallFunc::create([this] { mReady = true; })));
}

void BoilTutorial::showLine() {
  if (mLine < mLines.size()) mLabel->setString(mLines[mLine]);
  placeLabel();
}

void BoilTutorial::closeMessage() {
  if (!mBalloon) return;
  mBalloon->stopAllActions();
  // The balloon rises 16 while fading and, once invisible, drops back 16, so that the next talk
  // opens at the same place.
  mBalloon->runAction(Sequence::create(
      Spawn::create(MoveBy::create(0.1f, Vec2(0, 16)), FadeOut::create(0.1f)), CallFunc::create([this] {
        mLabel->setVisible(false);
        mNextMark->setVisible(false);
      }),
      MoveBy::create(0.01f, Vec2(0, -16)), CallFunc::create([this] {
        // This ends the talk step. The next one starts from update(), so the resting pose set
        // below cannot replace a pose that step chooses.
        nextStep();
        mArmature->getAnimation()->play(kYoko);
      })));
}
