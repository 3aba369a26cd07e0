/*
 * Shows the title, starts the game on a touch and slides the update-history panel in and out. A
 * touch sets mStarted, plays a white flash and then calls startGame, which either replaces the
 * scene or lets the title accept touches again. The panel buttons merely record the wanted
 * direction in mPanelState; update turns it into a slide and moves the web view along with the
 * panel on each frame. The web view exists from the first press of the history button and outlives
 * a closed panel until the next press or the destructor.
 */
#include "game/app/TitleScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchAllAtOnce.h"
#include "engine/node/LayerColor.h"
#include "engine/ui/Text.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/platform/AdMobIF.h"
#include "game/platform/AppInterface.h"
#include "game/platform/CommonIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/IFWebView.h"
#include "game/ui/ServerUrl.h"
#include "game/ui/TopMenuScenes.h"
#include "game/ui/WipeEgg.h"

using namespace engine;

namespace {

constexpr SeType kSeStart = static_cast<SeType>(0);
constexpr float kBgmDelay = 0.25f;
// The flash reaches full white after 0.4 s and holds for 0.1 s, so startGame runs 0.5 s after the
// touch.
constexpr float kFlashIn = 0.4f;
constexpr float kFlashHold = 0.1f;
constexpr float kFadeToGame = 1.0f;
constexpr float kPanelEaseRate = 0.3f;
// Higher than SceneChange::kWipeZOrder, so the fade also lies above a wipe added to the same
// scene.
constexpr int kGameFadeZOrder = 0x7FFF;

}  // namespace

Scene* TitleScene::createScene() {
  return SceneChange::sceneWith(create());
}

TitleScene* TitleScene::create() {
  return createInit(new TitleScene());
}

TitleScene::~TitleScene() {
  destroyWebView();
}

