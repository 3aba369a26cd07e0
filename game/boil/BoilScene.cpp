/*
 * Runs the boiling screen, where saved eggs cook in the pot and the player adds eggs, salts them,
 * throws them away or opens them for peeling. initScene builds the layers and menus and restores
 * the eggs; after a delay update drives the bubbles, pot effects and egg motion frame by frame. A
 * touch becomes a menu action, a dialog or a change of an egg's sequence, and the save records
 * follow. mEggs, the pot's record and mEggTouchLocked are the shared state. leaveWork runs before
 * the scene is replaced, and dialog callbacks that may outlive the scene check mAlive.
 */
#include "game/boil/BoilScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/BezierBy.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Hide.h"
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
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemToggle.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/boil/BoilEgg.h"
#include "game/boil/BoilEggHatch.h"
#include "game/boil/BoilTutorial.h"
#include "game/boil/EntranceDialog.h"
#include "game/boil/LoginDialog.h"
#include "game/boil/NazoChara.h"
#include "game/boil/TimeGauge.h"
#include "game/data/DebugSaveData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/data/SaveDataBoilPot.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/pot/KaramukiScene.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/rules/OfferWallCredit.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LayoutUtils.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr SeType kSeBoilDone = static_cast<SeType>(0);
constexpr SeType kSeOpen = kSeWindowOpen;
constexpr SeType kSeLoop = static_cast<SeType>(6);
constexpr SeType kSeEggTouch = static_cast<SeType>(8);
constexpr SeType kSeCredit = static_cast<SeType>(12);
constexpr SeType kSeRefuse = static_cast<SeType>(13);
constexpr SeType kSeBigBoil = static_cast<SeType>(14);
constexpr SeType kSeDuck = static_cast<SeType>(25);

// These orders rank siblings only. The arrows, duck, water, bubbles and eggs are children of
// mLayout, which sits at 0 in the scene, so the arrow's 20 still lies under the table, which the
// scene itself holds at 11. The rest panel's 50 counts inside the egg menu's layer; the others
// here are the scene's own children.
constexpr int kMenuBarZ = 999;
constexpr int kTutorialZ = 1000;
constexpr int kTableZ = 11;
constexpr int kNavigatorZ = 1500;
constexpr int kArrowZ = 20;
constexpr int kDuckZ = 8;
constexpr int kLoginZ = 23;
constexpr int kWaterZ = 5;
constexpr int kMainMenuZ = 25;
constexpr int kEggMenuLayerZ = 1550;
constexpr int kRestPanelZ = 50;
constexpr int kPotFullZ = 1560;
constexpr int kFrontBubblesZ = 10;
constexpr int kBackBubblesZ = 7;
constexpr int kEggLayerZ = 9;
constexpr int kBackgroundTouchZ = 20;
constexpr int kOfferBlockZ = 5000;
constexpr int kColorFadeZ = 2100;
constexpr int kCountLabelTag = 100;
// In the main egg column this tag is the toggle that opens the sub-menu. It is also the boundary
// getEggItem uses: kinds below 6 are looked up in the main column, the others in the sub-menu.
constexpr int kSpEggTag = 6;

constexpr const char* kTableName = "boil_table_%02d";
constexpr const char* kSaltArrowName = "arrow_00";
constexpr const char* kEggArrowName = "arrow_01";
constexpr const char* kSaltArrowTimeline = "arrow_sio";
constexpr const char* kEggArrowTimeline = "arrow_egg";
constexpr const char* kDuckHintImage = "tutorial_icon_01.png";
constexpr const char* kFont = "HiraKakuProN-W6";
constexpr const char* kNumberFont = "shopnumber_b_00.fnt";
constexpr const char* kDuckButtonLabel = "アヒル";

// Half of each slot's x, doubled by getEggSlotX: the values stand for 124, 460, 236, 572, 348,
// 180, 404, 68, 516 and 292. Successive slots lie well apart, so eggs dropped one after another do
// not fall on top of each other.
constexpr float kSlotX[BoilScene::kEggSlots] = {62, 230, 118, 286, 174, 90, 202, 34, 258, 146};
constexpr float kEggEntryY = 1920;
constexpr float kEggToggleX = 542, kEggToggleY = 184;
constexpr float kSaltToggleX = 98, kSaltToggleY = 166;
// The six main items step down from 860 by 95 to 385, and the toggle's 290 is the next step (860 -
// 6 * 95). Change the three values together to keep the column even.
constexpr float kEggItemX = 575, kEggItemTopY = 860, kEggItemStep = 95, kSpEggY = 290;
constexpr float kDuckHintY = 750;
constexpr float kGaugeFade = 0.15f;
constexpr float kGaugeShown = 5.0f;

// The duck and its look in each placement: the widget, its timelines' prefix and its touchable image.
struct DuckLook {
  const char* widget;
  const char* image;
};
constexpr DuckLook kDuckPlain = {"dack", "boil_dack_00"};
constexpr DuckLook kDuckGoma = {"dack_goma", "boil_dack_goma_00"};
constexpr const char* kDuckMoves[2] = {"move1", "move2"};

// One column of the big boil: (width, count, scale, duration).
struct BoilColumn {
  float width;
  int count;
  float scale;
  float duration;
};
constexpr BoilColumn kBoilColumns[] = {{30, 8, 1.3f, 0.9f},  {30, 9, 1.2f, 1.1f},  {25, 11, 1.3f, 0.9f},
                                       {20, 13, 1.3f, 1.1f}, {25, 11, 1.3f, 0.9f}, {30, 9, 1.2f, 1.1f},
                                       {30, 8, 1.3f, 0.9f}};

const DialogData* const kRotSteps[] = {&DialogContent::kRotEggShock, &DialogContent::kRotEggNeedUraPot,
                                       &DialogContent::kRotEggReviveSalt, &DialogContent::kInfoSaltHint};
const DialogData* const kDuckSteps[] = {&DialogContent::kMiniGameHint, &DialogContent::kTouchPrompt};

// The pattern must take exactly one int. Output longer than 63 characters is cut to fit the
// buffer.
std::string format(const char* pattern, int n) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, n);
  return text;
}

Size winSize() {
  return Director::getInstance()->getWinSize();
}

bool isRotten(int state) {
  return state == EEggState_Kusa || state == EEggState_RareKusa;
}

// The pop of a touched toggle: down to 0.8, over to 1.05, back to 1.
FiniteTimeAction* buttonPop() {
  return Sequence::create(ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.05f, 1.05f),
                          ScaleTo::create(0.05f, 1.0f));
}

// Bobs by `delta` and back for ever, 0.25 s each way.
Action* bobForever(const Vec2& delta) {
  return RepeatForever::create(Sequence::create(EaseIn::create(MoveBy::create(0.25f, delta), 2),
                                                EaseOut::create(MoveBy::create(0.25f, -delta), 2)));
}

void setGrey(Node* node, bool grey) {
  node->setColor(grey ? Color3B::GRAY : Color3B::WHITE);
}

// Runs a fade on an item, or on every image of a toggle, so that whichever state it shows has faded.
void fadeParts(Node* item, FiniteTimeAction* fade) {
  auto* toggle = dynamic_cast<MenuItemToggle*>(item);
  if (!toggle) {
    // Other actions are not stopped here: the callers have just started the item's move, and
    // stopping would cancel it.
    item->runAction(fade);
    return;
  }
  for (MenuItem* part : toggle->getSubItems()) {
    // A toggle's move runs on the toggle and its fade on the images, so stopping the images'
    // actions ends an older fade without touching the move.
    part->stopAllActions();
    // An action instance can run on one node at a time, hence a clone for each image.
    part->runAction(fade->clone());
  }
}

// Opens a column menu: each item springs 8 above its resting y and settles while it fades in.
void popItemsIn(Menu* menu, std::map<int, float>& restY) {
  menu->setVisible(true);
  // Enabling also calls off a closing still under way: endClosing finds the menu enabled and
  // leaves it visible.
  menu->setEnabled(true);
  for (Node* child : menu->getChildren()) {
    // The first move is absolute, so an item caught halfway through closing still lands right: one
    // resting at 860 goes to 868 and then back by 8. The resting positions must have been recorded
    // under the item's tag, since a missing entry reads as 0.
    const float y = restY[child->getTag()];
    child->stopAllActions();
    child->runAction(
        Sequence::create(EaseOut::create(MoveTo::create(0.075f, Vec2(child->getPositionX(), y + 8)), 2),
                         MoveBy::create(0.025f, Vec2(0, -8))));
    fadeParts(child, FadeIn::create(0.1f));
  }
}

// Closes a column menu: after `wait` each item slides down to `toY` while it fades out; the menu is hidden
// and takes touches again 0.3 s later.
void dropItemsOut(Menu* menu, float wait, float toY) {
  // Disabled while visible is the mark of a menu that is closing; endClosing and updateInitTuto
  // both read it. The hiding is left to the caller, which runs endClosing after 0.3 s, later than
  // the longest slide here (0.1 s wait and 0.1 s move).
  menu->setEnabled(false);
  for (Node* child : menu->getChildren()) {
    child->stopAllActions();
    child->runAction(
        Sequence::create(DelayTime::create(wait), MoveTo::create(0.1f, Vec2(child->getPositionX(), toY))));
    fadeParts(child, Sequence::create(DelayTime::create(wait), FadeOut::create(0.1f)));
  }
}

// Opens a row sub-menu: each item springs `offset` past its resting x and settles while it fades in.
void slideItemsIn(Menu* menu, std::map<int, float>& restX, float offset) {
  AudioManager::getInstance()->playSe(kSeOpen);
  // Cancels the Hide that slideItemsOut may have left pending on the menu, which would otherwise
  // hide the row just opened.
  menu->stopAllActions();
  menu->setVisible(true);
  for (Node* item : menu->getChildren()) {
    const float x = restX[item->getTag()];
    item->stopAllActions();
    // A finished closing has hidden the items one by one, so showing the menu alone would not
    // bring them back.
    item->setVisible(true);
    item->runAction(FadeIn::create(0.1f));
    item->runAction(
        Sequence::create(EaseOut::create(MoveTo::create(0.075f, Vec2(x + offset, item->getPositionY())), 2),
                         MoveBy::create(0.025f, Vec2(-offset, 0))));
  }
}

// Closes a row sub-menu: after `delay` each item slides back to `toX` while it fades out, then hides.
void slideItemsOut(Menu* menu, float toX, float delay) {
  AudioManager::getInstance()->playSe(kSeCancel);
  for (Node* item : menu->getChildren()) {
    item->stopAllActions();
    item->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(FadeOut::create(0.1f), MoveTo::create(0.1f, Vec2(toX, item->getPositionY()))),
        Hide::create()));
  }
  menu->stopAllActions();
  // Timed to the end of the items' slide. Until then the menu still counts as open, because
  // isEggSubMenuOpen and closeSaltSubMenu go by its visibility.
  menu->runAction(Sequence::create(DelayTime::create(delay + 0.1f), Hide::create()));
}

// Makes the node take every touch for as long as it is on screen.
void swallowTouches(Node* node) {
  // The listener has the node's place in the scene graph, so it blocks what is drawn beneath the
  // node, while anything drawn above it still gets its touches first.
  auto* swallow = EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [](Touch*, Event*) { return true; };
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, node);
}

// The end of a column menu's closing: hidden and enabled again, unless it has been opened meanwhile.
void endClosing(Menu* menu) {
  if (menu->isEnabled()) return;
  menu->setVisible(false);
  menu->setEnabled(true);
}

