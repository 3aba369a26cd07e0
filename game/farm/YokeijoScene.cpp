/*
 * Runs the farm screen: a scroll view of floors built from the save, the tong that picks up eggs
 * while the harvest button is held, the egg and coin counters, the dialogs and the harvest cut-in.
 * init() builds the parts in a fixed order; after that update() compares the save with what is
 * shown and follows it, so adding a floor only changes the save and the scroll view is rebuilt
 * later. A touch node that swallows nothing feeds either the scroll or the tong. mCutinState is
 * shared by the input handlers and the frame step: while it is not 0, scrolling and harvesting are
 * locked.
 */
#include "game/farm/YokeijoScene.h"

#include <algorithm>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/TimelineAction.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/LayerColor.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/farm/AddFloorDialog.h"
#include "game/farm/FloorDetailDialog.h"
#include "game/farm/YokeijoBottom.h"
#include "game/farm/YokeijoChange.h"
#include "game/farm/YokeijoFloor.h"
#include "game/farm/YokeijoHelpDialog.h"
#include "game/farm/YokeijoTop.h"
#include "game/farm/YokeijoUi.h"
#include "game/minigames/miniGameMoguraScene.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/ui/WipeEgg.h"
#include "game/util/Random.h"

using namespace engine;

namespace {
struct ArmatureFiles {
  const char* image;
  const char* plist;
  const char* config;
};
// Loaded by loadArmatures() before the lock and the floors are made, because armatures are created
// by name and their data has to be registered by then.
const ArmatureFiles kArmatures[] = {
    {"Scene/Yokeijo/Niwatori/brindo2_niwa_000.png", "Scene/Yokeijo/Niwatori/brindo2_niwa_000.plist",
     "Scene/Yokeijo/Niwatori/brindo2_niwa_00.ExportJson"},
    {"Scene/Yokeijo/Niwatori/brindo2_niwa_010.png", "Scene/Yokeijo/Niwatori/brindo2_niwa_010.plist",
     "Scene/Yokeijo/Niwatori/brindo2_niwa_01.ExportJson"},
    {"Scene/Yokeijo/Niwatori/brindo2_niwa_020.png", "Scene/Yokeijo/Niwatori/brindo2_niwa_020.plist",
     "Scene/Yokeijo/Niwatori/brindo2_niwa_02.ExportJson"},
    {"Scene/Yokeijo/Niwatori/brindo2_niwa_030.png", "Scene/Yokeijo/Niwatori/brindo2_niwa_030.plist",
     "Scene/Yokeijo/Niwatori/brindo2_niwa_03.ExportJson"},
    {"Scene/Yokeijo/ykj_eggget/ykj_eggget0.png", "Scene/Yokeijo/ykj_eggget/ykj_eggget0.plist",
     "Scene/Yokeijo/ykj_eggget/ykj_eggget.ExportJson"},
    {"Scene/Yokeijo/brindo2_ykj_nazo/brindo2_ykj_nazo0.png",
     "Scene/Yokeijo/brindo2_ykj_nazo/brindo2_ykj_nazo0.plist",
     "Scene/Yokeijo/brindo2_ykj_nazo/brindo2_ykj_nazo.ExportJson"},
    {"Scene/Yokeijo/ykj_queen/ykj_queen0.png", "Scene/Yokeijo/ykj_queen/ykj_queen0.plist",
     "Scene/Yokeijo/ykj_queen/ykj_queen.ExportJson"},
};

// The harvest totals of the harvest quests 0-11.
constexpr int kHarvestThresholds[] = {100, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};

constexpr const char* kHiddenHelp = "yuj_help";
constexpr const char* kEggIcon = "ykj_egglist_%02d";
constexpr const char* kEggDigits = "eggnum_%02d";
constexpr const char* kCountUp = "list_eggget_%02d";
constexpr const char* kUnitDigit = "ykj_egglist_num_10_%d";
constexpr const char* kTensDigit = "ykj_egglist_num_%d";
constexpr const char* kBottomBg = "ykj_bottom_bg_00";
constexpr const char* kLockImage = "ykj_nazo_lock_kihon_00";
constexpr const char* kLockArmature = "brindo2_ykj_nazo";
constexpr const char* kLockRest = "lock_kihon";
constexpr const char* kLockWait = "lock_wait";
constexpr const char* kTongImage = "ykj_syukaku_00.png";
constexpr const char* kTileImage = "ykj_bg_00.png";
constexpr const char* kCutinTimeline = "ykj_cutin";
constexpr const char* kSparkleFile = "Scene/Yokeijo/brindo2_ykj_cutin_1/ykj_cutin_kira.plist";
constexpr const char* kQueenAwake = "awake_00";
constexpr const char* kQueenSleep = "sleep_00";
constexpr const char* kFloorEvent = "フロア追加%d";
constexpr const char* kFloorName = "floor_%d";
// Keys of the delayed calls. The first lets dragTong() cancel what a previous release still has
// waiting.
constexpr const char* kUnDragKey = "undrag_tong";
constexpr const char* kFloorChangeKey = "floor_change";

// These orders belong to different parents. Layout, cut-in, cover, catcher and wipe are children
// of the scene layer, so the cover (18) lies above the whole layout; the sparkle counts inside the
// cut-in layout, and the rest order the widgets and nodes within mLayout.
constexpr int kLayoutZ = 1, kScrollZ = 2, kBottomBgZ = 3, kLockZ = 4, kChallengeZ = 5, kHarvestZ = 6,
              kHelpZ = 8, kAlarmOnZ = 9, kAlarmOffZ = 10, kTongZ = 13, kEggIconZ = 14, kEggDigitZ = 15,
              kMenuZ = 16, kCutinZ = 17, kCoverZ = 18, kCatcherZ = 2000, kWipeZ = 5000, kSparkleZ = 100;
constexpr int kCoinStep = 8;
constexpr int kMoveLimit = 3;
constexpr float kUnDragDelay = 0.5f;
constexpr float kChangeDelay = 0.01f;
constexpr float kFadeIn = 0.5f, kFadeHold = 1, kFadeOut = 0.5f;
constexpr float kPop = 0.5f, kOfferPop = 0.4f;
constexpr float kSparkleDelay = 0.3f, kCutinHold = 1.2f;
constexpr float kLockX = 331, kLockY = 181;
constexpr float kWipeDuration = 0.85f;
const Vec2 kSparkleAt(320, 754);

// The decision sound of the question that turns the notifications on.
constexpr SeType kSeNoticeOnDecide = static_cast<SeType>(0);
// The chatter loop by level; level 0 is silent, its entry never played.
constexpr SeType kSeLoops[] = {static_cast<SeType>(0), static_cast<SeType>(33), static_cast<SeType>(32),
                               static_cast<SeType>(31)};
constexpr SeType kSeFloorAdded = static_cast<SeType>(37);
constexpr SeType kSeCutin = static_cast<SeType>(39);

Scene* moleGameScene() {
  return miniGameMoguraScene::createScene();
}

// The right and top edges are excluded, so a touch on the line where two stacked floors meet
// counts for the upper floor alone.
bool inside(Node* node, Touch* touch) {
  const Vec2 p = node->convertToNodeSpace(touch->getLocation());
  const Size size = node->getContentSize();
  return p.x >= 0 && p.y >= 0 && p.x < size.width && p.y < size.height;
}

// Turns the widget's touches on and hands every phase to f.
template <class F>
void onWidgetTouch(ui::Widget* widget, F f) {
  // Callers pass lookup results straight in, so a widget the layout lacks is simply skipped.
  if (!widget) return;
  widget->setTouchEnabled(true);
  widget->addTouchEventListener([f](Ref*, ui::Widget::TouchEventType type) { f(type); });
}
}  // namespace

