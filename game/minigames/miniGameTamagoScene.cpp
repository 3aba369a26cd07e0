/*
 * Runs a pair-matching game from title to result as a state machine over mState, stepped by
 * update() each frame. Some states do their work and move on at once, while others wait for an
 * action or timeline callback to set the next one. An egg's tag is its index in mEggs and leads to
 * its shadow and effect. A match goes through resolveMatch() and flyAway() to stageClear(); a miss
 * goes through resolveMiss(), which calls gameEnd() when the lives run out. Delayed work runs as
 * actions on the scene or its nodes, and withdraw() cuts the callbacks held by outside services.
 */
#include "game/minigames/miniGameTamagoScene.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/editor/TimelineAction.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameTamagooEgg.h"
#include "game/minigames/miniGameTamagooEggEffect.h"
#include "game/minigames/miniGameTamagooEggEffectShadow.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiIF.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LayoutUtils.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/WipeEgg.h"
#include "game/util/Random.h"

using namespace engine;

namespace {

// playTimeline() indexes this by ETimeline, so the order has to agree with that enum.
constexpr const char* kTimelineNames[] = {"play_oboete_3sec", "play_start",   "play_finish",
                                          "play_miss_x",      "play_miss_xx", "play_miss_xxx",
                                          "amountdisp_in",    "result_00",    "bestkousin"};
constexpr int kOboeteFrames = 30;
constexpr const char* kHeartImage = "heart_blue.png";
constexpr float kHeartStep = 70;
constexpr int kHeartZ = 3;
constexpr int kWipeZ = 4;
constexpr int kWhiteZ = 4;
constexpr int kShadowZ = 9;
constexpr int kEggZ = 10;
constexpr int kEffectZ = 11;
// Well above the other z-orders in the play layout, so a leaving egg passes over the other eggs
// and the widgets.
constexpr int kFlyZ = 1001;
constexpr float kWhiteFade = 0.25f;
constexpr float kPoseShrink = 0.25f;
constexpr float kFlash = 0.1f;
constexpr uint8_t kFlashOpacity = 126;
constexpr float kChanceDelay = 0.25f;
constexpr float kRevealTime = 1.5f;
constexpr int kOpaque = 255;

constexpr SeType kSeMatch = static_cast<SeType>(19);
constexpr SeType kSeMiss = static_cast<SeType>(20);
constexpr SeType kSeMemorise = static_cast<SeType>(21);
constexpr SeType kSeStart = static_cast<SeType>(22);
constexpr SeType kSeFly = static_cast<SeType>(23);
constexpr SeType kSeDrop = static_cast<SeType>(24);
constexpr VoiceType kVoiceChance = static_cast<VoiceType>(14);
constexpr BgmType kGameBgm = kBgm03;

// Egg points by block: 6 eggs, 8 eggs, 10 eggs.
const Vec2 kSixEggs[] = {{514, 344}, {112, 472}, {378, 580}, {424, 846}, {272, 248}, {186, 710}};
const Vec2 kEightEggs[] = {{528, 298}, {94, 518},  {450, 566}, {514, 776},
                           {138, 236}, {318, 724}, {294, 364}, {152, 868}};
const Vec2 kTenEggs[] = {{558, 354}, {224, 406}, {460, 562}, {536, 766}, {104, 212},
                         {276, 666}, {396, 256}, {136, 842}, {98, 606},  {382, 894}};

template <class T>
void removeAll(std::vector<T*>& nodes) {
  // Removal may release the last reference to a node, so the list is emptied right after and no
  // pointer to it stays behind.
  for (T* node : nodes) node->removeFromParentAndCleanup(true);
  nodes.clear();
}

}  // namespace

Scene* miniGameTamagoScene::createScene() {
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_miniGameTamagoScene);
  return SceneChange::sceneWith(create());
}

miniGameTamagoScene* miniGameTamagoScene::create() {
  return createInit(new miniGameTamagoScene());
}

miniGameTamagoScene::~miniGameTamagoScene() {
  // Repeats what onExit() does, so the services are also cut off when the scene is destroyed
  // without having been on stage.
  withdraw();
  for (TimelineAction*& timeline : mTimelines) {
    if (!timeline) continue;
    timeline->stop();
    // Balances the retain() in playTimeline(), which keeps each timeline for the life of the
    // scene.
    timeline->release();
    timeline = nullptr;
  }
}