template <class Rows>
std::vector<DialogData> rowsOf(const Rows& rows) {
  // Copies the rows the pointers lead to, since StepDialog takes them by value in one vector.
  std::vector<DialogData> out;
  for (const DialogData* row : rows) out.push_back(*row);
  return out;
}

}  // namespace

// Static so that it survives the change of scene: startKaramukiScene sets it on the way out, and
// startKaramukiSceneEggChange compares with it after a later BoilScene has been built.
int BoilScene::sLastPeeledMubbo = BoilScene::kNoMubbo;

Scene* BoilScene::createScene(float delay, bool start) {
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_BoilScene);
  return SceneChange::sceneWith(create(delay, start));
}

Scene* BoilScene::createColorFadeScene(const Color3B& colour, float seconds, bool start) {
  Scene* scene = createScene(0, start);
  // Relies on the BoilScene being the scene's first child. If it is not found there, the scene is
  // returned without a cover.
  BoilScene* layer = scene && !scene->getChildren().empty()
                         ? dynamic_cast<BoilScene*>(scene->getChildren().front())
                         : nullptr;
  if (!layer) return scene;
  // On the screen's own layer, so that a notice shown meanwhile stands above the colour and takes touches.
  const Size win = winSize();
  LayerColor* cover = LayerColor::create(Color4B(colour, 255), win.width, win.height);
  swallowTouches(cover);
  // 2100 puts the colour over the scene's menus and the pot-full sign (1560 at most) and below the
  // offer wall block at 5000.
  layer->addChild(cover, kColorFadeZ);
  cover->runAction(Sequence::create(FadeOut::create(seconds), RemoveSelf::create()));
  return scene;
}

BoilScene* BoilScene::create(float delay, bool start) {
  return createWith(new BoilScene(), [&](BoilScene* scene) { return scene->initScene(delay, start); });
}

// The flag goes down first, so that the duck's timeline callback and the dialog and salt
// callbacks, which hold mAlive weakly, return without touching the scene. The releases give back
// the reference addEgg took on each egg.
BoilScene::~BoilScene() {
  *mAlive = false;
  PlatformIF::TapjoyIF::clearCallback(this);
  for (BoilEgg* egg : mEggs) egg->release();
}

float BoilScene::getEggSlotX(int n) {
  // An index outside the table falls back to slot 0, so 1 gives 460 while -1 gives 124.
  return n >= 0 && n < kEggSlots ? 2 * kSlotX[n] : 2 * kSlotX[0];
}

// Tells whether a pot has an EItemUraPot counterpart, which carries the same number. `ura` may be
// null when only the answer is wanted, and is left as it was when the answer is false.
bool BoilScene::getUraPot(int pot, EItemUraPot* ura) {
  if (pot < EItem_Pot_00 || pot > EItem_Pot_05) return false;
  if (ura) *ura = static_cast<EItemUraPot>(pot);
  return true;
}

// The order of the steps matters. The tutorial must exist before the navigator and the main menu,
// which differ with it; the navigator before the duck, whose look follows its pattern; the egg
// layer before restoreEggs and buildPotSalts, which add to it. A missing top menu or layout fails
// the scene, while a null tutorial simply means that none is running.
bool BoilScene::initScene(float delay, bool start) {
  if (!BaseLayer::init(true)) return false;
  mDelay = delay;
  mMotion = std::make_unique<BoilEggMotion>(
      [this](BoilEgg*) {
        // While the tutorial is at DropEgg it waits for an egg to tip over and start bobbing, and
        // this moves it on.
        if (mTutorial && mTutorial->getTutoStep() == EBoilTutoStep_DropEgg) mTutorial->nextStep();
      },
      [this](BoilEgg* egg) { onEggJumpEnded(egg); });

  mTopMenu = TopMenuLayer::create(CallFunc::create([this] { leaveWork(); }), ETopMenuLayerStatus_Boil, start);
  if (!mTopMenu) return false;
  mTopMenu->setPosition(Vec2::ZERO);
  addChild(mTopMenu, kMenuBarZ);
  mTutorial = BoilTutorial::create(mTopMenu);
  if (mTutorial) addChild(mTutorial, kTutorialZ);

  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) return false;
  addChild(mLayout, 0);
  buildLayout();
  if (!mTutorial) {
    // The count comes from the save because mEggs is still empty at this point.
    mNavigator = NazoChara::create(static_cast<int>(SaveData::getInstance()->getBoilEgg().size()));
    if (mNavigator) {
      mNavigator->setPosition(Vec2::ZERO);
      addChild(mNavigator, kNavigatorZ);
    }
  }
  buildDuck();
  buildLoginButton();
  buildWater();
  buildMainMenu();
  buildEggMenu();
  buildSaltMenu();

  mFrontBubbles = Node::create();
  mBackBubbles = Node::create();
  mEggLayer = Node::create();
  mLayout->addChild(mFrontBubbles, kFrontBubblesZ);
  mLayout->addChild(mBackBubbles, kBackBubblesZ);
  mLayout->addChild(mEggLayer, kEggLayerZ);
  // Lies above the layout and below the login button and the main menu (20 against 23 and 25). It
  // is therefore asked before the eggs: with a menu open it takes the touch and closes the menu,
  // otherwise it returns false and the touch goes on to the eggs.
  Node* background = Node::create();
  addChild(background, kBackgroundTouchZ);
  auto* backgroundListener = EventListenerTouchOneByOne::create();
  backgroundListener->setSwallowTouches(true);
  backgroundListener->onTouchBegan = [this](Touch*, Event*) { return onTouchBackground(); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(backgroundListener, background);

  restoreEggs(delay);
  // Asked after the eggs, which are children of this layer and swallow the touches they take, so
  // touching an egg does not also switch the gauges. Returning false is enough, as nothing here
  // needs the later phases of the touch.
  auto* timeListener = EventListenerTouchOneByOne::create();
  timeListener->onTouchBegan = [this](Touch* touch, Event*) {
    onTouchTime(touch);
    return false;
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(timeListener, mEggLayer);

  // The navigator in its egg pattern follows one egg picked at random. onEggJumpEnded must clear
  // this pointer when that egg leaves.
  if (mNavigator && mNavigator->getPattern() == NazoChara::EPattern_Egg && !mEggs.empty())
    mNaviTarget = mEggs[Random::pick(static_cast<std::uint32_t>(mEggs.size()))];
  if (!mTutorial && mEggs.empty()) {
    // openEggMenu does not set the toggle. Without this line the toggle would still read closed,
    // and a background touch would not close the menu.
    mEggToggle->setSelectedIndex(1);
    openEggMenu();
  }
  // Must come before the first update, because updatePotEffects uses the icon of every pot effect,
  // active or not.
  buildPotSalts();
  if (mTutorial) {
    for (Node* node : {static_cast<Node*>(mSaltArrow), static_cast<Node*>(mEggArrow),
                       static_cast<Node*>(mDuck), mLoginButton})
      if (node) node->setVisible(false);
  }
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
  // Per-frame work starts only after `delay`, so until then the eggs hold the positions
  // restoreEggs gave them and no bubbles rise.
  runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] { scheduleUpdate(); })));
  PlatformIF::TapjoyIF::updateTapjoyPoint(this);
  // On the first frame, once this is the running scene that the notice attaches to.
  runAction(CallFunc::create([this] { creditOfferWall(); }));
  return true;
}

void BoilScene::buildLayout() {
  const int pot = SaveData::getInstance()->getBoilPot()->getPot();
  for (int i = 0; i < EItem_Pot_Max; ++i) {
    Node* table = mLayout->getChildByName(format(kTableName, i));
    if (!table) continue;
    // The pot pictures move from the layout to the scene so that they can stand in front of the
    // eggs. The extra reference keeps a picture alive between the two parents, and removal without
    // cleanup leaves its actions intact.
    table->retain();
    table->removeFromParentAndCleanup(false);
    addChild(table, kTableZ);
    table->release();
    table->setVisible(i == pot);
  }
  mSaltArrow = dynamic_cast<ui::Widget*>(mLayout->getChildByName(kSaltArrowName));
  mEggArrow = dynamic_cast<ui::Widget*>(mLayout->getChildByName(kEggArrowName));
  for (Node* arrow : {static_cast<Node*>(mSaltArrow), static_cast<Node*>(mEggArrow)})
    if (arrow) arrow->setLocalZOrder(kArrowZ);
  IFActionManagerEx* actions = IFActionManagerEx::getInstance();
  actions->playActionByName(kLayout, kSaltArrowTimeline);
  actions->playActionByName(kLayout, kEggArrowTimeline);
}

// Picks one of two duck placements and hides the other: the goma one if the navigator has the duck
// pattern, else the plain one, which includes the tutorial, where there is no navigator. mDuckName
// then prefixes the timeline names. Without the widget mDuck stays null, and its users test for
// that.
void BoilScene::buildDuck() {
  const bool goma = mNavigator && mNavigator->getPattern() == NazoChara::EPattern_Duck;
  const DuckLook& look = goma ? kDuckGoma : kDuckPlain;
  const DuckLook& other = goma ? kDuckPlain : kDuckGoma;
  mDuckName = look.widget;
  if (Node* hidden = mLayout->getChildByName(other.widget)) hidden->setVisible(false);
  mDuck = dynamic_cast<ui::Widget*>(mLayout->getChildByName(look.widget));
  if (!mDuck) return;
  mDuck->setLocalZOrder(kDuckZ);
  if (auto* image = dynamic_cast<ui::Widget*>(mDuck->getChildByName(look.image))) {
    image->setTouchEnabled(true);
    image->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
      if (type == ui::Widget::TouchEventType::ENDED) onClickDack();
    });
  }
  IFActionManagerEx::getInstance()->playActionByName(kLayout, std::string(mDuckName) + "_yuragi");
  const int first = (Random::arc4random() & 1) ? 1 : 0;
  playDuckMove(first);
  // Starts the first move at a random point of its length, so that the duck is not at the same
  // place on each visit. The test for a positive length keeps the modulo from dividing by zero.
  if (TimelineAction* move = mDuckMove[first]) {
    const auto total = static_cast<std::uint32_t>(move->getTotalTime());
    if (total > 0) move->jumpToTime(static_cast<float>(Random::arc4random() % total));
  }
}

// The two moves take turns: when one ends, its callback starts 1 - which, so a start with 1 gives
// 1, 0, 1, 0. The first use of a move looks its timeline up and attaches the callback; later uses
// replay the kept timeline.
void BoilScene::playDuckMove(int which) {
  if (mDuckMove[which]) {
    mDuckMove[which]->play();
    return;
  }
  // The callback is handed to the shared action manager rather than to a node of this scene, so it
  // has to check that the scene still exists.
  std::weak_ptr<bool> alive = mAlive;
  auto* ended = CallFunc::create([this, alive, which] {
    if (alive.expired() || !*alive.lock()) return;
    if (mNavigator && mNavigator->getPattern() == NazoChara::EPattern_Duck)
      mNavigator->changeFukidasiRotationSkewY();
    playDuckMove(1 - which);
  });
  mDuckMove[which] = IFActionManagerEx::getInstance()->playActionByName(
      kLayout, std::string(mDuckName) + "_" + kDuckMoves[which], ended);
}

float BoilScene::duckX() const {
  return mDuck ? mDuck->getPositionX() : 0;
}