Scene* YokeijoScene::createScene(bool start) {
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_YokeijoScene);
  return SceneChange::sceneWith(create(start));
}

YokeijoScene* YokeijoScene::create(bool start) {
  return createWith(new YokeijoScene(), [start](YokeijoScene* s) { return s->init(start); });
}

YokeijoScene::~YokeijoScene() = default;

ui::Widget* YokeijoScene::widget(const char* name) const {
  return ui::Helper::seekWidgetByName(mLayout, name);
}

// The order matters: the tutorial exists before makeScrollview() calls it, the armature data is
// loaded before the lock and floors need it, and the view height is known before the scroll view
// is sized. A missing main layout or top menu fails the scene, while a missing cut-in layout is
// tolerated and checked at each use.
bool YokeijoScene::init(bool start) {
  if (!BaseLayer::init(true)) return false;
  mTutorial = std::make_unique<YokeijoTutorial>(*this);
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) return false;
  addChild(mLayout, kLayoutZ);
  if (ui::Widget* help = widget(kHiddenHelp)) help->setVisible(false);

  mCutinLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kCutinLayout);
  if (mCutinLayout) {
    mCutinLayout->setVisible(false);
    addChild(mCutinLayout, kCutinZ);
  }
  mCutinCover = Layer::create();
  addChild(mCutinCover, kCoverZ);
  auto* cover = EventListenerTouchOneByOne::create();
  cover->setSwallowTouches(true);
  // The touch is noted even when it is not claimed. Outside the cut-in the cover returns false and
  // lets it through; during the cut-in it swallows it, so the widgets and floors below get
  // nothing.
  cover->onTouchBegan = [this](Touch*, Event*) {
    mTouched = true;
    return mCutinState != 0;
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(cover, mCutinCover);
  mCutinAction = IFActionManagerEx::getInstance()->playActionByName(kCutinFile, kCutinTimeline);

  loadArmatures();
  initEggList();
  mTong = Sprite::create(kTongImage);
  mTong->setVisible(false);
  mLayout->addChild(mTong, kTongZ);
  initLock();

  ui::Widget* bottomBg = widget(kBottomBg);
  if (bottomBg) bottomBg->setLocalZOrder(kBottomBgZ);
  // The sprite is made only to measure one tile; this height is the margin used in all the scroll
  // sums.
  mBackgroundHeight = Sprite::create(kTileImage)->getContentSize().height;
  const Size visible = Director::getInstance()->getVisibleSize();
  mViewHeight = visible.height - (bottomBg ? bottomBg->getContentSize().height : 0);
  makeScrollview();
  initControls();

  // Run by the top menu on the way out. The chatter loop plays in the AudioManager singleton and
  // not in a node of this scene, so it is stopped explicitly.
  auto* leave = CallFunc::create([] {
    AudioManager::getInstance()->stopLoopSe();
    IFGUIReader::destroyInstance();
  });
  mTopMenu = TopMenuLayer::create(leave, ETopMenuLayerStatus_Yokeijo, start);
  if (!mTopMenu) return false;
  mTopMenu->setPosition(Vec2::ZERO);
  mLayout->addChild(mTopMenu, kMenuZ);

  // Starting from the held amount keeps updateCoins() from counting up from a stale value when the
  // scene opens.
  mShownCoins = SaveData::getInstance()->getCoin();
  addTouchCatcher();
  setTamagoCnt(true);
  mTutorial->start();
  SaveData::getInstance()->SaveDataDoIfFlag();
  scheduleUpdate();
  return true;
}