// A count between two blocks takes the larger one, and an index past its end takes the last point:
// eggPoint(7, 9) gives {152, 868}. Beyond ten eggs, the surplus ones would share a point.
Vec2 miniGameTamagoScene::eggPoint(int eggs, int i) {
  const Vec2* block = eggs <= 6 ? kSixEggs : eggs <= 8 ? kEightEggs : kTenEggs;
  const int size = eggs <= 6 ? 6 : eggs <= 8 ? 8 : 10;
  return block[std::clamp(i, 0, size - 1)];
}

bool miniGameTamagoScene::init() {
  if (!BaseLayer::init(true)) return false;
  IFArmatureDataManager::getInstance()->addArmatureFileInfo(kShadeImage, kShadePlist, kShadeConfig);
  AudioManager::getInstance()->playBgm(kGameBgm);
  if (SaveData::getInstance()->getMiniGameHiScore() == 0) PlatformIF::LobiIF::sendLobiRanking(0);

  mRoot = IFGUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
  if (!mRoot) return false;
  addChild(mRoot, 0);
  if (Node* bg = mRoot->getChildByName("common_bg")) bg->setLocalZOrder(0);

  auto* title = dynamic_cast<ui::Widget*>(mRoot->getChildByName("title"));
  mTitle.setLayout(title);
  mTitle.setVisible(true);
  if (title) {
    title->setLocalZOrder(1);
    wire(title, "game_title_back", &miniGameTamagoScene::onTitleBack);
    wire(title, "game_title_play", &miniGameTamagoScene::onTitlePlay);
    PlatformIF::LobiIF::getLobiRanking(this);
    wire(title, "game_title_ranking_all", &miniGameTamagoScene::onTitleRanking);
    wire(title, "game_title_help", &miniGameTamagoScene::onTitleHelp);
    wire(title, "game_title_hart", &miniGameTamagoScene::onTitleHeart);
  }

  auto* play = dynamic_cast<ui::Widget*>(mRoot->getChildByName("play"));
  mPlay.setLayout(play);
  mPlay.setVisible(false);
  if (play) {
    mChanceButton = dynamic_cast<ui::Widget*>(play->getChildByName("game_play_chance"));
    mStopButton = dynamic_cast<ui::Widget*>(play->getChildByName("game_play_stop"));
    wire(play, "game_play_chance", &miniGameTamagoScene::onChance);
    wire(play, "game_play_stop", &miniGameTamagoScene::onStop);
    if (auto* pose = dynamic_cast<ui::Widget*>(play->getChildByName("pose"))) {
      wire(pose, "game_play_tudukeru", &miniGameTamagoScene::onContinue);
      wire(pose, "game_play_yameru", &miniGameTamagoScene::onQuit);
    }
    // The play layout moves from the loaded root to the scene itself, where z 2 puts it above the
    // whole root. The extra reference keeps it alive between the two parents, and removal without
    // cleanup keeps its running state.
    play->retain();
    play->removeFromParentAndCleanup(false);
    addChild(play, 2);
    play->release();
  }

  auto* result = dynamic_cast<ui::Widget*>(mRoot->getChildByName("result"));
  mResult.setLayout(result);
  mResult.setVisible(false);
  if (result) {
    result->setLocalZOrder(3);
    wire(result, "game_result_ok", &miniGameTamagoScene::onResultOk);
    wire(result, "game_result_osusume", &miniGameTamagoScene::onResultOsusume);
    if (auto* share = dynamic_cast<ui::Widget*>(result->getChildByName("share"))) {
      wire(share, "share_tw", &miniGameTamagoScene::onShareTwitter);
      wire(share, "share_line", &miniGameTamagoScene::onShareLine);
    }
  }

  mStage.init();
  mEggs.clear();

  // update() returns at once while this is set, so the game stands still until the opening wipe
  // reports its end or turns out not to exist.
  mIsWipeEggRunning = true;
  if (WipeEgg* wipe = WipeEgg::create(EKindWipe_Open, SceneChange::kWipeDuration)) {
    wipe->setCallback([this, wipe] {
      PlatformIF::LobiIF::getLobiRanking(this);
      wipe->removeFromParentAndCleanup(true);
      mIsWipeEggRunning = false;
    });
    addChild(wipe, kWipeZ);
  } else {
    mIsWipeEggRunning = false;
  }
  scheduleUpdate();
  return true;
}