void BoilScene::buildLoginButton() {
  auto* item = MenuItemImage::create("login_yuderu_off_00.png", "login_yuderu_on_00.png",
                                     [this](Ref*) { onClickLoginBonus(); });
  item->setName("login_bonus");
  item->setPosition(58, 777);
  item->runAction(RepeatForever::create(Sequence::create(EaseOut::create(ScaleTo::create(0.3f, 1.12f), 2),
                                                         EaseIn::create(ScaleTo::create(0.3f, 1.0f), 2))));
  item->setVisible(false);
  mLoginButton = item;
  Menu* menu = Menu::create(item);
  menu->setPosition(Vec2::ZERO);
  addChild(menu, kLoginZ);
  // The button starts hidden and is first shown when the date request calls back. In the tutorial
  // the callback leaves it hidden.
  mDateRequest.start(PlatformIF::SnsIF::checkNetwork(), mTutorial != nullptr, [this] {
    if (!mTutorial) mLoginButton->setVisible(true);
  });
}

void BoilScene::buildWater() {
  // The wave and its frames must use the batch's own texture, as a batch node draws from a single
  // one. The sheet holds eight 184-high frames one below the other, the last at y 1288; at 0.125 s
  // each the loop takes one second.
  SpriteBatchNode* batch = SpriteBatchNode::create("wave_00.png", 29);
  Sprite* wave = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 640, 184));
  wave->setPosition(winSize().width / 2, 774);
  batch->addChild(wave);
  Animation* animation = Animation::create();
  for (int k = 0; k < 8; ++k)
    animation->addSpriteFrameWithTexture(batch->getTexture(), Rect(0, 184 * k, 640, 184));
  animation->setDelayPerUnit(0.125f);
  wave->runAction(RepeatForever::create(Animate::create(animation)));
  mLayout->addChild(batch, kWaterZ);
}

void BoilScene::buildMainMenu() {
  // Index 1 means that the menu is open. In the tutorial a toggle has a single locked image and no
  // callback, so its index stays 0: clicks and background touches do nothing to the menus there,
  // and updateInitTuto opens and closes the egg menu instead.
  auto toggle = [this](const char* name, const char* off, const char* on, const char* locked, float x,
                       float y, void (BoilScene::*click)()) {
    auto callback = [this, click](Ref*) { (this->*click)(); };
    MenuItemToggle* item =
        mTutorial ? MenuItemToggle::create(MenuItemImage::create(locked, locked, nullptr))
                  : MenuItemToggle::createWithCallback(callback, MenuItemImage::create(off, off, nullptr),
                                                       MenuItemImage::create(on, on, nullptr));
    item->setName(name);
    item->setPosition(x, y);
    if (mTutorial) item->setEnabled(false);
    return item;
  };
  mEggToggle = toggle("boil_egg", "boil_egg_off_00.png", "boil_egg_on_00.png", "boil_egg_not_00.png",
                      kEggToggleX, kEggToggleY, &BoilScene::onClickMenuEgg);
  mSaltToggle = toggle("boil_salt", "boil_salt_off_00.png", "boil_salt_on_00.png", "boil_salt_not_00.png",
                       kSaltToggleX, kSaltToggleY, &BoilScene::onClickMenuSalt);
  mMainMenu = Menu::create(mEggToggle, mSaltToggle);
  mMainMenu->setPosition(Vec2::ZERO);
  addChild(mMainMenu, kMainMenuZ);
}

void BoilScene::buildEggMenu() {
  Node* layer = Node::create();
  addChild(layer, kEggMenuLayerZ);
  mEggMenu = Menu::create();
  mEggMenu->setPosition(Vec2::ZERO);
  mEggMenu->setVisible(false);
  layer->addChild(mEggMenu);
  // The kind doubles as the item's tag, by which getEggItem and the maps of resting positions find
  // it. Items start transparent because the opening animation fades them in.
  auto eggItem = [this](int kind) {
    auto* item =
        MenuItemImage::create(format("select_egg%02d_off.png", kind), format("select_egg%02d_on.png", kind),
                              [this, kind](Ref*) { onClickEgg(kind); });
    item->setName(format("select_egg%02d", kind));
    item->setTag(kind);
    item->setOpacity(0);
    addEggNum(item, kind);
    return item;
  };
  for (int i = 0; i < kSpEggTag; ++i) {
    MenuItem* item = eggItem(i);
    item->setPosition(kEggItemX, kEggItemTopY - kEggItemStep * i);
    mEggItemY[i] = item->getPositionY();
    mEggMenu->addChild(item);
  }
  mSpToggle = MenuItemToggle::createWithCallback(
      [this](Ref*) { onClickSpEgg(); },
      MenuItemImage::create("select_eggsp_off.png", "select_eggsp_on.png", nullptr),
      MenuItemImage::create("select_eggsp_on.png", "select_eggsp_on.png", nullptr));
  mSpToggle->setName("select_eggsp");
  mSpToggle->setTag(kSpEggTag);
  mSpToggle->setPosition(kEggItemX, kSpEggY);
  // The images are made transparent rather than the toggle, since fadeParts works on them.
  for (MenuItem* sub : mSpToggle->getSubItems()) sub->setOpacity(0);
  mEggItemY[kSpEggTag] = kSpEggY;
  mEggMenu->addChild(mSpToggle);
  refreshSpToggle();

  mEggSubMenu = Menu::create();
  mEggSubMenu->setPosition(Vec2::ZERO);
  mEggSubMenu->setVisible(false);
  layer->addChild(mEggSubMenu);
  for (int kind = EItem_Tamago_06; kind <= EItem_Tamago_07; ++kind) {
    MenuItem* item = eggItem(kind);
    // The row runs left from the toggle at 575: a kind of 6 stands at 455 and one of 7 at 335. The
    // x is recorded because closing the row moves the items away from it.
    item->setPosition(1175 - 120 * kind, kSpEggY);
    mEggSubItemX[kind] = item->getPositionX();
    mEggSubMenu->addChild(item);
  }

  const Size win = winSize();
  mRestPanel = Node::create();
  mRestPanel->setContentSize(win);
  // The anchor is the panel's centre as a fraction of the window, so the opening and closing scale
  // works around the picture, while the children can still use window coordinates. In a 640-wide
  // window the centre is x 350 and the anchor 350 / 640, about 0.547.
  const Vec2 centre(30 + win.width / 2, win.height / 2);
  mRestPanel->setAnchorPoint(Vec2(centre.x / win.width, 0.5f));
  mRestPanel->setPosition(centre);
  mRestPanel->setVisible(false);
  Sprite* panel = Sprite::create("rest_eggno_00.png");
  panel->setPosition(centre);
  mRestPanel->addChild(panel);
  mRestCount = Label::createWithBMFont(kNumberFont, "0");
  mRestCount->setPosition(242, centre.y);
  mRestPanel->addChild(mRestCount);
  // Read once when the menu is built. The egg count beside it is the part that openEggMenu,
  // onClickEgg and removeEgg refresh.
  mRestCapacity = Label::createWithBMFont(
      kNumberFont, format("%d", SaveData::getInstance()->getBoilPot()->getPowerEggNum()));
  mRestCapacity->setPosition(368, centre.y);
  mRestPanel->addChild(mRestCapacity);
  layer->addChild(mRestPanel, kRestPanelZ);
}

// Adds the stock label under the tag refreshEggItem later looks it up by, and greys an item of
// which none is left. A greyed item still takes clicks; onClickEgg answers them with the refusal
// sound.
void BoilScene::addEggNum(MenuItem* item, int kind) {
  const int stock = SaveData::getInstance()->getEggNum(static_cast<EItemTamago>(kind));
  Label* label = Label::createWithSystemFont(format("%02d", stock), kFont, 20);
  label->setColor(Color3B::BLACK);
  label->setPosition(104, 80);
  label->setTag(kCountLabelTag);
  label->setName("count");
  item->addChild(label, 1);
  setGrey(item, stock == 0);
}

MenuItem* BoilScene::getEggItem(int kind) const {
  // The split is needed because tag 6 in the main column belongs to the sub-menu's toggle and not
  // to an egg.
  Menu* menu = kind < kSpEggTag ? mEggMenu : mEggSubMenu;
  return menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(kind)) : nullptr;
}

void BoilScene::refreshEggItem(int kind) {
  MenuItem* item = getEggItem(kind);
  if (!item) return;
  const int stock = SaveData::getInstance()->getEggNum(static_cast<EItemTamago>(kind));
  if (auto* label = dynamic_cast<Label*>(item->getChildByTag(kCountLabelTag)))
    label->setString(format("%02d", stock));
  setGrey(item, stock == 0);
}

// The toggle is grey only when both kinds behind it are out of stock. Both images are tinted, so
// it looks the same open or closed.
void BoilScene::refreshSpToggle() {
  const SaveData* save = SaveData::getInstance();
  const bool none = save->getEggNum(EItem_Tamago_06) <= 0 && save->getEggNum(EItem_Tamago_07) <= 0;
  for (MenuItem* sub : mSpToggle->getSubItems()) setGrey(sub, none);
}

// Rebuilds the eggs from the save, already bobbing instead of falling in. Damaged records are
// dropped first, and a record that yields no egg is passed over without leaving an empty slot,
// since the slot comes from the number of eggs made so far. Records beyond kEggSlots get no egg.
void BoilScene::restoreEggs(float delay) {
  BoilEgg::dropDamagedRecords();
  for (const auto& record : SaveData::getInstance()->getBoilEgg()) {
    if (static_cast<int>(mEggs.size()) >= kEggSlots) break;
    BoilEgg* egg = BoilEgg::create(record.get(), delay);
    if (!egg) continue;
    // With uniform() between 0 and 1, the height falls between 300 and 600 and the rotation
    // between -360 and 360 degrees.
    egg->setPosition(getEggSlotX(static_cast<int>(mEggs.size())), 300 + 300 * Random::uniform());
    egg->setEggRotation((2 * Random::uniform() - 1) * 360);
    egg->setSequence(EEggSeq_Bob);
    addEgg(egg);
  }
}

void BoilScene::addEgg(BoilEgg* egg) {
  // mEggs holds its own reference, given back by removeEgg or by the destructor, so the list's
  // pointers do not depend on the node tree.
  egg->retain();
  mEggs.push_back(egg);
  mEggLayer->addChild(egg);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, egg](Touch* touch, Event*) { return onTouchEgg(egg, touch); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, egg);
}

// Credits pending offer wall money and tells the player. It returns quietly when nothing is
// pending or nothing was credited, so the block and the notice appear only for a positive amount.
void BoilScene::creditOfferWall() {
  if (SaveData::getInstance()->getTapjoyMoney() <= 0) return;
  const int credited = OfferWallCredit::creditPending();
  if (credited <= 0) return;
  // Everything waits for the notice to be answered.
  Node* block = Node::create();
  block->setContentSize(winSize());
  swallowTouches(block);
  addChild(block, kOfferBlockZ);
  AudioManager::getInstance()->playSe(kSeCredit);
  mTopMenu->updateBill();
  GenericDialog* notice = GenericDialog::create(DialogContent::kOfferWallBills);
  // Without a notice nobody could answer it, so the block has to go at once or the screen would
  // stay untouchable.
  if (!notice) return block->removeFromParent();
  notice->replaceMessage("%d", std::to_string(credited));
  // The callback holds a bare pointer, and this reference keeps it valid until the notice is
  // answered. The callback gives the reference back, so it must run exactly once.
  block->retain();
  notice->setCallback([block](DialogButton) {
    block->removeFromParent();
    block->release();
  });
  notice->show();
}

// The clean-up before leaving, run by the top menu, the entrance dialog and startKaramukiScene. It
// cuts off the date request and the Tapjoy callback, which could otherwise reach a scene that is
// going away, stops the boiling sound and hands pending changes to the save.
void BoilScene::leaveWork() {
  mDateRequest.cancel();
  AudioManager::getInstance()->stopLoopSe();
  IFGUIReader::destroyInstance();
  PlatformIF::TapjoyIF::clearCallback(this);
  SaveData::getInstance()->SaveDataDoIfFlag();
}