void YokeijoScene::loadArmatures() {
  IFArmatureDataManager* data = IFArmatureDataManager::getInstance();
  for (const ArmatureFiles& files : kArmatures)
    data->addArmatureFileInfo(files.image, files.plist, files.config);
}

void YokeijoScene::initEggList() {
  for (int i = 0; i < kEggKinds; ++i) {
    mEggIcons[i] = widget(YokeijoUi::numbered(kEggIcon, i).c_str());
    mEggDigits[i] = widget(YokeijoUi::numbered(kEggDigits, i).c_str());
    for (auto [node, z] :
         {std::pair<ui::Widget*, int>{mEggIcons[i], kEggIconZ}, {mEggDigits[i], kEggDigitZ}}) {
      if (!node) continue;
      node->setVisible(false);
      node->setLocalZOrder(z);
    }
    // Playing and stopping at once yields a handle to the count-up animation, which setTamagoCnt()
    // plays when that kind's number changes.
    mCountUp[i] = IFActionManagerEx::getInstance()->playActionByName(
        kLayoutFile, YokeijoUi::numbered(kCountUp, i), CallFunc::create([] {}));
    if (mCountUp[i]) mCountUp[i]->stop();
  }
}

void YokeijoScene::initLock() {
  ui::Widget* challenge = widget(kChallenge);
  if (!challenge) return;
  // The still picture gives way to the animated lock placed on the layout.
  if (ui::Widget* still = ui::Helper::seekWidgetByName(challenge, kLockImage)) still->setVisible(false);
  mLock = Armature::create(kLockArmature);
  if (mLock) {
    mLock->getAnimation()->play(kLockRest);
    mLock->getAnimation()->setMovementEventCallFunc(
        [this](Armature*, MovementEventType type, const std::string& movement) {
          // Only the end of the waiting movement returns the lock to rest; the end of the rest
          // movement must not reset the timer.
          if (type != MovementEventType::COMPLETE || movement != kLockWait) return;
          mLock->getAnimation()->play(kLockRest);
          // At least one second plus tenths: a pick of 25 gives 25 / 10 + 1 = 3.5 seconds of rest.
          // The timer is refilled before mLockWaiting is cleared, otherwise updateLock() would
          // start the next movement at once.
          mLockTimer = static_cast<float>(Random::pick(40)) / 10 + 1;
          mLockWaiting = false;
        });
    mLockTimer = static_cast<float>(Random::pick(40)) / 10 + 1;
    mLock->setPosition(kLockX, kLockY);
    mLayout->addChild(mLock, kLockZ);
  }
  challenge->setLocalZOrder(kChallengeZ);
  onWidgetTouch(challenge, [this](ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::ENDED) onClickChallenge();
  });
}

void YokeijoScene::initControls() {
  ui::Widget* harvest = widget(kHarvestButton);
  if (harvest) {
    harvest->setLocalZOrder(kHarvestZ);
    onWidgetTouch(harvest, [this, harvest](ui::Widget::TouchEventType type) {
      // If a cut-in begins while the button is held, the release is ignored here; state 1 of
      // updateCutin() has already put the tong away and shown the button again.
      if (!mTutorial->allowsHarvest() || mCutinState != 0) return;
      if (type == ui::Widget::TouchEventType::BEGAN) {
        dragTong();
        // The button is hidden for as long as the tong is out and comes back on release or cancel
        // alike.
        harvest->setVisible(false);
      } else if (type != ui::Widget::TouchEventType::MOVED) {
        unDragTong();
        harvest->setVisible(true);
      }
    });
  }
  ui::Widget* help = widget(kHelpButton);
  if (help) help->setLocalZOrder(kHelpZ);
  onWidgetTouch(help, [this](ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::ENDED) onClickHelp();
  });
  const bool notice = SaveData::getInstance()->getYokeijoNotice();
  // Two buttons share one setting and exactly the one matching it is visible. The flag passed to
  // onClickAlarm() is therefore the state at the time of the tap, not the one wanted.
  for (const bool on : {true, false}) {
    ui::Widget* button = widget(on ? kAlarmOn : kAlarmOff);
    if (!button) continue;
    button->setLocalZOrder(on ? kAlarmOnZ : kAlarmOffZ);
    button->setVisible(notice == on);
    onWidgetTouch(button, [this, on](ui::Widget::TouchEventType type) {
      if (type == ui::Widget::TouchEventType::ENDED) onClickAlarm(on);
    });
  }
}

void YokeijoScene::addTouchCatcher() {
  mTouchCatcher = Node::create();
  const Size size = Director::getInstance()->getVisibleSize();
  mTouchCatcher->setContentSize(size);
  mTouchCatcher->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  addChild(mTouchCatcher, kCatcherZ);
  auto* listener = EventListenerTouchOneByOne::create();
  // Not swallowing lets the same touch go on to the buttons and floors, while this node still
  // tracks it for scrolling and for telling a drag from a tap.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](Touch* touch, Event* event) {
    onCatcherBegan(touch, event);
    return true;
  };
  listener->onTouchMoved = [this](Touch* touch, Event* event) { onCatcherMoved(touch, event); };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { onCatcherEnded(touch, event); };
  // A cancelled touch ends like a lifted one, so the tong cannot stay out after an interruption.
  listener->onTouchCancelled = [this](Touch* touch, Event* event) { onCatcherEnded(touch, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mTouchCatcher);
}