void miniGameTamagoScene::wire(ui::Widget* parent, const char* name, void (miniGameTamagoScene::*handler)()) {
  auto* widget = dynamic_cast<ui::Widget*>(parent->getChildByName(name));
  if (!widget) return;
  // The handler is called on ENDED alone, so a press that is cancelled does nothing.
  widget->addTouchEventListener([this, handler](Ref*, ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::ENDED) (this->*handler)();
  });
}

void miniGameTamagoScene::onExit() {
  withdraw();
  BaseLayer::onExit();
}

// Runs on exit and again in the destructor, so each step has to bear being repeated. It keeps a
// late answer from reaching a scene that is gone.
void miniGameTamagoScene::withdraw() {
  PlatformIF::LobiIF::clearCallback(this);
  PlatformIF::SnsIF::clearTweetCallback(this);
  PlatformIF::SnsIF::clearLineCallback(this);
  if (mTapjoyDialog) PlatformIF::TapjoyIF::clearCallback(mTapjoyDialog);
  mTitle.cancelDownload();
}

// The timeline is created on first use and cached, and `end` is attached only then. Later calls
// restart it with that first callback and ignore the one passed in, so a callback must not depend
// on values that differ between calls. A failed creation returns null and is tried again next
// time.
TimelineAction* miniGameTamagoScene::playTimeline(ETimeline which, const std::function<void()>& end) {
  TimelineAction*& timeline = mTimelines[which];
  if (!timeline) {
    FiniteTimeAction* endAction = end ? CallFunc::create(end) : nullptr;
    timeline =
        IFActionManagerEx::getInstance()->playActionByName(kTimelineFile, kTimelineNames[which], endAction);
    // The cached pointer has to stay valid after the timeline has finished playing, hence a
    // reference of its own.
    if (timeline) timeline->retain();
    return timeline;
  }
  timeline->stop();
  timeline->play();
  return timeline;
}

void miniGameTamagoScene::stopTimeline(ETimeline which) {
  if (mTimelines[which]) mTimelines[which]->stop();
}

// The delay is an action on the scene. A change of mState does not withdraw it, so `then` runs in
// whatever state holds by that time.
void miniGameTamagoScene::runLater(float delay, const std::function<void()>& then) {
  runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(then)));
}

void miniGameTamagoScene::update(float dt) {
  if (mIsWipeEggRunning) return;
  mPlay.update();
  mScore.update(dt);
  mResult.update(dt);
  mTitle.update(dt);
  for (miniGameTamagooEggEffect* effect : mEffects) effect->update(dt);
  // This comes before the switch, so the buttons follow the state in which the frame began.
  updateButtons();
  switch (mState) {
    case kBuildStage:
      buildStage();
      break;
    case kDropping:
      // Each egg adds one to mLanded when its fall ends; a stage without eggs would pass straight
      // on.
      if (mLanded >= static_cast<int>(mEggs.size())) mState = kStartMemorise;
      break;
    case kStartMemorise:
      startMemorise();
      break;
    case kMemorise:
      updateMemorise(dt);
      break;
    case kArmEggs:
      armEggs();
      break;
    case kOpenResult:
      openResult();
      break;
    default:
      break;
  }
}

void miniGameTamagoScene::updateButtons() {
  // Both buttons are off while a pair is being resolved or the shells are see-through.
  const bool quiet = mState == kPlaying && chkOtasukeTamago();
  const bool chance = quiet && mChances > 0;
  if (mChanceButton) {
    mChanceButton->setEnabled(chance);
    mChanceButton->setBright(chance);
  }
  if (mStopButton) {
    mStopButton->setEnabled(quiet);
    mStopButton->setBright(quiet);
  }
}

void miniGameTamagoScene::clearField() {
  removeAll(mEggs);
  removeAll(mShadows);
  removeAll(mEffects);
}

void miniGameTamagoScene::clearHeartIcons() {
  for (MenuItemImage* icon : mHeartIcons) icon->removeFromParentAndCleanup(true);
  mHeartIcons.clear();
}