void BoilScene::onEnter() {
  BaseLayer::onEnter();
  AudioManager::getInstance()->playLoopSe(kSeLoop);
}

void BoilScene::onExit() {
  BaseLayer::onExit();
}

// One frame. The eggs move after the tutorial has adjusted their times, and the navigator comes
// last so that it follows the positions of this frame and not of the one before.
void BoilScene::update(float) {
  if (SaveData::getInstance()->isAchieveQuest())
    mTopMenu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
  if (mTutorial) updateInitTuto();
  updateDuckHint();
  updateBubbles();
  updatePotEffects();
  // A copy keeps the loop's iterators valid should a motion callback lead to removeEgg, which
  // erases from mEggs.
  const std::vector<BoilEgg*> eggs = mEggs;
  for (BoilEgg* egg : eggs) {
    if (egg->getSequence() == EEggSeq_Gone) continue;
    mMotion->updateEgg(egg, eggs);
    checkFirstRotten(egg);
  }
  layOutPotEffects();
  updateNavigator();
}

// The scene's share of the tutorial. A case that calls nextStep acts once, as the next frame finds
// another step; the other cases run on each frame of their step and must bear repeating.
void BoilScene::updateInitTuto() {
  const EBoilTutoStep step = mTutorial->getTutoStep();
  const time64 now = Clock::now();
  if (step > EBoilTutoStep_BoilDone)
    for (BoilEgg* egg : mEggs) egg->setInTime(now - egg->getScaledJustTime());
  switch (step) {
    case EBoilTutoStep_OpenEggMenu:
      openEggMenu();
      mTutorial->nextStep();
      break;
    case EBoilTutoStep_DropEgg:
      if (mEggArrow) mEggArrow->setVisible(false);
      break;
    case EBoilTutoStep_BoilTalk:
      // The menu opened for a drop that an egg already in the pot made unneeded.
      if (mEggMenu->isVisible() && mEggMenu->isEnabled()) closeEggMenu();
      break;
    case EBoilTutoStep_BoilEffect: {
      BoilTutorial* tutorial = mTutorial;
      createBoilEffect([this, tutorial] {
        for (BoilEgg* egg : mEggs) egg->showSaltPutInEffect(ESaltEffect_Speed);
        tutorial->nextStep();
      });
      // Steps on at once, or the next frame would start the effect again. The callback above takes
      // a second step when the effect reports its end a second later.
      mTutorial->nextStep();
      break;
    }
    case EBoilTutoStep_GoFarm:
      // Once the tutorial has put up its farm arrow.
      if (!mTutorial->isStarted()) break;
      // Visible alone is not enough: a closing menu is still visible but already disabled, and
      // must not be closed a second time.
      if (mEggMenu->isVisible() && mEggMenu->isEnabled()) closeEggMenu();
      if (mEggArrow) mEggArrow->setVisible(false);
      mTutorial->nextStep();
      break;
    default:
      break;
  }
}

// Keeps the hint over one end of the moving duck. A negative x scale means that the duck is
// mirrored, and the hint changes sides: with a width of 100 and the duck at 300 it stands at 350,
// or at 250 when mirrored.
void BoilScene::updateDuckHint() {
  if (!mDuckHint || !mDuck) return;
  const float half = mDuck->getContentSize().width / 2;
  mDuckHint->setPositionX(mDuck->getScaleX() < 0 ? duckX() - half : duckX() + half);
}

void BoilScene::updateBubbles() {
  // Counts frames. Each burst sets the next one 15 to 29 frames ahead, as the cast drops the
  // fraction.
  if (--mBubbleCountdown > 0) return;
  // About one burst in four rises in front of the eggs (order 10 against 9), the others behind
  // them (7).
  Node* layer = Random::uniform() < 0.25f ? mFrontBubbles : mBackBubbles;
  const float x = Random::uniform() * winSize().width;
  // The cast turns 4 up to just under 6 into four or five bubbles.
  createAwa(layer, x, 10, static_cast<int>(2 * Random::uniform() + 4), 1.0f, 1.8f);
  mBubbleCountdown = static_cast<int>(15 + 15 * Random::uniform());
}

// Explains the first rotten egg once per save. The flag is set and saved before the dialog opens,
// so leaving halfway does not bring it back. The eggs stay locked until the steps end, or are
// unlocked at once if the dialog cannot be made.
void BoilScene::checkFirstRotten(BoilEgg* egg) {
  SaveData* save = SaveData::getInstance();
  if (!isRotten(egg->getState()) || save->getFlg(ERead_Tuto_Boil_Rot)) return;
  save->setFlg(ERead_Tuto_Boil_Rot, true);
  save->SaveDataDoIfFlag();
  mEggTouchLocked = true;
  std::weak_ptr<bool> alive = mAlive;
  if (StepDialog* steps = StepDialog::create(
          rowsOf(kRotSteps),
          [this, alive] {
            if (!alive.expired() && *alive.lock()) mEggTouchLocked = false;
          },
          nullptr))
    addChild(steps);
  else
    mEggTouchLocked = false;
}

void BoilScene::updateNavigator() {
  if (!mNavigator) return;
  if (mNavigator->getPattern() == NazoChara::EPattern_Egg && mNaviTarget) {
    mNavigator->setEggData(mNaviTarget->getPosition(), mNaviTarget->getEggSprite()->getRotation());
  } else if (mNavigator->getPattern() == NazoChara::EPattern_Duck) {
    const float x = duckX();
    if (x > 204 && x < 436) {
      // Remembers that the duck is inside the range, so the one-in-two chance to speak is drawn
      // once per entry and not on each frame. Going from 203 to 205 draws, 206 does not, and
      // leaving the range arms it again.
      if (!mDuckInRange) {
        mDuckInRange = true;
        if ((Random::arc4random() & 1) == 0) mNavigator->startDuckSpeakAction();
      }
    } else {
      mDuckInRange = false;
    }
    mNavigator->setFukidashiPosX(x);
  }
}

void BoilScene::createAwa(Node* layer, float x, float width, int count, float scale, float duration) {
  if (!layer || count <= 0) return;
  // The start lies within half a width either side of x, and between -11 and 11 in height.
  const float baseX = x + width * 0.5f * (2 * Random::uniform() - 1);
  const float baseY = 11 - 22 * Random::uniform();
  std::vector<Sprite*> bubbles;
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    Sprite* bubble = Sprite::create("awa_00.png", last ? Rect(72, 0, 52, 44) : Rect(0, 0, 72, 44));
    bubble->setPosition(baseX, baseY);
    const bool low = Random::uniform() < 0.5f;
    // Large and small alternate: odd bubbles get 1.05 or 1.2 times the scale, even ones 0.8 or
    // 0.95. The last one uses the other picture and is cut to 0.6 of that, so the fifth of five at
    // scale 1 ends up at 0.48 or 0.57.
    float s = scale * ((i % 2) ? (low ? 1.2f : 1.05f) : (low ? 0.95f : 0.8f));
    if (last) s *= 0.6f;
    bubble->setScale(s);
    layer->addChild(bubble);
    bubbles.push_back(bubble);
  }
  // The path has eight curves of this height, so a bubble climbs 0.8 of the window height less
  // 200: at 1136 that is 93.6 a curve and 748.8 in all.
  const float rise = (winSize().height - 200) / 10;
  const bool evenLeft = Random::uniform() < 0.5f;
  std::vector<FiniteTimeAction*> path;
  for (int j = 0; j < 8; ++j) {
    // The sway widens with the height and changes sides from curve to curve. For width 30 and
    // duration 0.9 it is 30 on the first curve and 61.5 on the eighth.
    float a = width + j * width * duration / 6;
    if ((j % 2 == 0) == evenLeft) a = -a;
    BezierConfig curve{Vec2(a, 0.4f * rise), Vec2(a, 0.6f * rise), Vec2(0, rise)};
    // The curves take 1 to 8 parts of 36, and 1 + 2 + ... + 8 = 36, so the path lasts exactly
    // `duration`. The rise therefore slows towards the top and ends together with the fade.
    path.push_back(BezierBy::create(duration / 36 * (j + 1), curve));
  }
  auto* swim = Sequence::create(path);
  for (size_t i = 0; i < bubbles.size(); ++i) {
    // Each bubble runs its own clone of the path, because one action instance cannot drive several
    // nodes. RemoveSelf takes the sprite out of the layer once it has faded.
    bubbles[i]->runAction(Sequence::create(
        DelayTime::create(0.125f * i),
        Spawn::create(swim->clone(), EaseIn::create(FadeOut::create(duration), 2)), RemoveSelf::create()));
  }
}

void BoilScene::createBoilEffect(const std::function<void()>& callback) {
  // The seven columns stand at eighths of the width, leaving the edges free: 80, 160 and so on to
  // 560 in a 640-wide window.
  const float s = winSize().width / 8;
  for (size_t i = 0; i < std::size(kBoilColumns); ++i) {
    const BoilColumn& c = kBoilColumns[i];
    createAwa(mFrontBubbles, s * (i + 1), c.width, c.count, c.scale, c.duration);
  }
  AudioManager::getInstance()->playSe(kSeBigBoil);
  // The callback comes after one second, while bubbles are still rising: the 13 of the middle
  // column set off over 1.5 s. The timer runs on the scene, so it ends with the scene and the
  // callback is then not called.
  runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([callback] {
                               AudioManager::getInstance()->playSe(kSeBoilDone);
                               if (callback) callback();
                             })));
}

// The egg menu.

void BoilScene::onClickMenuEgg() {
  // The egg menu is switched first and the salt menu then closed if it is open, so the two do not
  // stay open together. onClickMenuSalt does the same the other way round.
  switchMenu(mEggToggle, &BoilScene::openEggMenu, &BoilScene::closeEggMenu);
  if (mSaltToggle->getSelectedIndex() == 1) closeSaltMenu();
}

// Called after the click has flipped the toggle, so index 1 means that the menu has just been
// asked to open. Gauges on show are hidden first, whichever way the menu goes.
void BoilScene::switchMenu(MenuItemToggle* toggle, void (BoilScene::*open)(), void (BoilScene::*close)()) {
  toggle->runAction(buttonPop());
  if (mTimeGaugeShown) hideTimeGauge();
  (this->*(toggle->getSelectedIndex() == 1 ? open : close))();
}

// Does not touch the toggle's index: a click has already flipped it, and initScene sets it itself.
void BoilScene::openEggMenu() {
  if (mEggArrow) mEggArrow->setVisible(false);
  AudioManager::getInstance()->playSe(kSeOpen);
  popItemsIn(mEggMenu, mEggItemY);
  // A panel already on screen is not popped again. While it shows, onClickEgg and removeEgg keep
  // its number current.
  if (!mRestPanel->isVisible()) {
    mRestCount->setString(format("%d", static_cast<int>(mEggs.size())));
    mRestPanel->setVisible(true);
    mRestPanel->setScale(0.25f);
    mRestPanel->stopAllActions();
    mRestPanel->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)));
  }
}