// --- the scroll view --------------------------------------------------------------------------------

void YokeijoScene::makeScrollview() {
  // Removing the old view takes its floors with it, so the raw pointers in mFloors, mTop and the
  // tutorial's marker are dropped before anything new is built.
  if (mScrollView) mScrollView->removeFromParentAndCleanup(true);
  mFloors.clear();
  mTop = nullptr;
  mTutorial->forgetScrollMarker();
  const Size visible = Director::getInstance()->getVisibleSize();
  mScrollView = ui::ScrollView::create();
  // The widget's own touch handling stays off because mScroll moves the container from the
  // catcher's touches.
  mScrollView->setTouchEnabled(false);
  mScrollView->setBounceEnabled(false);
  mScrollView->setDirection(ui::ScrollView::Direction::VERTICAL);
  mLayout->addChild(mScrollView, kScrollZ);

  const float bg = mBackgroundHeight;
  mBottom = YokeijoBottom::create();
  const float bottomHeight = mBottom->getContentSize().height;
  // The view is one tile taller than the visible area and starts one tile lower, which is why
  // scrolling with the tong stops at -bg and not at 0.
  mScrollView->setContentSize(Size(visible.width, mViewHeight + bg));
  mScrollView->setPosition(Vec2(0, visible.height - mViewHeight - bg));
  // A quarter of the bottom part hangs below the container's origin. With a height of 400 it spans
  // -100 to 300, and the first floor starts at 300.
  mBottom->setPosition(0, -0.25f * bottomHeight);
  mScrollView->addChild(mBottom);
  float y = 0.75f * bottomHeight;

  const auto& records = SaveData::getInstance()->getYokeijo();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    YokeijoFloor* floor = YokeijoFloor::create(records[i].get(), i + 1);
    // A floor that cannot be made leaves no gap, since y only grows for floors that were added.
    if (!floor) continue;
    floor->setName(YokeijoUi::numbered(kFloorName, i));
    floor->setPosition(0, y);
    y += floor->getContentSize().height;
    mScrollView->addChild(floor);
    addFloorListener(floor, i);
    mFloors.push_back(floor);
  }
  // The part that offers a new floor is shown only while the farm is below its maximum; mTop stays
  // null on a full farm.
  if (records.size() < static_cast<size_t>(YokeijoTop::kMaxFloors)) {
    mTop = YokeijoTop::create([this] { onAddFloor(); });
    mTop->setPosition(0, y);
    y += mTop->getContentSize().height;
    mScrollView->addChild(mTop);
  }
  // Background tiles continue above the last part and one lies under the bottom part, so the
  // margins never show an empty area.
  for (int k = 0; k < 3; ++k) {
    YokeijoUi::addSprite(mScrollView, kTileImage, Vec2(0, y + k * bg), 0, Vec2::ANCHOR_BOTTOM_LEFT);
  }
  YokeijoUi::addSprite(mScrollView, kTileImage, Vec2(0, -0.25f * bottomHeight - bg), 0,
                       Vec2::ANCHOR_BOTTOM_LEFT);
  float inner = y + bg;
  // A farm with a single floor gets one more tile of scroll height.
  if (records.size() == 1) inner += bg;
  mScrollView->setInnerContainerSize(Size(visible.width, inner));
  mScroll.setScrollView(
      mScrollView, bg,
      mShowTopAfterRebuild ? EIFUIScrollViewStartPosition_Top : EIFUIScrollViewStartPosition_Bottom);
  // Counts the records and not the floors made. If a floor failed and mFloors were counted,
  // update() would see a difference and rebuild the view in each frame.
  mFloorCount = static_cast<int>(records.size());
}

void YokeijoScene::addFloorListener(YokeijoFloor* floor, int index) {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [floor](Touch* touch, Event*) {
    // Refusing touches outside the floor leaves them to the other listeners; an accepted one is
    // swallowed and lights the floor until it ends or is cancelled.
    if (!inside(floor, touch)) return false;
    floor->setIsShowTouchLayer(true);
    return true;
  };
  listener->onTouchEnded = [this, floor, index](Touch* touch, Event*) {
    floor->setIsShowTouchLayer(false);
    // A tap counts only if the finger did not scroll and was lifted on the same floor. mDragMoved
    // is cleared at the next touch, not at the end of this one, so it is still valid here.
    if (mDragMoved || !inside(floor, touch)) return;
    onFloorTapped(index);
  };
  listener->onTouchCancelled = [floor](Touch*, Event*) { floor->setIsShowTouchLayer(false); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, floor);
}

// --- touches and the tong ---------------------------------------------------------------------------

void YokeijoScene::onCatcherBegan(Touch* touch, Event* event) {
  mTouched = true;
  // During a cut-in the touch is only remembered for state 4; scroll and tong stay as the cut-in
  // left them.
  if (mCutinState != 0) return;
  if (!mTong->isVisible()) mScroll.onTouchBegan(touch, event);
  // The tong follows the finger even while hidden, so it is already in place when dragTong() shows
  // it.
  mTong->setPosition(mLayout->convertToNodeSpace(touch->getLocation()));
  mTouching = true;
  mDragMoved = false;
  mMoveCount = 0;
}