void miniGameTamagoScene::buildStage() {
  const EminiGameTamagoStage row = mStage.getStage();
  std::vector<int> ids;
  // Each face goes in twice: three pairs give 0, 0, 1, 1, 2, 2.
  for (int id = 0; id < row.pairs; ++id) ids.insert(ids.end(), {id, id});
  std::vector<int> order;
  while (!ids.empty()) {
    // Drawing a random entry and erasing it shuffles the list while keeping both halves of each
    // pair.
    const auto at = static_cast<size_t>(Random::arc4random() % ids.size());
    order.push_back(ids[at]);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // stageClear() has removed only the eggs, so the last stage's shadows and effects go here.
  clearField();
  Node* layout = mPlay.getLayout();
  const int count = static_cast<int>(order.size());
  for (int i = 0; i < count && layout; ++i) {
    miniGameTamagooEgg* egg = miniGameTamagooEgg::create(order[static_cast<size_t>(i)], &mStage);
    if (!egg) continue;
    const Vec2 point = eggPoint(count, i);
    const float half = egg->getShell()->getContentSize().height / 2;
    // The landing spot lies half a shell below the table's point, and the egg starts exactly
    // kDropHeight above it.
    const Vec2 rest(point.x, point.y - half);
    egg->setOpen(miniGameTamagooEgg::kClosed);
    // The tag is the egg's index in mEggs; resolveMatch() and flyAway() use it for mEffects and
    // mShadows as well.
    egg->setTag(static_cast<int>(mEggs.size()));
    egg->setPosition(point.x, point.y + kDropHeight - half);
    if (miniGameTamagooEggEffectShadow* shadow = miniGameTamagooEggEffectShadow::create()) {
      shadow->setPosition(rest);
      layout->addChild(shadow, kShadowZ);
      mShadows.push_back(shadow);
      shadow->startActionShadowFall();
    }
    miniGameTamagooEggEffect* effect = miniGameTamagooEggEffect::create();
    effect->setPosition(rest);
    layout->addChild(effect, kEffectZ);
    mEffects.push_back(effect);
    layout->addChild(egg, kEggZ);
    mEggs.push_back(egg);
    egg->runAction(
        Sequence::create(MoveTo::create(kDropTime, rest), CallFunc::create([this] { ++mLanded; })));
  }
  // The stage count starts at 0, the number on screen at 1.
  mPlay.setDisplayStage(mStage.getStageCnt() + 1);
  clearHeartIcons();
  // The icons are rebuilt from mLives on each stage, 70 apart, so the third stands at x 140.
  for (int k = 0; k < mLives; ++k) {
    MenuItemImage* icon = MenuItemImage::create(kHeartImage, kHeartImage, nullptr);
    LayoutUtils::setTopLeftPosition(icon, kHeartStep * static_cast<float>(k), 0);
    addChild(icon, kHeartZ);
    mHeartIcons.push_back(icon);
  }
  mState = kDropping;
  // The falls take time, so no egg can have landed between starting them and this reset.
  mLanded = 0;
  AudioManager::getInstance()->playSe(kSeDrop);
}

void miniGameTamagoScene::setShellOpacity(int opacity, bool skipOpen) {
  for (miniGameTamagooEgg* egg : mEggs) {
    // An open egg has its shell at 0 to show the face; giving it any other opacity would cover the
    // face again.
    if (skipOpen && egg->getOpen() == miniGameTamagooEgg::kOpen) continue;
    egg->getShell()->setOpacity(static_cast<uint8_t>(opacity));
  }
}

void miniGameTamagoScene::startMemorise() {
  const float seconds = mStage.getStage().seconds;
  mMemoriseLeft = seconds;
  mPlay.setVisibleOboete(true);
  if (TimelineAction* countdown = playTimeline(kTimelineOboete, [this] {
        mPlay.setVisibleOboete(false);
        stopTimeline(kTimelineOboete);
      })) {
    // Spreads the 30 frames over this stage's time, so 3 s gives 0.1 s a frame. It is set on every
    // start because the cached timeline still has the last stage's speed.
    countdown->setUnitTime(seconds / kOboeteFrames);
  }
  mState = kMemorise;
  // kSeeThrough is more than a look: touchButton() and chkOtasukeTamago() compare the shell's
  // opacity with it to tell that a reveal is on.
  setShellOpacity(kSeeThrough, false);
  AudioManager::getInstance()->playLoopSe(kSeMemorise);
}

void miniGameTamagoScene::updateMemorise(float dt) {
  // This clock, not the countdown timeline, ends the memorising; the timeline only shows it.
  mMemoriseLeft = std::max(0.0f, mMemoriseLeft - dt);
  if (mMemoriseLeft > 0) return;
  AudioManager* audio = AudioManager::getInstance();
  audio->stopLoopSe();
  // update() has no case for this state, so the game waits until the banner's callback sets
  // kArmEggs.
  mState = kStartBanner;
  setShellOpacity(kOpaque, false);
  mPlay.setVisibleStart(true);
  playTimeline(kTimelineStart, [this] {
    mPlay.setVisibleStart(false);
    mState = kArmEggs;
    stopTimeline(kTimelineStart);
  });
  audio->playSe(kSeStart);
}

// The eggs get their listeners only now, so they can't be touched while they fall or during
// memorising.
void miniGameTamagoScene::armEggs() {
  for (miniGameTamagooEgg* egg : mEggs) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchButton(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, egg);
  }
  mScore.setFirstTouch();
  mState = kPlaying;
}