void BoilScene::closeEggMenu() {
  // A drop does not save by itself on its usual path, so a run of drops is handed to the save
  // here, when the menu closes.
  SaveData::getInstance()->SaveDataDoIfFlag();
  // The eggs take no touches until the sequence below has ended, 0.3 + 0.2 s later, so a quick
  // second touch after closing does not open an egg's dialog.
  mEggTouchLocked = true;
  if (mEggArrow && !mTutorial) mEggArrow->setVisible(true);
  // Needed when the menu closes without a click on its toggle, as after a background touch or the
  // drop that fills the pot.
  mEggToggle->setSelectedIndex(0);
  AudioManager::getInstance()->playSe(kSeCancel);
  // An open sub-menu slides in first, and the main column waits 0.1 s for it.
  const float wait = isEggSubMenuOpen() ? 0.1f : 0;
  if (wait > 0) {
    mSpToggle->setSelectedIndex(0);
    closeEggSubMenu(0);
  }
  dropItemsOut(mEggMenu, wait, kEggToggleY);
  // Drops the timers of an earlier closing. The new sequence unlocks the eggs in their place, so
  // the two lines belong together.
  mEggMenu->stopAllActions();
  mEggMenu->runAction(
      Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { endClosing(mEggMenu); }),
                       DelayTime::create(0.2f), CallFunc::create([this] { mEggTouchLocked = false; })));
  mRestPanel->stopAllActions();
  mRestPanel->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.25f, 0)), Hide::create()));
}

bool BoilScene::isEggSubMenuOpen() const {
  return mEggSubMenu->isVisible();
}

void BoilScene::onClickSpEgg() {
  mSpToggle->runAction(buttonPop());
  if (mSpToggle->getSelectedIndex() == 1)
    openEggSubMenu();
  else
    closeEggSubMenu(0);
}

void BoilScene::openEggSubMenu() {
  // The row lies to the left of its toggle, hence a spring of -8. The salt rows open to the right
  // and use +8.
  slideItemsIn(mEggSubMenu, mEggSubItemX, -8);
}

void BoilScene::closeEggSubMenu(float delay) {
  slideItemsOut(mEggSubMenu, mSpToggle->getPositionX(), delay);
}

// Drops one egg into the pot. Out of stock gives the refusal sound; a full pot, or a save that
// returns no record, gives the pot-full sign. After that the record is filled and the stock
// reduced before the egg's node is made, and both are undone if the node cannot be made.
void BoilScene::onClickEgg(int kind) {
  if (kind < 0 || kind >= EItem_Tamago_Max) return;
  SaveData* save = SaveData::getInstance();
  const EItemTamago tamago = static_cast<EItemTamago>(kind);
  AudioManager* audio = AudioManager::getInstance();
  if (save->getEggNum(tamago) <= 0) return audio->playSe(kSeRefuse);
  SaveDataBoilPot* pot = save->getBoilPot();
  if (static_cast<int>(mEggs.size()) >= pot->getPowerEggNum()) return showPotFull();
  SaveDataBoilEgg* record = save->addBoilEgg();
  if (!record) return showPotFull();
  // The record is whole and the stock taken before anything below can save.
  const time64 now = Clock::now();
  record->setKind(tamago);
  record->setStatus(EEggState_Nama);
  record->setInTime(now);
  record->setNewTime(now);
  save->delEggNum(tamago, 1);
  if (mTutorial && mTutorial->getTutoStep() == EBoilTutoStep_DropEgg) {
    // In the tutorial one drop is enough, so the arrow goes and the menu closes right away.
    mTutorial->removeArrow();
    closeEggMenu();
    mTutorial->setTouchEnable(true);
  }

  audio->playSe(kSeDecide);
  BoilEgg* egg = BoilEgg::create(record, 0);
  if (!egg) {
    save->delBoilEgg(record);
    save->addEggNum(tamago, 1);
    return;
  }
  // Placed before addEgg, while the size of mEggs is still the index of the new egg's slot.
  egg->setPosition(getEggSlotX(static_cast<int>(mEggs.size())), kEggEntryY);
  addEgg(egg);
  // A pot salt covers eggs added later too, so the newcomer gets each effect that is active now.
  for (int effect = 0; effect < EItemSioEffectPot_Max; ++effect) {
    const auto potSalt = static_cast<EItemSioEffectPot>(effect);
    if (pot->getSaltEffect(potSalt)) egg->addPotSalt(potSalt);
  }

  refreshEggItem(kind);
  refreshSpToggle();
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
  mRestCount->setString(format("%d", static_cast<int>(mEggs.size())));

  // The menu stays open for further drops until the pot reaches its capacity. The drop that fills
  // it closes the menu and, the first time in a save, brings up the duck dialog.
  if (static_cast<int>(mEggs.size()) < pot->getPowerEggNum()) return;
  closeEggMenu();
  if (!save->getFlg(ERead_Tuto_Boil_Duck)) showDuckDialog();
}

void BoilScene::showPotFull() {
  AudioManager::getInstance()->playSe(kSeRefuse);
  const Size win = winSize();
  // Built on first use and kept. The second picture is added only if the pot holds fewer eggs than
  // there are slots; that choice too is made on the first showing.
  if (!mPotFull) {
    mPotFull = Node::create();
    mPotFull->setContentSize(win);
    // The anchor and the position are the same fraction of the window, so the sign grows from the
    // point (0.5, 0.6) while its children keep window coordinates.
    mPotFull->setAnchorPoint(Vec2(0.5f, 0.6f));
    mPotFull->setPosition(win.width * 0.5f, win.height * 0.6f);
    mPotFull->setScale(0);
    Sprite* full = Sprite::create("no_boile_00.png");
    mPotFull->addChild(full);
    if (static_cast<int>(mEggs.size()) < kEggSlots) {
      full->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
      full->setPosition(win.width * 0.5f, win.height * 0.6f + 20);
      Sprite* more = Sprite::create("no_boile_01.png");
      more->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
      more->setPosition(win.width * 0.5f, win.height * 0.6f - 20);
      mPotFull->addChild(more);
    } else {
      full->setPosition(win.width * 0.5f, win.height * 0.6f);
    }
    addChild(mPotFull, kPotFullZ);
  }
  // A further refused drop restarts the show from the current scale instead of adding a second
  // sequence.
  mPotFull->stopAllActions();
  mPotFull->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)),
                                       DelayTime::create(2.0f),
                                       EaseBackIn::create(ScaleTo::create(0.25f, 0))));
}

void BoilScene::showDuckDialog() {
  SaveData* save = SaveData::getInstance();
  // Set before the dialog opens, so the hint is offered once per save whatever becomes of the
  // dialog.
  save->setFlg(ERead_Tuto_Boil_Duck, true);
  save->SaveDataDoIfFlag();
  std::weak_ptr<bool> alive = mAlive;
  StepDialog* steps = StepDialog::create(
      rowsOf(kDuckSteps),
      [this, alive] {
        // The steps may end after the scene has gone, or with a hint already up. A new hint bobs
        // over the duck until onClickDack removes it.
        if (alive.expired() || !*alive.lock() || mDuckHint) return;
        mDuckHint = Sprite::create(kDuckHintImage);
        mDuckHint->setPosition(duckX(), kDuckHintY);
        mDuckHint->runAction(bobForever(Vec2(0, 16)));
        addChild(mDuckHint);
      },
      nullptr);
  if (steps) addChild(steps);
}

// Touches on the eggs.

bool BoilScene::onTouchEgg(BoilEgg* egg, Touch* touch) {
  if (mEggTouchLocked || egg->getSequence() >= EEggSeq_JumpOut) return false;
  Sprite* sprite = egg->getEggSprite();
  const Size size = sprite->getContentSize();
  // Tested in the sprite's own space, so the touch area turns with the egg.
  if (!Rect(0, 0, size.width, size.height).containsPoint(sprite->convertToNodeSpace(touch->getLocation())))
    return false;
  mEggTouchLocked = true;
  AudioManager::getInstance()->playSe(kSeEggTouch);
  switch (egg->getState()) {
    case EEggState_Just:
    case EEggState_Over:
    case EEggState_RareJust:
    case EEggState_RareOver:
    case EEggState_Soft:
    case EEggState_RareSoft:
      // The order matters: the character may be drawn again here, and must be settled before the
      // save and before startKaramukiScene remembers it as the last one peeled.
      startKaramukiSceneEggChange(egg);
      SaveData::getInstance()->SaveDataDoIfFlag();
      startKaramukiScene(egg->getEggData());
      break;
    case EEggState_Kusa:
    case EEggState_RareKusa: {
      EItemUraPot ura = EItem_UraPot_Max;
      const int pot = SaveData::getInstance()->getBoilPot()->getPot();
      // A rotten egg can be peeled only if the current pot has an ura counterpart and the save
      // says it is owned. Otherwise the player is offered to throw it away, with one text for
      // EItem_Pot_00 and another for the other pots.
      if (getUraPot(pot, &ura) && SaveData::getInstance()->getUraPot(ura))
        askPeelRotten(egg);
      else
        askThrowAway(egg, pot == EItem_Pot_00 ? DialogContent::kThrowRotEggProgress
                                              : DialogContent::kThrowRotEggUraPot);
      break;
    }
    default:
      askThrowAway(egg, DialogContent::kThrowRawEgg);
      break;
  }
  return true;
}

namespace {

// Keeps an egg alive for as long as a dialog's callback holds it.
std::shared_ptr<BoilEgg> holdEgg(BoilEgg* egg) {
  // One retain for the whole group of pointer copies: the deleter releases it when the last copy,
  // and with it the dialog's callback, is gone.
  egg->retain();
  return std::shared_ptr<BoilEgg>(egg, [](BoilEgg* held) { held->release(); });
}

}  // namespace

void BoilScene::askThrowAway(BoilEgg* egg, const DialogData& row) {
  GenericDialog* dialog = GenericDialog::create(row);
  if (!dialog) {
    mEggTouchLocked = false;
    return;
  }
  std::shared_ptr<BoilEgg> held = holdEgg(egg);
  dialog->setCallback([this, held, dialog](DialogButton answer) {
    mEggTouchLocked = false;
    // The sequence is checked again, since the egg may have started to leave while the dialog was
    // open.
    if (answer != DialogButton_Yes || held->getSequence() >= EEggSeq_JumpOut) return;
    dialog->setIsCloseAction(false);
    // Only starts the jump. The record is deleted when the motion reports its end, through
    // onEggJumpEnded and removeEgg.
    held->setSequence(EEggSeq_JumpOut);
  });
  dialog->show();
}

void BoilScene::askPeelRotten(BoilEgg* egg) {
  GenericDialog* dialog = GenericDialog::create(DialogContent::kPeelRotEgg);
  if (!dialog) {
    mEggTouchLocked = false;
    return;
  }
  std::shared_ptr<BoilEgg> held = holdEgg(egg);
  dialog->setCallback([this, held](DialogButton answer) {
    // An egg without a parent has left the pot meanwhile and can no longer be peeled. On a yes the
    // lock stays on, because the scene is about to be replaced; startKaramukiScene lifts it if
    // that fails.
    if (answer != DialogButton_Yes || !held->getParent()) {
      mEggTouchLocked = false;
      return;
    }
    startKaramukiSceneEggChange(held.get());
    SaveData::getInstance()->SaveDataDoIfFlag();
    startKaramukiScene(held->getEggData());
  });
  dialog->show();
}

void BoilScene::startKaramukiSceneEggChange(BoilEgg* egg) {
  const SaveDataBoilEgg* record = egg->getEggData();
  const int mubbo = record->getMubbo();
  // Drawn again for eggs of kind EItem_Tamago_07, and for one that would give the same mubbo as
  // the egg peeled last, unless that mubbo is special. If the last was 12 and this egg holds an
  // ordinary 12, it is redrawn; an ordinary 13 is kept.
  const bool redecide =
      record->getKind() == EItem_Tamago_07 || (!BoilEggHatch::isSpecial(mubbo) && mubbo == sLastPeeledMubbo);
  if (redecide) egg->setDecidedMubbo(egg->getReDecisionMubbo());
}