void YokeijoScene::onCatcherMoved(Touch* touch, Event* event) {
  if (mCutinState != 0) return;
  mTouching = true;
  if (!mTong->isVisible()) {
    mScroll.onTouchMoved(touch, event);
    // Small jitters still count as a tap: the first three move events are let pass and the fourth
    // makes it a drag. Holding the counter at the limit keeps it from growing on long drags.
    if (++mMoveCount > kMoveLimit) {
      mMoveCount = kMoveLimit;
      mDragMoved = true;
    }
  }
  mTong->setPosition(mLayout->convertToNodeSpace(touch->getLocation()));
  if (!mTong->isVisible()) return;
  // Only the view's own offset is taken off, so p is in scroll view space; sweep() adds the
  // container's offset to each floor.
  const Vec2 p(touch->getLocation().x, touch->getLocation().y - mScrollView->getPositionY());
  for (YokeijoFloor* floor : mFloors) sweep(floor, p);
}

// Brings the touch into floor space and offers the floor two rectangles of the tong for its eggs
// and chickens.
void YokeijoScene::sweep(YokeijoFloor* floor, const Vec2& p) {
  const Size tong = mTong->getContentSize();
  const float innerY = mScrollView->getInnerContainer()->getPositionY();
  // The box is extended by the tong's height, so a tong near the upper edge still reaches the
  // floor. With a floor at 300, the container at -100 and a tong 80 high, the box starts at 300 -
  // 100 - 10 = 190.
  const Rect box(floor->getPositionX(), floor->getPositionY() + innerY - tong.height * 0.125f,
                 floor->getContentSize().width, floor->getContentSize().height + tong.height);
  if (!box.containsPoint(p)) return;
  // Measured from the extended box, so y lies an eighth of the tong's height above the true floor
  // coordinate: in the example a touch at 250 gives 60, not 50.
  const Vec2 q(p.x - box.origin.x, p.y - box.origin.y);
  const float w = tong.width, h = tong.height;
  // Left half and lower half together form an L; the upper right quarter picks up nothing. For a
  // 100 by 80 tong at (200, 60) they cover x 150-200, y 20-120 and x 150-250, y 20-60.
  for (const Rect& rect :
       {Rect(q.x - w / 2, q.y - h / 2, w / 2, h + 20), Rect(q.x - w / 2, q.y - h / 2, w, h / 2)}) {
    floor->getEgg(rect);
    floor->getNiwatori(rect);
  }
}

void YokeijoScene::onCatcherEnded(Touch* touch, Event* event) {
  // Going on would clear the stop flag that the cut-in holds while it moves the container itself.
  if (mCutinState != 0) return;
  mScroll.onTouchEnded(touch, event);
  mTong->setVisible(false);
  mScroll.setStopFlg(false);
  mTouching = false;
}

void YokeijoScene::dragTong() {
  // A release less than half a second ago still has its cleanup waiting; without this it would
  // stay scheduled into the new drag.
  unschedule(kUnDragKey);
  mTopMenu->buttonHidden(true);
  for (int i = 0; i < kEggKinds; ++i) {
    if (mEggIcons[i]) mEggIcons[i]->setVisible(true);
    if (mEggDigits[i]) mEggDigits[i]->setVisible(true);
  }
  mTutorial->setHarvestMarkerVisible(false);
  for (YokeijoFloor* floor : mFloors) floor->setEsaVisible(false);
  mTong->setVisible(true);
  mScroll.setStopFlg(true);
  // Picked up in the lower third, the tong would otherwise scroll the farm down at once;
  // scrollWithTong() arms this when the tong has left that third.
  mScrollDownArmed = false;
}

// The schedules come first because rebuilding them marks the save dirty, and the write after them
// then holds the new times. The notification is refreshed last.
void YokeijoScene::rebuildAllLays() {
  for (YokeijoFloor* floor : mFloors) floor->createLayEggTable();
  SaveData::getInstance()->SaveDataDoIfFlag();
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, true);
}

// Ends a harvest in two steps: schedules, save and tong right away, the menu and counters half a
// second later.
void YokeijoScene::unDragTong() {
  rebuildAllLays();
  putTongAway();
  scheduleOnce(
      [this](float) {
        // The tong may have been taken out again in the meantime; then the counters have to stay.
        if (mTong->isVisible()) return;
        mTopMenu->buttonHidden(false);
        for (int i = 0; i < kEggKinds; ++i) {
          if (mEggIcons[i]) mEggIcons[i]->setVisible(false);
          if (mEggDigits[i]) mEggDigits[i]->setVisible(false);
        }
        // An egg takes 0.25 s to rise, so one touched at the last moment can still be counted
        // within the delay. The schedules are built once more from the state after that.
        for (YokeijoFloor* floor : mFloors) floor->createLayEggTable();
        mTutorial->setHarvestMarkerVisible(true);
        for (YokeijoFloor* floor : mFloors) floor->setEsaVisible(true);
        SaveData::getInstance()->SaveDataDoIfFlag();
        PlatformIF::LocalNotificationIF::sendBoilNotification(false, true);
      },
      kUnDragDelay, kUnDragKey);
}

void YokeijoScene::putTongAway() {
  mTong->setVisible(false);
  mScroll.setStopFlg(false);
  mScrollDownArmed = false;
}