int miniGameTamagoScene::countOpen(int open) const {
  return static_cast<int>(std::count_if(mEggs.begin(), mEggs.end(),
                                        [open](miniGameTamagooEgg* egg) { return egg->getOpen() == open; }));
}

// True when the field is at rest: no matched pair waiting to leave, at most one egg open and no
// shell see-through. Eggs that are already gone do not count against it.
bool miniGameTamagoScene::chkOtasukeTamago() const {
  if (countOpen(miniGameTamagooEgg::kMatched) > 0 || countOpen(miniGameTamagooEgg::kOpen) > 1) return false;
  return std::none_of(mEggs.begin(), mEggs.end(),
                      [](miniGameTamagooEgg* egg) { return egg->getShell()->getOpacity() == kSeeThrough; });
}

bool miniGameTamagoScene::touchButton(Touch* touch, Event* event) {
  auto* egg = dynamic_cast<miniGameTamagooEgg*>(event->getCurrentTarget());
  if (!egg || mState == kGameOver || mPlay.getVisiblePose()) return true;
  Sprite* shell = egg->getShell();
  const Vec2 at = shell->convertTouchToNodeSpace(touch);
  const Size size = shell->getContentSize();
  // Each egg has its own listener, so this test against the shell's area picks out the egg that
  // was hit.
  if (at.x < 0 || at.y < 0 || at.x >= size.width || at.y >= size.height) return true;
  // Touching an open egg again replays its action without a follow-up, so it can't count as the
  // second of a pair.
  if (egg->getOpen() == miniGameTamagooEgg::kOpen) {
    egg->startAction(nullptr);
    return true;
  }
  if (egg->getOpen() != miniGameTamagooEgg::kClosed || shell->getOpacity() == kSeeThrough) return true;
  // Counted before this egg opens: 0 means it is the first of a pair, 1 the second, and more that
  // a missed pair is still waiting to close.
  const int openBefore = countOpen(miniGameTamagooEgg::kOpen);
  if (openBefore > 1) return true;
  shell->setOpacity(0);
  egg->setOpen(miniGameTamagooEgg::kOpen);
  if (openBefore == 0) {
    egg->startAction(nullptr);
    return true;
  }
  const bool match = std::any_of(mEggs.begin(), mEggs.end(), [egg](miniGameTamagooEgg* other) {
    // The egg itself is left out, since it is already open and would otherwise match itself.
    return other != egg && other->getOpen() == miniGameTamagooEgg::kOpen &&
           other->getStatus() == egg->getStatus();
  });
  AudioManager* audio = AudioManager::getInstance();
  if (match) {
    for (miniGameTamagooEgg* open : mEggs) {
      // Marking the pair at once brings the open count back to 0, so the next egg can be opened
      // while this pair still waits to fly.
      if (open->getOpen() == miniGameTamagooEgg::kOpen) open->setOpen(miniGameTamagooEgg::kMatched);
    }
    audio->playSe(kSeMatch);
    mScore.setSecondTouch();
    mScore.setFirstTouch();
  } else {
    audio->playSe(kSeMiss);
    for (miniGameTamagooEgg* open : mEggs) {
      if (open->getOpen() == miniGameTamagooEgg::kOpen) open->startAction(nullptr);
    }
    redFlash();
    static const struct {
      int mark;
      ETimeline timeline;
    } kMissBanners[] = {{2, kTimelineMiss3}, {1, kTimelineMiss2}, {0, kTimelineMiss1}};  // by lives 1-3
    // mLives is still the count before this miss, as resolveMiss() lowers it later: 3 lives show
    // mark 0 and 1 life shows mark 2.
    if (mLives >= 1 && mLives <= 3) {
      const auto& banner = kMissBanners[mLives - 1];
      mPlay.setVisibleMiss(banner.mark);
      const ETimeline timeline = banner.timeline;
      playTimeline(timeline, [this, timeline] { stopTimeline(timeline); });
      // After this miss one life is left, so a remaining chance starts to pulse.
      if (mLives == 2 && mChances > 0) startChancePulse();
    }
  }
  const int tag = egg->getTag();
  // The tag is carried instead of the egg's pointer, because the eggs may be removed before the
  // delayed part runs.
  egg->startAction(CallFunc::create([this, match, tag] {
    if (match) {
      resolveMatch(tag);
    } else {
      resolveMiss();
    }
  }));
  return true;
}