void BoilScene::startKaramukiScene(SaveDataBoilEgg* record) {
  sLastPeeledMubbo = record->getMubbo();
  leaveWork();
  Scene* next = KaramukiScene::createScene(record);
  // If the peeling screen cannot be built the player stays here, so the boiling sound that
  // leaveWork stopped is started again and the eggs are unlocked.
  if (!next) {
    log("BoilScene", "the peeling screen could not be opened; staying on the boiling screen");
    AudioManager::getInstance()->playLoopSe(kSeLoop);
    mEggTouchLocked = false;
    return;
  }
  SceneChange::replace(next);
}

void BoilScene::onEggJumpEnded(BoilEgg* egg) {
  // The navigator's target is cleared before the egg is released, or updateNavigator would go on
  // reading it. With nothing left to follow, the navigator is hidden.
  if (egg == mNaviTarget) {
    mNaviTarget = nullptr;
    if (mNavigator) mNavigator->setVisible(false);
  }
  removeEgg(egg);
}

// Takes an egg out of the save, the list and the screen. An egg no longer in the list is ignored.
// The record is deleted first, because it is reached through the egg, and the release that may
// destroy the egg comes after the last use of it.
void BoilScene::removeEgg(BoilEgg* egg) {
  auto it = std::find(mEggs.begin(), mEggs.end(), egg);
  if (it == mEggs.end()) return;
  SaveData* save = SaveData::getInstance();
  save->delBoilEgg(egg->getEggData());
  save->SaveDataDoIfFlag();
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
  mEggs.erase(it);
  egg->removeFromParent();
  egg->release();
  mRestCount->setString(format("%d", static_cast<int>(mEggs.size())));
}

// Time gauges.

void BoilScene::onTouchTime(Touch* touch) {
  if (mDuck) {
    // The bounding box is in the coordinates of the duck's parent, so the touch is converted to
    // that space. A touch on the duck belongs to onClickDack and leaves the gauges alone.
    const Rect duck = mDuck->getBoundingBox();
    if (duck.containsPoint(mDuck->getParent()->convertToNodeSpace(touch->getLocation()))) return;
  }
  if (mTimeGaugeShown)
    hideTimeGauge();
  else
    showTimeGauge();
}

// Takes a maker instead of an action because each pot icon, gauge and egg needs an instance of its
// own. The pot's layer is skipped when no effect is active, so its title does not appear over an
// empty column.
void BoilScene::runOnGauges(const std::function<Action*()>& makeAction) {
  if (!mActivePotEffects.empty()) {
    for (Node* child : mPotSaltLayer->getChildren()) {
      child->stopAllActions();
      child->runAction(makeAction());
    }
  }
  for (BoilEgg* egg : mEggs) egg->actionTimeGauge(makeAction());
}

void BoilScene::showTimeGauge() {
  mTimeGaugeShown = true;
  runOnGauges([] {
    return Sequence::create(FadeIn::create(kGaugeFade), DelayTime::create(kGaugeShown),
                            FadeOut::create(kGaugeFade));
  });
  // The egg layer runs no other action: its own one is the timer of the shown flag.
  mEggLayer->stopAllActions();
  // Lasts as long as the fades above, 0.15 + 5 + 0.15 = 5.3 s, and then clears the flag, so that
  // the next touch shows the gauges again instead of hiding what has already faded.
  mEggLayer->runAction(Sequence::create(DelayTime::create(kGaugeFade * 2 + kGaugeShown),
                                        CallFunc::create([this] { mTimeGaugeShown = false; })));
}

void BoilScene::hideTimeGauge() {
  mTimeGaugeShown = false;
  // Stops the timer of showTimeGauge. Left running, it could clear the flag during a later
  // showing.
  mEggLayer->stopAllActions();
  runOnGauges([] { return FadeOut::create(kGaugeFade); });
}

bool BoilScene::onTouchBackground() {
  // An open toggle means that this touch closes the menu and is used up, so it does not also reach
  // an egg under the finger.
  if (mEggToggle->getSelectedIndex() == 1) {
    closeEggMenu();
    return true;
  }
  if (mSaltToggle->getSelectedIndex() == 1) {
    closeSaltMenu();
    return true;
  }
  return false;
}

// The duck and the login bonus.

void BoilScene::onClickDack() {
  if (mDuckHint) {
    mDuckHint->removeFromParent();
    mDuckHint = nullptr;
  }
  AudioManager::getInstance()->playSe(kSeDuck);
  // The dialog is made on the first touch and reused afterwards, so the leave callback is set just
  // once.
  if (!mEntrance) {
    mEntrance = EntranceDialog::create();
    if (!mEntrance) return;
    mEntrance->setLeaveCallback([this] { leaveWork(); });
  }
  mEntrance->show(0.25f);
  GoogleAnalytics::trackButtonEvent(kDuckButtonLabel);
}

void BoilScene::onClickLoginBonus() {
  // The dialog opens from the request's callback, which passes on whether there is a connection.
  // leaveWork cancels the request, so it does not answer after the screen has been left.
  mDateRequest.requestForButton(PlatformIF::SnsIF::checkNetwork(),
                                [this](bool online) { onClickLoginBonusStart(online); });
}

void BoilScene::onClickLoginBonusStart(bool network) {
  if (mNavigator) mNavigator->setVisible(false);
  AudioManager::getInstance()->stopLoopSe();
  SaveData::getInstance()->SaveDataDoIfFlag();
  if (!mLoginDialog) {
    mLoginDialog = LoginDialog::create();
    if (!mLoginDialog) return;
    // Undoes what opening the dialog did to the sound and the navigator, and refreshes the coins,
    // bills and salt stocks shown, which the dialog may have changed. The button stays only while
    // the save reports no login bonus, and is not touched when the debug flag is set.
    mLoginDialog->setCallback([this] {
      if (!DebugSaveData::getInstance()->getFlg(EDebugSaveData_Login))
        mLoginButton->setVisible(!SaveData::getInstance()->getLoginBonus());
      mTopMenu->updateCoin();
      mTopMenu->updateBill();
      refreshSaltItems();
      AudioManager::getInstance()->playLoopSe(kSeLoop);
      if (mNavigator) mNavigator->setVisible(true);
    });
  }
  mLoginDialog->setVisible(true);
  mLoginDialog->show(network);
}

// The salt menu.

void BoilScene::onClickMenuSalt() {
  switchMenu(mSaltToggle, &BoilScene::openSaltMenu, &BoilScene::closeSaltMenu);
  if (mEggToggle->getSelectedIndex() == 1) closeEggMenu();
}

void BoilScene::openSaltMenu() {
  if (mSaltArrow) mSaltArrow->setVisible(false);
  AudioManager::getInstance()->playSe(kSeOpen);
  popItemsIn(mSaltMenu, mSaltPaperY);
}

void BoilScene::closeSaltMenu() {
  if (mSaltArrow && !mTutorial) mSaltArrow->setVisible(true);
  mSaltToggle->setSelectedIndex(0);
  // Closes the open paper's row and also tells whether there was one. If so, the papers wait 0.1 s
  // for the row to slide back.
  const float wait = closeSaltSubMenu() ? 0.1f : 0;
  AudioManager::getInstance()->playSe(kSeCancel);
  dropItemsOut(mSaltMenu, wait, kSaltToggleY);
  mSaltMenu->stopAllActions();
  mSaltMenu->runAction(
      Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { endClosing(mSaltMenu); })));
}

namespace {

// What a salt position acts on.
enum SaltUse { kUseEgg, kUsePot, kUseRevive };

// One row per salt position. `pot` is set only for kUsePot and `egg` only for kUseEgg; elsewhere
// they hold the _Max value, which canPutInPotSalt and canPutInEggSalt refuse. `burst` is the
// effect shown on the eggs.
struct SaltRow {
  const char* image;
  float left, top;
  EItemSio salt;
  SaltUse use;
  EItemSioEffectPot pot;
  EItemSioEffectEgg egg;
  ESaltEffect burst;
  const DialogData* confirm;
};
constexpr EItemSioEffectPot kNoPot = EItemSioEffectPot_Max;
constexpr EItemSioEffectEgg kNoEgg = EItemSioEffectEgg_Max;
// The index of a row is its tag. The mask, kPaperTags and the tag numbers tested in onClickSalt
// and useSalt rest on this order, so a new row belongs at the end, and moving one means changing
// them all.
const SaltRow kSaltRows[] = {
    {"select_salt00", 146, 356, EItem_Sio_Ara, kUseEgg, kNoPot, EItemSioEffectEgg_Speed, ESaltEffect_Speed,
     &DialogContent::kSaltSpeed},
    {"select_salt01", 280, 328, EItem_Sio_Ara_L, kUsePot, EItemSioEffectPot_Speed, kNoEgg, ESaltEffect_Speed,
     &DialogContent::kSaltSpeedL},
    {"select_salt02", 146, 458, EItem_Sio_NotRot, kUseEgg, kNoPot, EItemSioEffectEgg_NotRot,
     ESaltEffect_NotRot, &DialogContent::kSaltNotRot},
    {"select_salt03", 280, 430, EItem_Sio_NotRot_L, kUsePot, EItemSioEffectPot_NotRot, kNoEgg,
     ESaltEffect_NotRot, &DialogContent::kSaltNotRotL},
    {"select_salt04", 146, 560, EItem_Sio_Gold, kUseEgg, kNoPot, EItemSioEffectEgg_Gold, ESaltEffect_Gold,
     &DialogContent::kSaltGold},
    {"select_salt05", 280, 532, EItem_Sio_Gold_L, kUsePot, EItemSioEffectPot_Gold, kNoEgg, ESaltEffect_Gold,
     &DialogContent::kSaltGoldL},
    {"select_salt06", 146, 660, EItem_Sio_Info, kUseEgg, kNoPot, EItemSioEffectEgg_Info, ESaltEffect_Info,
     &DialogContent::kSaltInfo},
    {"select_salt07", 280, 632, EItem_Sio_Info_L, kUsePot, EItemSioEffectPot_Info, kNoEgg, ESaltEffect_Info,
     &DialogContent::kSaltInfoL},
    {"select_salt08", 146, 762, EItem_Sio_Revi, kUseRevive, kNoPot, kNoEgg, ESaltEffect_Revive,
     &DialogContent::kSaltRevive},
    {"select_salt09", 146, 864, EItem_Sio_Rot, kUseEgg, kNoPot, EItemSioEffectEgg_Rot, ESaltEffect_Rot,
     &DialogContent::kSaltRot},
    {"select_salt10", 280, 836, EItem_Sio_Rot_L, kUsePot, EItemSioEffectPot_Rot, kNoEgg, ESaltEffect_Rot,
     &DialogContent::kSaltRotL},
};
constexpr int kSaltTags = static_cast<int>(std::size(kSaltRows));
// One bit per tag whose salt goes to the whole pot: 0x4aa has bits 1, 3, 5, 7 and 10 set, which
// are the kUsePot rows.
constexpr int kLargeSaltMask = 0x4aa;
constexpr int kSaltCountTag = 101;
constexpr int kSaltLayerZ = 1550;
constexpr int kPotSaltLayerZ = 5000;
constexpr int kPapers = 6;
constexpr int kPotIconZ = 30;
// A pot effect lasts one day, 24 * 3600 seconds. The gauges count it down and layOutPotEffects
// ends the effect.
constexpr time64 kPotEffectSeconds = 86400;
constexpr uint8_t kRotEffectOpacity = 153;
constexpr const char* kPotSaltTitle = "arajio_all_00.png";

// The salt positions each paper of the salt menu opens.
const std::vector<int> kPaperTags[kPapers] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8}, {9, 10}};