// Shows each kind's number with two stacks of ten digit pictures, of which one per stack is
// visible. Unchanged kinds are skipped, so calling it in each frame is cheap; the first call sets
// the digits without the count-up animation.
void YokeijoScene::setTamagoCnt(bool initial) {
  SaveData* save = SaveData::getInstance();
  for (int i = 0; i < kEggKinds; ++i) {
    const int n = save->getEggNum(static_cast<EItemTamago>(i));
    if (n == mShownEggs[i]) continue;
    mShownEggs[i] = n;
    if (!initial && mCountUp[i]) mCountUp[i]->play();
    if (!mEggDigits[i]) continue;
    for (int d = 0; d < 10; ++d) {
      // Just the last two digits are shown, with a leading zero: 37 lights 7 and 3, 5 reads 05,
      // and 137 reads 37 as well.
      if (ui::Widget* unit = ui::Helper::seekWidgetByName(mEggDigits[i], YokeijoUi::numbered(kUnitDigit, d)))
        unit->setVisible(d == n % 10);
      if (ui::Widget* tens = ui::Helper::seekWidgetByName(mEggDigits[i], YokeijoUi::numbered(kTensDigit, d)))
        tens->setVisible(d == n / 10 % 10);
    }
  }
}

// --- per frame --------------------------------------------------------------------------------------

void YokeijoScene::update(float dt) {
  // The icons are visible only around a harvest, so the menu's mark waits until they are gone.
  if (mEggIcons[0] && !mEggIcons[0]->isVisible() && SaveData::getInstance()->isAchieveQuest())
    mTopMenu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
  updateLoopSound();
  // A changed number of records is the signal to rebuild. It is held back during the fade-in of
  // the black layer so that the old floors are replaced out of sight.
  if (!mFading && static_cast<int>(SaveData::getInstance()->getYokeijo().size()) != mFloorCount) {
    makeScrollview();
    rebuildAllLays();
  }
  updateCoins();
  updateLock(dt);
  setTamagoCnt(false);
  updateCutin(dt);
  mScroll.update(dt);
  scrollWithTong();
  mTutorial->update();
}

// Maps the awake chickens of all floors to a loudness level: none is 0, 1-5 is 1, 6-10 is 2 and 11
// or more is 3. The loop is touched only when the level changes, or it would restart in each
// frame.
void YokeijoScene::updateLoopSound() {
  int awake = 0;
  for (YokeijoFloor* floor : mFloors) awake += floor->getNotSleet();
  const int level = awake > 10 ? 3 : awake > 5 ? 2 : awake > 0 ? 1 : 0;
  if (level == mLoopLevel) return;
  mLoopLevel = level;
  AudioManager* audio = AudioManager::getInstance();
  audio->stopLoopSe();
  if (level > 0) audio->playLoopSe(kSeLoops[level]);
}

void YokeijoScene::updateCoins() {
  const int held = SaveData::getInstance()->getCoin();
  if (mShownCoins == held) return;
  // Spending shows at once, while income climbs by 8 per frame and stops exactly at the held
  // amount: from 100 to 120 it shows 108, 116, 120.
  mShownCoins = mShownCoins > held ? held : std::min(held, mShownCoins + kCoinStep);
  mTopMenu->dispCoin(mShownCoins);
}

void YokeijoScene::updateLock(float dt) {
  if (!mLock) return;
  mLockTimer -= dt;
  // While the waiting movement plays the timer keeps falling below zero; the flag stops it from
  // being started again until its end event refills the timer.
  if (mLockTimer > 0 || mLockWaiting) return;
  mLock->getAnimation()->play(kLockWait);
  mLockWaiting = true;
}

void YokeijoScene::placeInner(float y) {
  mScroll.setInnerPosition(Vec2(0, y));
}

// Scrolls while the tong is held near an edge. It runs in each frame and not on move events, so a
// finger held still keeps scrolling, faster the closer it is to the edge.
void YokeijoScene::scrollWithTong() {
  if (!mTouching || !mTong->isVisible()) return;
  const float v = mScrollView->getContentSize().height;
  const float t = mTong->getPositionY() - mScrollView->getPositionY();
  const float c = mScrollView->getInnerContainer()->getPositionY();
  const float bg = mBackgroundHeight;
  if (t < v / 3) {
    if (!mScrollDownArmed) return;
    // With a view height of 900 and the tong at 150, the step is 150 / 300 * 30 = 15 per frame
    // towards the bottom floors, ending at -bg.
    placeInner(std::min(c - (t - v / 3) / (v / 3) * 30, -bg));
    return;
  }
  mScrollDownArmed = true;
  // The upper zone starts half a tile above two thirds. With a height of 900 and a tile of 100
  // that is 650, and a tong at 780 moves the container by 130 / 650 * 60 = 12 per frame.
  const float top = 2 * v / 3 + bg / 2;
  if (t < top) return;
  const float inner = mScrollView->getInnerContainerSize().height;
  placeInner(std::max(c - (t - top) / top * 60, bg - (inner - v)));
}

// --- the harvest cut-in -----------------------------------------------------------------------------