bool TitleScene::init() {
  if (!BaseLayer::init(true)) return false;
  scheduleOnce(&TitleScene::initPlayBgm, kBgmDelay);

  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  // A missing layout or panel file makes init fail, whereas a missing child widget just leaves its
  // feature out.
  if (!layout) return false;
  addChild(layout);
  layout->setTouchEnabled(false);
  if (auto* history = dynamic_cast<ui::Widget*>(layout->getChildByName("title_histry")))
    history->addTouchEventListener(
        [this](Ref* sender, ui::Widget::TouchEventType type) { goCallback(sender, type); });
  if (auto* version = dynamic_cast<ui::Text*>(layout->getChildByName("Label_39")))
    version->setString("ver " + PlatformIF::CommonIF::getAppVersion());
  mStartPrompt = dynamic_cast<ui::Widget*>(layout->getChildByName("title_start"));
  if (mStartPrompt) mStartPrompt->setVisible(false);

  auto* touches = EventListenerTouchAllAtOnce::create();
  touches->onTouchesBegan = [this](const std::vector<Touch*>& all, Event* event) {
    onTouchesBegan(all, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

  mPanel = IFGUIReader::getInstance()->widgetFromJsonFile(kPanelLayout);
  if (!mPanel) return false;
  // Hangs below the screen; while shown it takes every touch, so none reaches the title below.
  mPanel->setAnchorPoint(Vec2(0, 1));
  mPanel->setPosition(Vec2(0, 0));
  mPanel->setTouchEnabled(true);
  addChild(mPanel, kPanelZOrder);
  if (auto* close = dynamic_cast<ui::Widget*>(mPanel->getChildByName("rireki_cancel")))
    close->addTouchEventListener(
        [this](Ref* sender, ui::Widget::TouchEventType type) { closeCallback(sender, type); });
  // Without a bar the height stays 0 and the web view uses the full window height.
  if (Node* bar = mPanel->getChildByName("rireki_bar")) mBarHeight = bar->getContentSize().height;

  // The same save test that sends the boot through its store check decides here whether the ad
  // view is shown.
  if (!SaveData::getInstance()->getPlaydataInitSuccess()) PlatformIF::AdMobIF::showAdView();
  addChild(WipeEgg::create(EKindWipe_Open, SceneChange::kWipeDuration), SceneChange::kWipeZOrder);
  scheduleUpdate();
  return true;
}

void TitleScene::onEnter() {
  BaseLayer::onEnter();
  scheduleOnce(&TitleScene::showTouchMe, kPromptDelay);
}

void TitleScene::initPlayBgm(float) {
  AudioManager::getInstance()->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
}

void TitleScene::showTouchMe(float) {
  if (!mStartPrompt) return;
  mStartPrompt->setVisible(true);
  IFActionManagerEx::getInstance()->playActionByName(kLayoutFile, "title_start");
}

void TitleScene::onTouchesBegan(const std::vector<Touch*>&, Event*) {
  // Further touches during the flash are ignored; otherwise each would add a flash and start the
  // game again.
  if (mStarted) return;
  mStarted = true;
  AudioManager::getInstance()->playSe(kSeStart);
  const Size win = Director::getInstance()->getWinSize();
  auto* flash = LayerColor::create(Color4B(255, 255, 255, 0), win.width, win.height);
  addChild(flash, kFlashZOrder);
  flash->runAction(Sequence::create(FadeTo::create(kFlashIn, 255), DelayTime::create(kFlashHold),
                                    CallFunc::create([this, flash] {
                                      if (startGame()) return;
                                      // Nothing to start: the title stays and takes the next touch.
                                      flash->removeFromParent();
                                      mStarted = false;
                                    })));
}

bool TitleScene::startGame() {
  // Tested before the layout reader is destroyed, so a title that stays for lack of a scene keeps
  // its reader.
  if (!TopMenuScenes::has(ETopMenuLayerStatus_Boil)) {
    log("TitleScene", "no boiling scene registered; staying on the title");
    return false;
  }
  IFGUIReader::destroyInstance();
  Scene* game = TopMenuScenes::create(ETopMenuLayerStatus_Boil);
  if (!game) return false;
  // The new scene begins under an opaque white cover and the flash has just ended in opaque white,
  // so the cut between the scenes does not show.
  SceneChange::replace(
      SceneChange::addColorFade(game, Color3B(255, 255, 255), kFadeToGame, kGameFadeZOrder, true));
  return true;
}

void TitleScene::goCallback(Ref*, ui::Widget::TouchEventType type) {
  if (type != ui::Widget::TouchEventType::ENDED) return;
  // Presses during a slide are ignored, so the web view is not rebuilt while the panel moves.
  if (mPanelState == kPanelOpening || mPanelState == kPanelMoving) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  mPanelState = kPanelOpening;
  // A view left from an earlier opening is released before its pointer is overwritten.
  destroyWebView();
  const Size win = Director::getInstance()->getWinSize();
  mWebView = IFWebView::create();
  mWebView->setDelegate(this);
  // This rectangle is measured from the top of the window, so it starts just below the screen,
  // where the page belongs while the panel is still at y 0.
  mWebView->setRectEx(0, win.height + mBarHeight, win.width, win.height - mBarHeight);
  mWebView->setVisibility(true);
  mWebView->loadURL(ServerUrl::forPath(ServerUrl::kUpdateHistory));
  adSet(false);
  android::AppInterface::moveAdLayoutUpper();
}

void TitleScene::closeCallback(Ref*, ui::Widget::TouchEventType type) {
  if (type != ui::Widget::TouchEventType::ENDED) return;
  AudioManager::getInstance()->playSe(kSeCancel);
  // The web view is kept, because update needs it to run the closing slide and to move the page
  // down with the panel.
  mPanelState = kPanelClosing;
  adSet(true);
}

void TitleScene::update(float) {
  if (!mWebView) return;
  const Size win = Director::getInstance()->getWinSize();
  switch (mPanelState) {
    case kPanelOpening:
    case kPanelClosing: {
      // The panel is anchored at its top edge: at y win.height it fills the screen from the top,
      // at y 0 it hangs entirely below.
      const float target = mPanelState == kPanelOpening ? win.height : 0;
      // A close pressed during the opening slide would otherwise leave two moves acting on the
      // panel at once.
      mPanel->stopAllActions();
      mPanel->runAction(EaseIn::create(MoveTo::create(kPanelSlide, Vec2(0, target)), kPanelEaseRate));
      // Opening and closing last until this frame; from the next one on, the moving branch tracks
      // the panel.
      mPanelState = kPanelMoving;
      return;
    }
    case kPanelMoving: {
      // Converts the panel's upward y into a distance from the window top, below the bar. With a
      // height of 1136 and a bar of 100, y 0 gives 1236 and y 1136 gives 100.
      float top = win.height - mPanel->getPositionY() + mBarHeight;
      // The slide is over once the panel stops: the history button counts again.
      if (mPanel->getNumberOfRunningActions() == 0 || top < mBarHeight || top > mBarHeight + win.height) {
        mPanelState = kPanelIdle;
        // Holds the last rectangle between the two rest positions, 100 and 1236 in that example.
        top = std::min(std::max(top, mBarHeight), mBarHeight + win.height);
      }
      // The page starts one point higher and is one point taller, so it overlaps the bar while its
      // lower edge stays put: top 100 gives y 99 and height 1037, ending at 1136.
      mWebView->setRectEx(0, top - 1, win.width, win.height - mBarHeight + 1);
      return;
    }
    case kPanelIdle:
      return;
  }
}

void TitleScene::destroyWebView() {
  if (!mWebView) return;
  // The delegate is cleared first so that the view no longer refers to this scene while it is
  // destroyed. The null pointer afterwards makes update and a second call return early.
  mWebView->setDelegate(nullptr);
  mWebView->destroy();
  mWebView = nullptr;
}