// The icon and gauge colour of each pot effect.
struct PotEffectLook {
  const char* icon;
  const char* particle;
  Color3B bar;
};
// Indexed by EItemSioEffectPot, so the rows must keep the order of that enum.
const PotEffectLook kPotLooks[EItemSioEffectPot_Max] = {
    {"select_salt01_off.png", "salt_effect_00.png", Color3B(255, 32, 112)},
    {"select_salt03_off.png", "salt_effect_01.png", Color3B(0, 192, 144)},
    {"select_salt05_off.png", "salt_effect_02.png", Color3B(255, 255, 0)},
    {"select_salt07_off.png", "salt_effect_06.png", Color3B(153, 255, 255)},
    {"select_salt10_off.png", "salt_effect_05.png", Color3B(134, 134, 134)},
};

bool isSaltTag(int tag) {
  return tag >= 0 && tag < kSaltTags;
}

// True if one egg or more carries the effect from either size of salt. onClickSalt uses it to keep
// the rot and not-rot salts apart.
bool hasEggSalt(const std::vector<BoilEgg*>& eggs, EItemSioEffectEgg small, EItemSioEffectEgg large) {
  return std::any_of(eggs.begin(), eggs.end(),
                     [&](BoilEgg* egg) { return egg->checkSalt(small) || egg->checkSalt(large); });
}

bool anyEggIn(const std::vector<BoilEgg*>& eggs, bool (*test)(int state)) {
  return std::any_of(eggs.begin(), eggs.end(), [&](BoilEgg* egg) { return test(egg->getState()); });
}

bool isRaw(int state) {
  return state == EEggState_Nama;
}

// Whether the salt's flag can only change a raw egg: speed and gold act on the boiling time and the
// character drawn while raw, and the info salt notifies the end of the raw time.
bool actsOnlyWhileRaw(EItemSioEffectEgg egg) {
  return egg == EItemSioEffectEgg_Speed || egg == EItemSioEffectEgg_Gold || egg == EItemSioEffectEgg_Info;
}

}  // namespace

bool BoilScene::isLargeSalt(int tag) {
  // The range check comes first and keeps the shift within the mask. Tag 10 gives 0x4aa >> 10 = 1,
  // a large salt; tag 8 gives 4, whose lowest bit is 0, so it is not.
  return isSaltTag(tag) && ((kLargeSaltMask >> tag) & 1);
}

EItemSio BoilScene::getSaltKind(int tag) {
  // An unknown tag gives the _Max value. The two lookups below do the same, so callers can test
  // the result instead of the tag.
  return isSaltTag(tag) ? kSaltRows[tag].salt : EItem_Sio_Max;
}

EItemSioEffectPot BoilScene::getPotEffectKind(int tag) {
  return isSaltTag(tag) ? kSaltRows[tag].pot : kNoPot;
}

EItemSioEffectEgg BoilScene::getEggEffectKind(int tag) {
  return isSaltTag(tag) ? kSaltRows[tag].egg : kNoEgg;
}

std::string BoilScene::getEffectTexture(EItemSioEffectPot effect) {
  // An effect out of range gives an empty name, which createSaltEffect takes as nothing to draw.
  return effect >= 0 && effect < EItemSioEffectPot_Max ? kPotLooks[effect].particle : "";
}

// Builds the column of six papers, from y 755 down to 255, and one hidden row of salts for each.
// The rows lie at order 0 behind the papers at 1, so their items slide out from beneath the paper
// and back under it.
void BoilScene::buildSaltMenu() {
  Node* layer = Node::create();
  addChild(layer, kSaltLayerZ);
  mSaltMenu = Menu::create();
  mSaltMenu->setPosition(Vec2::ZERO);
  mSaltMenu->setVisible(false);
  layer->addChild(mSaltMenu, 1);
  for (int i = 0; i < kPapers; ++i) {
    const std::string off = format("select_kami%02d_off.png", i);
    const std::string on = format("select_kami%02d_on.png", i);
    MenuItemToggle* paper = MenuItemToggle::createWithCallback([this, i](Ref*) { onClickSaltPaper(i); },
                                                               MenuItemImage::create(off, on, nullptr),
                                                               MenuItemImage::create(on, on, nullptr));
    paper->setName(format("select_kami%02d", i));
    paper->setTag(i);
    paper->setPosition(70, 755 - 100 * i);
    for (MenuItem* sub : paper->getSubItems()) sub->setOpacity(0);
    mSaltPaperY[i] = paper->getPositionY();
    mSaltMenu->addChild(paper);

    std::vector<LayoutData> records;
    for (int tag : kPaperTags[i])
      records.push_back({kSaltRows[tag].image, kSaltRows[tag].left, kSaltRows[tag].top, tag});
    Menu* sub = createSaltSubMenu(records.data(), static_cast<int>(records.size()));
    mSaltSubMenus[i] = sub;
    layer->addChild(sub, 0);
  }
}

// `records` is read only during the call, and what a callback needs, the tag, is copied into it.
// The items' x positions go into the one map mSaltItemX, which works because no tag appears in two
// rows.
Menu* BoilScene::createSaltSubMenu(const LayoutData* records, int count) {
  Menu* menu = Menu::create();
  menu->setPosition(Vec2::ZERO);
  menu->setVisible(false);
  for (int i = 0; i < count; ++i) {
    const LayoutData& record = records[i];
    const int tag = record.tag;
    swutil::Util* util = swutil::Util::getInstance();
    auto* item = MenuItemImage::create(util->sprintfString("%s_off.png", record.imageName.c_str()),
                                       util->sprintfString("%s_on.png", record.imageName.c_str()),
                                       [this, tag](Ref*) { onClickSalt(tag); });
    item->setName(record.imageName);
    LayoutUtils::setTopLeftPosition(item, record.x, record.y);
    item->setTag(tag);
    item->setOpacity(0);
    const Size size = item->getContentSize();
    // Centring the anchor makes an item scale about its middle, and the shift by half its size
    // makes up for the new anchor. The x must be recorded after this, as it is where slideItemsIn
    // brings the item.
    item->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    item->setPosition(item->getPosition() + Vec2(size.width / 2, size.height / 2));
    mSaltItemX[tag] = item->getPositionX();
    Label* label = Label::createWithSystemFont("", kFont, 20);
    label->setColor(Color3B::BLACK);
    label->setPosition(112, 80);
    label->setTag(kSaltCountTag);
    label->setName("count");
    item->addChild(label, 1);
    menu->addChild(item, i);
    showSaltStock(item, tag);
  }
  return menu;
}

Menu* BoilScene::getSaltSubMenu(int paper) const {
  auto it = mSaltSubMenus.find(paper);
  return it == mSaltSubMenus.end() ? nullptr : it->second;
}

MenuItem* BoilScene::getSaltItem(int tag) const {
  for (const auto& entry : mSaltSubMenus)
    if (auto* item = dynamic_cast<MenuItem*>(entry.second->getChildByTag(tag))) return item;
  return nullptr;
}

void BoilScene::refreshSaltItem(int tag) {
  if (MenuItem* item = getSaltItem(tag)) showSaltStock(item, tag);
}

void BoilScene::showSaltStock(MenuItem* item, int tag) {
  const int stock = SaveData::getInstance()->getSaltNum(getSaltKind(tag));
  if (auto* label = dynamic_cast<Label*>(item->getChildByTag(kSaltCountTag)))
    label->setString(format("%02d", stock));
  setGrey(item, stock == 0);
}

void BoilScene::refreshSaltItems() {
  for (int tag = 0; tag < kSaltTags; ++tag) refreshSaltItem(tag);
}

// Builds the column of pot effects inside the egg layer, in front of the eggs. An icon is made for
// each effect even when it is off, because updatePotEffects switches their visibility by the
// save's flags. Everything starts at opacity 0, to be faded in by showTimeGauge.
void BoilScene::buildPotSalts() {
  mPotSaltLayer = Node::create();
  mEggLayer->addChild(mPotSaltLayer, kPotSaltLayerZ);
  Sprite* title = Sprite::create(kPotSaltTitle);
  title->setOpacity(0);
  LayoutUtils::setTopLeftPosition(title, 456, 306);
  mPotSaltLayer->addChild(title, 0);
  const SaveDataBoilPot* pot = SaveData::getInstance()->getBoilPot();
  for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
    const auto effect = static_cast<EItemSioEffectPot>(i);
    Sprite* icon = Sprite::create(kPotLooks[i].icon);
    icon->setOpacity(0);
    icon->setVisible(false);
    icon->setScale(0.4f);
    mPotSaltLayer->addChild(icon, kPotIconZ);
    mPotIcons[effect] = icon;
    TimeGauge* gauge = TimeGauge::create(0, kPotEffectSeconds, kPotLooks[i].bar);
    if (!gauge) continue;
    gauge->setOpacity(0);
    gauge->setScale(0.8f);
    gauge->setVisible(false);
    gauge->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The start comes from the save, so a gauge goes on from where the effect stood when the
    // screen was last left.
    gauge->setStartTime(pot->getInTimeSaltEffect(effect));
    mPotSaltLayer->addChild(gauge, kPotIconZ);
    mPotGauges[effect] = gauge;
    // Effects found in the save are listed in enum order; those used later are appended by
    // useSalt. The order of the list is the order of the column.
    if (pot->getSaltEffect(effect)) mActivePotEffects.push_back(effect);
  }
}

TimeGauge* BoilScene::getPotGauge(EItemSioEffectPot effect) const {
  auto it = mPotGauges.find(effect);
  return it == mPotGauges.end() ? nullptr : it->second;
}

void BoilScene::onClickSaltPaper(int paper) {
  auto* toggle = dynamic_cast<MenuItemToggle*>(mSaltMenu->getChildByTag(paper));
  if (!toggle) return;
  toggle->runAction(buttonPop());
  // Done before this paper's own row is opened, so one row at most stays open.
  closeOtherSaltSubMenu(paper);
  if (toggle->getSelectedIndex() == 1)
    openSaltSubMenu(paper);
  else
    hideSaltSubMenu(paper);
}

void BoilScene::hideSaltSubMenu(int paper) {
  auto* toggle = dynamic_cast<MenuItemToggle*>(mSaltMenu->getChildByTag(paper));
  // Reset even if the row is already hidden, so that the paper shows as closed when another paper
  // or the menu itself closed it.
  if (toggle) toggle->setSelectedIndex(0);
  Menu* sub = getSaltSubMenu(paper);
  if (!sub || !sub->isVisible() || !toggle) return;
  slideItemsOut(sub, toggle->getPositionX(), 0);
}

void BoilScene::openSaltSubMenu(int paper) {
  if (Menu* sub = getSaltSubMenu(paper)) slideItemsIn(sub, mSaltItemX, 8);
}

// Closes the rows still on screen and returns whether there were any; closeSaltMenu takes its
// waiting time from the answer.
bool BoilScene::closeSaltSubMenu() {
  bool closed = false;
  for (const auto& entry : mSaltSubMenus) {
    if (!entry.second->isVisible()) continue;
    hideSaltSubMenu(entry.first);
    closed = true;
  }
  return closed;
}

void BoilScene::closeOtherSaltSubMenu(int paper) {
  for (const auto& entry : mSaltSubMenus)
    if (entry.first != paper && entry.second->isVisible()) hideSaltSubMenu(entry.first);
}