void miniGameTamagoScene::redFlash() {
  Node* layout = mPlay.getLayout();
  if (!layout) return;
  Sprite* flash = Sprite::create();
  const Size size = layout->getContentSize();
  flash->setTextureRect(Rect(0, 0, size.width, size.height));
  flash->setPosition(size.width / 2, size.height / 2);
  flash->setColor(Color3B(255, 0, 0));
  flash->setOpacity(0);
  layout->addChild(flash);
  // The flash goes from 0 to 126 and back in 0.2 s, then removes itself, so nothing has to keep
  // track of it.
  flash->runAction(Sequence::create(FadeTo::create(kFlash, kFlashOpacity), FadeTo::create(kFlash, 0),
                                    RemoveSelf::create()));
}

void miniGameTamagoScene::resolveMatch(int tag) {
  mPlay.setScore(mScore.getTotalScore());
  runLater(kMatchDelay, [this, tag] {
    // The field may have been cleared during the delay, so the tag is checked against the present
    // list.
    if (tag < 0 || tag >= static_cast<int>(mEggs.size())) return;
    miniGameTamagooEgg* touched = mEggs[static_cast<size_t>(tag)];
    touched->voicePlay();
    AudioManager::getInstance()->playSe(kSeFly);
    const int face = touched->getStatus();
    // The loop runs over a copy, so it stays valid whatever happens to mEggs meanwhile.
    for (miniGameTamagooEgg* egg : std::vector<miniGameTamagooEgg*>(mEggs)) {
      // Comparing the face leaves out another pair matched during the delay; that one leaves
      // through its own callback.
      if (egg->getStatus() == face && egg->getOpen() == miniGameTamagooEgg::kMatched) flyAway(egg, true);
    }
    if (tag < static_cast<int>(mEffects.size())) {
      mEffects[static_cast<size_t>(tag)]->startAction(mScore.getScore(), mScore.getRank());
    }
  });
}

void miniGameTamagoScene::flyAway(miniGameTamagooEgg* egg, bool clearsStage) {
  const int tag = egg->getTag();
  const Vec2 point = eggPoint(static_cast<int>(mEggs.size()), tag);
  egg->setLocalZOrder(kFlyZ);
  egg->runAction(Sequence::create(MoveTo::create(kFlyTime, Vec2(point.x, point.y + kDropHeight)),
                                  CallFunc::create([this, egg, clearsStage] {
                                    // Gone eggs stay in mEggs, so the stage is finished when their
                                    // count equals the list's size, for instance at the sixth of
                                    // six.
                                    egg->setOpen(miniGameTamagooEgg::kGone);
                                    // Only a game still in play moves on; after the last life the result
                                    // follows.
                                    if (clearsStage && mState == kPlaying &&
                                        countOpen(miniGameTamagooEgg::kGone) ==
                                            static_cast<int>(mEggs.size())) {
                                      stageClear();
                                    }
                                  })));
  if (tag >= 0 && tag < static_cast<int>(mShadows.size()))
    mShadows[static_cast<size_t>(tag)]->startActionShadowLaunch();
}