void YokeijoScene::updateCutin(float dt) {
  switch (mCutinState) {
    case 0: {
      const int harvest = SaveData::getInstance()->getHarvestNumber();
      for (int q = 0; q < static_cast<int>(std::size(kHarvestThresholds)); ++q) {
        // The first quest reported as still to be shown decides alone. The thresholds rise with
        // the index, so if it is not reached no later one is; if several are, each gets its own
        // cut-in in turn.
        if (!Quest::isShowClearDialog(static_cast<EQuest>(q))) continue;
        if (harvest >= kHarvestThresholds[q]) {
          mCutinQuest = q;
          mCutinState = 1;
        }
        break;
      }
      break;
    }
    case 1:
      if (ui::Widget* harvest = widget(kHarvestButton)) harvest->setVisible(true);
      // Puts everything back as if the button had been released. This clears the stop flag, so the
      // flag has to be raised after it.
      unDragTong();
      mTong->setVisible(false);
      mScroll.setStopFlg(true);
      mTouching = false;
      mSavedInner = mScrollView->getInnerContainer()->getPositionY();
      if (mBottom->getQueen()) mBottom->getQueen()->getAnimation()->play(kQueenAwake);
      mCutinTimer = 0;
      mCutinState = 2;
      break;
    case 2: {
      mCutinTimer += dt;
      // The way to 0 takes two seconds from any height: from -800 the container is at -400 after
      // one second. Already at 0, it goes on in the same frame.
      const float y = std::min(0.0f, mSavedInner - mSavedInner * mCutinTimer * 0.5f);
      placeInner(y);
      mScroll.setStopFlg(true);
      if (y < 0) break;
      AudioManager::getInstance()->playSe(kSeCutin);
      if (mCutinLayout) mCutinLayout->setVisible(true);
      if (mCutinAction) mCutinAction->play();
      // The sparkle appears after 0.3 s and the wait for a touch starts 1.2 s later.
      runAction(Sequence::create(DelayTime::create(kSparkleDelay), CallFunc::create([this] {
                                   if (!mCutinLayout) return;
                                   mSparkle = ParticleSystem::create(kSparkleFile);
                                   mSparkle->setPosition(kSparkleAt);
                                   mCutinLayout->addChild(mSparkle, kSparkleZ);
                                 }),
                                 DelayTime::create(kCutinHold),
                                 CallFunc::create([this] { mCutinState = 4; })));
      mCutinState = 3;
      // Touches made during the scroll are forgotten. One made while the animation plays is kept
      // and ends the cut-in as soon as state 4 is reached.
      mTouched = false;
      break;
    }
    case 4:
      if (mTouched) onCutinTouched();
      break;
    case 6: {
      mCutinTimer += dt;
      // Four times as fast as the way down: the saved position is reached after half a second, and
      // only then is scrolling given back to the player.
      const float y = std::max(mSavedInner, mSavedInner * mCutinTimer * 2);
      placeInner(y);
      if (y > mSavedInner) break;
      mScroll.setStopFlg(false);
      mCutinState = 0;
      break;
    }
    default:
      break;
  }
}

void YokeijoScene::onCutinTouched() {
  if (mSparkle) {
    mSparkle->removeFromParentAndCleanup(true);
    mSparkle = nullptr;
  }
  mCutinState = 5;
  // Captures nothing but the scene pointer, so the copy handed to the dialog stays valid after
  // this function returns.
  const auto finish = [this] {
    if (mBottom->getQueen()) mBottom->getQueen()->getAnimation()->play(kQueenSleep);
    if (mCutinLayout) mCutinLayout->setVisible(false);
    mCutinTimer = 0;
    mCutinState = 6;
  };
  // Without a quest or a dialog no callback would ever come, and state 5 would hold the input
  // locked; finish() is therefore run directly.
  if (mCutinQuest == kNoQuest) return finish();
  const EQuest quest = static_cast<EQuest>(mCutinQuest);
  Quest::setIsAchieveQuest(quest, true);
  QuestDialog* dialog = QuestDialog::create(quest, true, true, true);
  if (!dialog) return finish();
  dialog->setCallback([finish](QuestDialogButton) { finish(); });
  dialog->show(kPop);
}

// --- dialogs ----------------------------------------------------------------------------------------

void YokeijoScene::onFloorTapped(int index) {
  if (!mTutorial->allowsFloorTap(index)) return;
  // The dialog's callbacks are set once and read this index when they run. The dialog can thus be
  // reused for another floor, and no pointer to a floor is kept that a rebuild would leave
  // dangling.
  mTouchedFloor = index;
  if (mFloorDialog) {
    mFloorDialog->initLayout(index);
  } else {
    mFloorDialog = FloorDetailDialog::create(index, mTopMenu);
    if (!mFloorDialog) return;
    const auto change = [this] {
      scheduleOnce(
          [this](float) {
            // The floor is looked up again after the delay and the index checked, since the scroll
            // view may have been rebuilt in between.
            if (mTouchedFloor < static_cast<int>(mFloors.size()))
              YokeijoChange::commit(*mFloors[mTouchedFloor]->getRecord());
          },
          kChangeDelay, kFloorChangeKey);
    };
    mFloorDialog->setBuyCallback([this, change](ENiwatoriType breed) {
      if (mTouchedFloor >= static_cast<int>(mFloors.size())) return;
      mFloors[mTouchedFloor]->addNiwatori(breed);
      mTopMenu->updateCoin();
      mTopMenu->updateBill();
      change();
    });
    mFloorDialog->setSellCallback([this, change](int chicken) {
      if (mTouchedFloor >= static_cast<int>(mFloors.size())) return;
      mFloors[mTouchedFloor]->delNiwatori(chicken);
      mTopMenu->updateCoin();
      change();
    });
  }
  mFloorDialog->show();
}