void BoilScene::showSaltRefusal(const DialogData& row) {
  if (GenericDialog* dialog = GenericDialog::create(row)) dialog->show();
}

// Decides whether a salt may be used and either asks for confirmation or says why not. A salt out
// of stock is ignored without a word. The clash between rot and not-rot salts is checked first,
// then the pot salts, which need no egg in the pot, and last the salts that act on the eggs.
void BoilScene::onClickSalt(int tag) {
  if (!isSaltTag(tag) || SaveData::getInstance()->getSaltNum(getSaltKind(tag)) <= 0) return;
  const SaveDataBoilPot* pot = SaveData::getInstance()->getBoilPot();
  // The large salts clash through the pot itself, so the pot's flags are checked as well: tag 10
  // is refused while the pot has not-rot and tag 3 while it has rot, even with no eggs in it.
  const bool excluded = (pot->getSaltEffect(EItemSioEffectPot_NotRot) && tag == 10) ||
                        (pot->getSaltEffect(EItemSioEffectPot_Rot) && tag == 3);
  const bool rotSalt = tag == 9 || tag == 10;
  const bool notRotSalt = tag == 2 || tag == 3;
  if ((rotSalt && hasEggSalt(mEggs, EItemSioEffectEgg_NotRot, EItemSioEffectEgg_NotRot_L)) ||
      (notRotSalt && hasEggSalt(mEggs, EItemSioEffectEgg_Rot, EItemSioEffectEgg_Rot_L)) || excluded)
    return showSaltRefusal(DialogContent::kSaltNotRotWithRot);
  const SaltRow& row = kSaltRows[tag];
  if (isLargeSalt(tag))
    return canPutInPotSalt(tag) ? showSaltDialog(tag) : showSaltRefusal(DialogContent::kSaltAlreadyActive);
  if (mEggs.empty()) return showSaltRefusal(DialogContent::kPutEggFirst);
  if (row.use == kUseRevive)
    return anyEggIn(mEggs, isRotten) ? showSaltDialog(tag) : showSaltRefusal(DialogContent::kSaltNoEffectNow);
  // Tag 9, the small rot salt, is the one that may go on without a raw egg in the pot.
  if (!anyEggIn(mEggs, isRaw) && tag != 9) return showSaltRefusal(DialogContent::kSaltNoEffectNow);
  canPutInEggSalt(tag) ? showSaltDialog(tag) : showSaltRefusal(DialogContent::kSaltAlreadyActive);
}

bool BoilScene::canPutInPotSalt(int tag) const {
  const EItemSioEffectPot effect = getPotEffectKind(tag);
  return effect != kNoPot && !SaveData::getInstance()->getBoilPot()->getSaltEffect(effect);
}

bool BoilScene::canPutInEggSalt(int tag) const {
  const EItemSioEffectEgg flag = getEggEffectKind(tag);
  if (flag == kNoEgg) return false;
  const ESaltEffect kind = kSaltRows[tag].burst;
  // Only eggs the salt changes count, so that no salt is used up for nothing.
  return std::any_of(mEggs.begin(), mEggs.end(), [&](BoilEgg* egg) {
    // One suitable egg is enough. It must take the salt's visible effect, accept the flag and, for
    // speed, gold and info, still be raw: with one raw egg among boiled ones the speed salt is
    // allowed, on account of the raw one.
    return egg->canPutInSalt(kind) && egg->acceptsSalt(flag) &&
           (!actsOnlyWhileRaw(flag) || isRaw(egg->getState()));
  });
}

void BoilScene::showSaltDialog(int tag) {
  GenericDialog* dialog = GenericDialog::create(*kSaltRows[tag].confirm);
  if (!dialog) return;
  // Nothing is used up until the player says yes.
  dialog->setCallback([this, tag](DialogButton answer) {
    if (answer == DialogButton_Yes) useSalt(tag);
  });
  dialog->show();
}

// Spends one salt and applies it. The flags and times change at once, while the bursts on the eggs
// wait for the big boil. The menu is closed first, so the effect plays on an open view of the pot.
void BoilScene::useSalt(int tag) {
  const SaltRow& row = kSaltRows[tag];
  SaveData* save = SaveData::getInstance();
  AudioManager::getInstance()->playSe(kSeDecide);
  save->delSaltNum(row.salt, 1);
  refreshSaltItem(tag);
  closeSaltMenu();

  if (row.use == kUseRevive) {
    for (BoilEgg* egg : mEggs) {
      if (!isRotten(egg->getState())) continue;
      // The 1.1 s delay lets the burst, which comes one second after the salt, appear just before
      // the egg revives. The timer runs on the egg and ends with it.
      egg->runAction(Sequence::create(DelayTime::create(1.1f), CallFunc::create([this, egg] {
                                        egg->revivedEgg();
                                        // Rotting took the pot's salts off; the revived egg gets them back.
                                        for (EItemSioEffectPot effect : mActivePotEffects)
                                          egg->addPotSalt(effect);
                                        SaveData::getInstance()->SaveDataDoIfFlag();
                                      })));
    }
  } else {
    // Tags 6 and 7 are the small and large info salts. A quest met here is queued and shown only
    // after the effect.
    if ((tag == 6 || tag == 7) && Quest::isShowClearDialog(EQuest_Salt_Info)) queueQuest(EQuest_Salt_Info);
    if (row.use == kUsePot) {
      if (Quest::isShowClearDialog(EQuest_Large_Salt)) queueQuest(EQuest_Large_Salt);
      SaveDataBoilPot* pot = save->getBoilPot();
      const time64 now = Clock::now();
      pot->setSaltEffect(row.pot, true);
      pot->setInTimeSaltEffect(row.pot, now);
      // The list must not hold an effect twice, or it would take two places in the column.
      if (std::find(mActivePotEffects.begin(), mActivePotEffects.end(), row.pot) == mActivePotEffects.end())
        mActivePotEffects.push_back(row.pot);
      if (TimeGauge* gauge = getPotGauge(row.pot)) gauge->setStartTime(now);
      for (BoilEgg* egg : mEggs) egg->addPotSalt(row.pot);
    } else {
      for (BoilEgg* egg : mEggs) egg->addEggSalt(row.egg);
    }
  }

  const ESaltEffect burst = row.burst;
  std::weak_ptr<bool> alive = mAlive;
  // One second in, the eggs show their bursts; queued quests follow another second later, so the
  // dialog does not cover them.
  createBoilEffect([this, alive, burst] {
    if (alive.expired() || !*alive.lock()) return;
    for (BoilEgg* egg : mEggs) egg->showSaltPutInEffect(burst);
    if (mQuests.empty()) return;
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { showQuestDialog(); })));
  });
  // One save for the stock, flags, times and quests together. A revived egg changes later and
  // saves itself in its own callback.
  save->SaveDataDoIfFlag();
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
}

void BoilScene::queueQuest(EQuest quest) {
  Quest::setIsAchieveQuest(quest, true);
  mQuests.push_back(quest);
}

// Shows the queued quests one after another in a single dialog. With two queued, closing the first
// moves the index to 1 and brings up the second; closing that one makes it 2, which empties the
// queue.
void BoilScene::showQuestDialog() {
  if (mQuests.empty()) return;
  mQuestIndex = 0;
  if (!mQuestDialog) {
    mQuestDialog = QuestDialog::create(mQuests[0], true, true, true);
    if (!mQuestDialog) return;
    mQuestDialog->setCallback([this](QuestDialogButton answer) {
      if (answer != QuestDialogButton_Close) return;
      if (++mQuestIndex >= static_cast<int>(mQuests.size())) {
        mQuestDialog->setIsCloseAction(true);
        mQuests.clear();
        return;
      }
      mQuestDialog->setIsCloseAction(false);
      // The next quest is laid out from an action 0.1 s later, so the dialog is not rebuilt from
      // inside its own callback.
      runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] {
                                   mQuestDialog->initLayout(mQuests[mQuestIndex], true, true, true);
                                   mQuestDialog->show(0.5f);
                                 })));
    });
  } else {
    mQuestDialog->initLayout(mQuests[0], true, true, true);
  }
  mQuestDialog->setIsCloseAction(true);
  mQuestDialog->show(0.5f);
}

void BoilScene::updatePotEffects() {
  // Runs every 10 to 19 frames: it throws up one picture for each active effect and brings the
  // icons and gauges in line with the save's flags. A newly used salt's icon may thus appear a few
  // frames late.
  if (--mPotEffectCountdown <= 0) {
    const SaveDataBoilPot* pot = SaveData::getInstance()->getBoilPot();
    int n = 0;
    for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
      const auto effect = static_cast<EItemSioEffectPot>(i);
      const bool on = pot->getSaltEffect(effect);
      // `n` counts the active effects only, so their pictures follow each other at 0.4 s without
      // gaps for those that are off.
      if (on) createSaltEffect(effect, n++);
      mPotIcons[effect]->setVisible(on);
      if (TimeGauge* gauge = getPotGauge(effect)) gauge->setVisible(on);
    }
    mPotEffectCountdown = static_cast<int>(10 + 10 * Random::uniform());
  }
}

void BoilScene::layOutPotEffects() {
  SaveDataBoilPot* pot = SaveData::getInstance()->getBoilPot();
  // An effect whose day has run out leaves the column; the flags it gave the eggs stay.
  mActivePotEffects.erase(std::remove_if(mActivePotEffects.begin(), mActivePotEffects.end(),
                                         [&](EItemSioEffectPot effect) {
                                           // An effect stays while its gauge is counting; one
                                           // without a gauge is treated as run out. The pot's flag
                                           // is cleared as the effect leaves the list, which
                                           // allows the large salt to be used again.
                                           TimeGauge* gauge = getPotGauge(effect);
                                           if (gauge && gauge->IsCountDown()) return false;
                                           pot->setSaltEffect(effect, false);
                                           return true;
                                         }),
                          mActivePotEffects.end());
  for (size_t k = 0; k < mActivePotEffects.size(); ++k) {
    const EItemSioEffectPot effect = mActivePotEffects[k];
    // Placed anew each frame, so the entries below close up when one leaves. The icons stand at
    // 783, 738, 693 and so on down, with each gauge 10 lower and 75 to the right.
    mPotIcons[effect]->setPosition(480, 783 - 45.0f * k);
    if (TimeGauge* gauge = getPotGauge(effect)) gauge->setPosition(555, 773 - 45.0f * k);
  }
}

void BoilScene::createSaltEffect(EItemSioEffectPot effect, int n) {
  const std::string image = getEffectTexture(effect);
  if (image.empty()) return;
  const Size win = winSize();
  Sprite* sprite = Sprite::create(image);
  if (effect == EItemSioEffectPot_Rot) sprite->setOpacity(kRotEffectOpacity);
  // Somewhere within 240 either side of the window's centre and 280 above or below it.
  sprite->setPosition(win.width / 2 + 240 * (2 * Random::uniform() - 1),
                      win.height / 2 + 280 * (2 * Random::uniform() - 1));
  // Starts at nothing, so the sprite is not seen while it waits for its turn. The third picture (n
  // = 2) waits 0.8 s, grows to half size in 0.3 s, shrinks and fades in 0.2 s and is removed.
  sprite->setScale(0);
  mFrontBubbles->addChild(sprite);
  sprite->runAction(
      Sequence::create(DelayTime::create(0.4f * n), EaseOut::create(ScaleTo::create(0.3f, 0.5f), 2.5f),
                       Spawn::create(ScaleTo::create(0.2f, 0), FadeOut::create(0.2f)), RemoveSelf::create()));
}