void miniGameTamagoScene::stageClear() {
  for (miniGameTamagooEgg* egg : mEggs) egg->removeFromParentAndCleanup(true);
  mEggs.clear();
  // The count goes up before kBuildStage takes effect, so the next update() builds the following
  // stage.
  mStage.addStageCnt();
  mState = kBuildStage;
}

void miniGameTamagoScene::resolveMiss() {
  runLater(kMissDelay, [this] {
    for (miniGameTamagooEgg* egg : mEggs) {
      if (egg->getOpen() != miniGameTamagooEgg::kOpen) continue;
      egg->setOpen(miniGameTamagooEgg::kClosed);
      // Opening an egg set its shell to 0, so closing it has to bring the shell back.
      egg->getShell()->setOpacity(kOpaque);
    }
    mScore.setFirstTouch();
    if (mLives > 0) {
      --mLives;
      if (!mHeartIcons.empty()) {
        // The icons were added from the left, so the rightmost heart goes first.
        mHeartIcons.back()->removeFromParentAndCleanup(true);
        mHeartIcons.pop_back();
      }
    }
    if (mLives == 0) {
      // gameEnd() only starts animations, so kGameOver is in place before any of them ends; from
      // then on touches are ignored and no stage is cleared.
      gameEnd();
      mState = kGameOver;
    }
  });
}

void miniGameTamagoScene::gameEnd() {
  mPlay.setVisibleFinish(true);
  playTimeline(kTimelineFinish, [this] {
    // endAnimation() runs this on the layout and on each chance widget found, so it does nothing
    // beyond setting the state.
    mPlay.endAnimation(CallFunc::create([this] { mState = kOpenResult; }));
    stopTimeline(kTimelineFinish);
  });
  AudioManager::getInstance()->playSe(kSeFly);
  for (miniGameTamagooEgg* egg : std::vector<miniGameTamagooEgg*>(mEggs)) {
    // Matched eggs are already on their way out and gone ones have left; the rest fly off with
    // their faces showing and without counting as a cleared stage.
    if (egg->getOpen() != miniGameTamagooEgg::kClosed && egg->getOpen() != miniGameTamagooEgg::kOpen)
      continue;
    egg->getShell()->setOpacity(0);
    flyAway(egg, false);
  }
}

void miniGameTamagoScene::openResult() {
  clearField();
  mState = kResult;
  mPlay.setVisible(false);
  // Showing the screen turns on all its direct children, so initResult() has to follow to hide the
  // coin window, the share group and the unused best-score widgets.
  mResult.setVisible(true);
  mResult.initResult(mScore.getTotalScore(), mStage.getStageCnt() + 1);
  // The timelines are chained: when the result has come in, the coin window opens, and only at its
  // end do the count and the pop-up start.
  playTimeline(kTimelineResult, [this] {
    mResult.setAmountdispCoin(true);
    playTimeline(kTimelineCoin, [this] {
      // Left early through OK: the count and its sound stay off.
      if (mResult.getLayout() && mResult.getLayout()->isVisible()) {
        mResult.setStatus(1);
        mResult.setPlusCoin(true);
      }
      stopTimeline(kTimelineCoin);
    });
    mResult.setShareVisible(true);
    stopTimeline(kTimelineResult);
  });
  playTimeline(kTimelineKousin, nullptr);
  // The timeline is cached by now, so this restarts it from the beginning and the callback given
  // above stays attached.
  playTimeline(kTimelineResult, nullptr);
}

void miniGameTamagoScene::startChancePulse() {
  // The flag keeps a second pulse from being stacked on the first, which would add up the
  // movements.
  if (!mChanceButton || mChancePulsing) return;
  mChancePulsing = true;
  // Each round grows the button to 1.2 and lifts it by 4, then takes both back, so repeating it
  // causes no drift.
  mChanceButton->runAction(RepeatForever::create(
      Sequence::create(Spawn::create(EaseOut::create(ScaleTo::create(0.4f, 1.2f), 3),
                                     EaseOut::create(MoveBy::create(0.4f, Vec2(0, 4)), 3)),
                       Spawn::create(ScaleTo::create(0.2f, 1.0f), MoveBy::create(0.2f, Vec2(0, -4))))));
}