void YokeijoScene::onAddFloor() {
  if (!mTutorial->allowsAddFloor()) return;
  const int n = static_cast<int>(SaveData::getInstance()->getYokeijo().size());
  GenericDialog* ask =
      n == 1 ? GenericDialog::create(DialogContent::kFloorAddAsk)
             : AddFloorDialog::create(DialogContent::kFloorAddAskIcons, YokeijoTop::getFloorPrice(n));
  if (!ask) return;
  ask->setCallback([this, ask, n](DialogButton button) {
    if (button != DialogButton_Yes) return;
    // The money is checked on the answer and not when the dialog opens, so the amount held at that
    // moment counts.
    if (SaveData::getInstance()->getMoney() < YokeijoTop::getFloorPrice(n)) {
      ask->setIsCloseAction(false);
      showShortOfBills();
      return;
    }
    addFloor();
  });
  ask->show();
}

// Adds the record and charges for it without touching the scroll view; update() notices the new
// count and rebuilds.
void YokeijoScene::addFloor() {
  SaveData* save = SaveData::getInstance();
  const int n = static_cast<int>(save->getYokeijo().size());
  // Price and tracked number go by the count before the new record is added. The charge comes
  // after the record exists, so a failed add costs nothing, and one save then covers both changes.
  const int price = YokeijoTop::getFloorPrice(n);
  SaveDataYokeijo* floor = save->addYoKeijo();
  if (!floor) return;
  floor->init();
  save->delMoney(price);
  mTopMenu->updateBill();
  save->SaveDataDoIfFlag();
  // After the second floor is bought the view starts at the bottom, after later ones at the top,
  // where the new floor is.
  runAddFloorFade(n != 1);
  GoogleAnalytics::trackButtonEvent(YokeijoUi::numbered(kFloorEvent, n));
}

void YokeijoScene::runAddFloorFade(bool showTop) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  // Set in the same call that added the record, before update() can run again. Without a running
  // scene it stays false and the rebuild happens with no fade.
  mFading = true;
  const Size size = Director::getInstance()->getVisibleSize();
  LayerColor* black = LayerColor::create(Color4B(0, 0, 0, 0), size.width, size.height);
  black->setName("floor_fade");
  auto* swallow = EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [](Touch*, Event*) { return true; };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, black);
  scene->addChild(black, kFadeZOrder);
  black->runAction(Sequence::create(FadeTo::create(kFadeIn, 255), CallFunc::create([this, showTop] {
                                      // The screen is fully black here. Clearing the flag lets the
                                      // next update() rebuild the view, which has the one-second
                                      // hold to settle before the layer fades out and removes
                                      // itself.
                                      mFading = false;
                                      mShowTopAfterRebuild = showTop;
                                      AudioManager::getInstance()->playSe(kSeFloorAdded);
                                    }),
                                    DelayTime::create(kFadeHold), FadeTo::create(kFadeOut, 0),
                                    RemoveSelf::create()));
}

void YokeijoScene::showShortOfBills() {
  GenericDialog* shortOf = GenericDialog::create(DialogContent::kBillsShort);
  if (!shortOf) return;
  shortOf->setIsCloseAction(false);
  shortOf->setCallback([this](DialogButton) { showOfferDialog(); });
  shortOf->show();
}

void YokeijoScene::showOfferDialog() {
  if (!mOfferDialog) {
    mOfferDialog = TapjoyDialog::create();
    if (!mOfferDialog) return;
    // The dialog is made once and kept, so the callback is set only on creation.
    mOfferDialog->setCallback([this] { YokeijoUi::showOfferWallNotice(mTopMenu); });
  }
  mOfferDialog->show(kOfferPop);
}

void YokeijoScene::onClickAlarm(bool on) {
  if (!YokeijoTutorial::isDone() && !mTutorial->allowsAlarm()) return;
  GenericDialog* ask =
      GenericDialog::create(on ? DialogContent::kFarmNoticeOffAsk : DialogContent::kFarmNoticeOnAsk);
  if (!ask) return;
  if (!on) ask->setDecisionSe(kSeNoticeOnDecide);
  ask->setCallback([this, on](DialogButton button) {
    // Either answer moves the tutorial on; only a yes changes the setting.
    mTutorial->setAlarmAnswered();
    if (button != DialogButton_Yes) return;
    if (ui::Widget* onButton = widget(kAlarmOn)) onButton->setVisible(!on);
    if (ui::Widget* offButton = widget(kAlarmOff)) offButton->setVisible(on);
    // The new setting is stored before rebuildAllLays(), which writes the save and refreshes the
    // notification.
    SaveData::getInstance()->setYokeijoNotice(!on);
    rebuildAllLays();
  });
  ask->show();
}

void YokeijoScene::onClickHelp() {
  if (!YokeijoTutorial::isDone()) return;
  // A failed creation leaves the pointer null, so the next tap tries again.
  if (!mHelpDialog) mHelpDialog = YokeijoHelpDialog::create();
  if (mHelpDialog) mHelpDialog->show();
}

void YokeijoScene::onClickChallenge() {
  if (!YokeijoTutorial::isDone()) return;
  if (GenericDialog* soon = GenericDialog::create(DialogContent::kMiniGameComing)) soon->show();
}

void YokeijoScene::startGameTamago() {
  WipeEgg* wipe = WipeEgg::create(EKindWipe_Close, kWipeDuration);
  if (!wipe) return;
  // Does the same cleanup as the top menu's leave callback and also saves, because this path
  // changes the scene by itself. It waits for the wipe's callback, so the farm stays alive while
  // it closes.
  wipe->setCallback([] {
    AudioManager::getInstance()->stopLoopSe();
    IFGUIReader::destroyInstance();
    SaveData::getInstance()->SaveDataDoIfFlag();
    SceneChange::replace(moleGameScene());
  });
  addChild(wipe, kWipeZ);
}