void miniGameTamagoScene::stopChancePulse() {
  mChancePulsing = false;
  if (!mChanceButton) return;
  mChanceButton->stopAllActions();
  // The pulse can be cut off at any size, so the scale is put back by hand.
  mChanceButton->setScale(1);
}

void miniGameTamagoScene::onChance() {
  // The same conditions as in updateButtons() are tested again, so a tap does not rely on the
  // button's state from the last frame.
  if (mState != kPlaying || mChances <= 0 || !chkOtasukeTamago()) return;
  GenericDialog* dialog = GenericDialog::create(DialogContent::kSukesukeAsk);
  if (!dialog) return;
  dialog->setCallback([this](DialogButton button) {
    if (button == DialogButton_Yes) runLater(kChanceDelay, [this] { useChance(); });
  });
  dialog->show();
}

void miniGameTamagoScene::useChance() {
  // Checked again because the answer to the dialog and a short delay lie between onChance() and
  // this call.
  if (mChances <= 0) return;
  --mChances;
  mPlay.setOtasukeCnt(mChances);
  if (mChances == 0) stopChancePulse();
  AudioManager::getInstance()->playVoice(kVoiceChance);
  // Until the shells are opaque again 1.5 s later, closed eggs ignore touches and neither the
  // chance nor the stop button can be used.
  setShellOpacity(kSeeThrough, true);
  runLater(kRevealTime, [this] { setShellOpacity(kOpaque, true); });
}

void miniGameTamagoScene::onStop() {
  if (mState != kPlaying || !chkOtasukeTamago()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  // Pausing leaves mState at kPlaying; it is the visible window that makes touchButton() ignore
  // the eggs.
  mPlay.setVisiblePose(true);
}

void miniGameTamagoScene::onContinue() {
  AudioManager::getInstance()->playSe(kSeCancel);
  Node* pose = mPlay.getLayout() ? mPlay.getLayout()->getChildByName("pose") : nullptr;
  if (!pose) return;
  if (Node* quit = pose->getChildByName("game_play_yameru")) {
    quit->runAction(EaseBackIn::create(ScaleTo::create(kPoseShrink, 0)));
  }
  if (Node* resume = pose->getChildByName("game_play_tudukeru")) {
    // The window is hidden only after the button has shrunk; setVisiblePose(true) resets both
    // buttons' scale at the next pause.
    resume->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kPoseShrink, 0)),
                                       CallFunc::create([this] { mPlay.setVisiblePose(false); })));
  }
}

void miniGameTamagoScene::onQuit() {
  AudioManager::getInstance()->playSe(kSeCancel);
  Node* pose = mPlay.getLayout() ? mPlay.getLayout()->getChildByName("pose") : nullptr;
  if (!pose) return;
  if (Node* resume = pose->getChildByName("game_play_tudukeru")) {
    resume->runAction(EaseBackIn::create(ScaleTo::create(kPoseShrink, 0)));
  }
  Node* quit = pose->getChildByName("game_play_yameru");
  if (!quit) return;
  quit->runAction(Sequence::create(
      EaseBackIn::create(ScaleTo::create(kPoseShrink, 0)), CallFunc::create([this] {
        const Size size = Director::getInstance()->getWinSize();
        LayerColor* white = LayerColor::create(Color4B(255, 255, 255, 0), size.width, size.height);
        addChild(white, kWhiteZ);
        // The reset happens while the white layer covers the screen at z 4, above the play
        // layout's 2, so the change to the title isn't seen. The layer then fades out and removes
        // itself.
        white->runAction(Sequence::create(FadeIn::create(kWhiteFade),
                                          CallFunc::create([this] { resetToTitle(); }),
                                          FadeOut::create(kWhiteFade), RemoveSelf::create()));
      })));
}

void miniGameTamagoScene::resetToTitle() {
  mStage.initGame();
  clearField();
  // The remaining lives' icons would stand over the title until the next game.
  clearHeartIcons();
  // update() has no case for kTitle, so the field stays empty until something sets another state.
  mState = kTitle;
  mPlay.setVisible(false);
  mTitle.setVisible(true);
  PlatformIF::LobiIF::getLobiRanking(this);
  checkGameQuest();
}
