/*
 * Gives the extras screens a common frame: build() adds the background, the menu bar and the
 * overlay button, then bindList() or bindRow() attaches the screen's list. An invisible catcher
 * node receives touches, forwards them to the controller in mActive and counts moves, so list
 * buttons can ask isMoved() whether a touch was a drag. update() steps that controller, and ways
 * out that go through claimLeave() share one flag. The callbacks capture this frame, so it must
 * live as long as the nodes it adds.
 */
#include "game/extras/ExtrasFrame.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/extras/OtherScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/TopMenuLayer.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "other_bg_00.png";
constexpr const char* kOverlayBase = "menu_btn_base_04_on.png";
constexpr const char* kOverlayIcon = "menu_btn_04_on.png";
constexpr int kMenuZOrder = 999;
constexpr int kOverlayMenuZOrder = 1000;
constexpr int kOverlayIconZOrder = 1001;
constexpr int kCatcherZOrder = 10;
constexpr float kOverlayDelay = 0.3f;

// node's position in the space of target.
Vec2 placeIn(Node* target, Node* node) {
  // getPosition() is relative to the node's parent, so the conversion goes through the parent's
  // space; the node must already have a parent.
  return target->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

// Hidden now and shown after the bar's arrival.
void showLater(Node* node) {
  node->setVisible(false);
  node->runAction(Sequence::create(DelayTime::create(kOverlayDelay), Show::create()));
}
}  // namespace

bool ExtrasFrame::build(Layer* layer, bool saveOnLeave, bool start, int backgroundZ) {
  addBackground(layer, backgroundZ);
  // The overlay reads its place from mMenu, so it can only follow once the bar exists.
  if (!addMenu(layer, saveOnLeave, start)) return false;
  addOverlay(start);
  return true;
}

bool ExtrasFrame::addMenu(Layer* layer, bool saveOnLeave, bool start) {
  // Handed to the bar for its own scene changes. The flag is copied because the hook runs after
  // this call has returned.
  auto* hook = CallFunc::create([saveOnLeave] {
    IFGUIReader::destroyInstance();
    if (saveOnLeave) SaveData::getInstance()->SaveDataDoIfFlag();
  });
  mMenu = TopMenuLayer::create(hook, ETopMenuLayerStatus_Etc, start);
  if (!mMenu) return false;
  mMenu->setPosition(Vec2::ZERO);
  layer->addChild(mMenu, kMenuZOrder);
  return true;
}

void ExtrasFrame::addBackground(Layer* layer, int z) {
  const float x = Director::getInstance()->getWinSize().width / 2;
  float y = 0;
  for (int i = 0; i < kBackgroundTiles; ++i) {
    Sprite* tile = Sprite::create(kBackground);
    tile->setPosition(x, y);
    layer->addChild(tile, z);
    // Steps by the tile's own height, so the tiles meet without gaps: a height of 300 gives 0,
    // 300, 600, 900 and 1200.
    y += tile->getBoundingBox().size.height;
  }
}

void ExtrasFrame::addOverlay(bool start) {
  const tagMenuButton other = mMenu->getOtherButton();
  // A bar without this button gets no overlay, which does not count as a failure: build() still
  // returns true.
  if (!other.item) return;
  auto* item = MenuItemImage::create(kOverlayBase, kOverlayBase, [this](Ref*) {
    // An unset gate lets the touch through. A set gate is asked at each touch, so its answer can
    // change while the screen is open.
    if (mOverlayGate && !mOverlayGate()) return;
    leaveToOther(kSeDecide);
  });
  item->setName(kOverlayName);
  item->setPosition(placeIn(mMenu, other.item));
  Menu* menu = Menu::create(item);
  // Puts the menu's origin on the bar's, so the item's position, computed in the bar's space, is
  // right inside the menu as well.
  menu->setPosition(Vec2::ZERO);
  mMenu->addChild(menu, kOverlayMenuZOrder);
  Sprite* icon = Sprite::create(kOverlayIcon);
  icon->setName(kOverlayIconName);
  icon->setPosition(other.btnOn ? placeIn(mMenu, other.btnOn) : item->getPosition());
  mMenu->addChild(icon, kOverlayIconZOrder);
  if (start) return;
  showLater(menu);
  showLater(icon);
}

void ExtrasFrame::addCatcher(Node* layout, ui::ScrollView* view, CatchArea area) {
  Node* catcher = Node::create();
  // Copies the view's position as it stands, so the catcher matches the list only when layout is
  // also the view's parent.
  if (area == CatchArea::kList) {
    catcher->setContentSize(view->getContentSize());
    catcher->setAnchorPoint(view->getAnchorPoint());
    catcher->setPosition(view->getPosition());
  } else {
    const Size win = Director::getInstance()->getWinSize();
    catcher->setContentSize(win);
    catcher->setAnchorPoint(Vec2(0.5f, 0.5f));
    catcher->setPosition(win.width / 2, win.height / 2);
  }
  layout->addChild(catcher, kCatcherZOrder);

  auto* listener = EventListenerTouchOneByOne::create();
  // The touch has to go on to the list's buttons as well; swallowing it here would stop them from
  // working.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this, catcher, area](Touch* touch, Event* event) {
    if (area == CatchArea::kList) {
      const Vec2 at = catcher->convertToNodeSpace(touch->getLocation());
      const Size size = catcher->getContentSize();
      // Refusing the touch means no move or end follows for it, and mMoved keeps the answer of the
      // last accepted touch.
      if (!Rect(0, 0, size.width, size.height).containsPoint(at)) return false;
    }
    mActive->onTouchBegan(touch, event);
    // Cleared when a touch begins, not when it ends, so a button reacting to the release can still
    // read whether this touch was a drag.
    mMoved = false;
    mMoveCount = 0;
    return true;
  };
  listener->onTouchMoved = [this](Touch* touch, Event* event) {
    mActive->onTouchMoved(touch, event);
    // The first three moves leave mMoved false; the fourth makes the count 4, sets the flag and
    // puts the count back to 3. Each later move repeats this, so the count stays bounded on a long
    // drag.
    if (++mMoveCount > kTapMoveLimit) {
      mMoveCount = kTapMoveLimit;
      mMoved = true;
    }
  };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { mActive->onTouchEnded(touch, event); };
  listener->onTouchCancelled = [this](Touch* touch, Event* event) {
    mActive->onTouchCancelled(touch, event);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);
}

void ExtrasFrame::bindList(Node* layout, ui::ScrollView* view, CatchArea area) {
  // The catcher's handlers read mActive at the time of the touch, so one set of handlers serves
  // either controller.
  mActive = &mScroll;
  addCatcher(layout, view, area);
  rebindList(view);
}

void ExtrasFrame::rebindList(ui::ScrollView* view) {
  // Leaves mActive and the catcher alone, so binding again after a row change does not add a
  // second listener.
  mScroll.setScrollView(view, kListMargin, EIFUIScrollViewStartPosition_Top);
}

void ExtrasFrame::bindRow(Node* layout, ui::ScrollView* view) {
  mActive = &mRow;
  addCatcher(layout, view, CatchArea::kWindow);
  mRow.setScrollView(view, kListMargin, EIFUIHorizontalScrollViewStartPos_Left);
}

void ExtrasFrame::update(float dt) {
  if (mMenu && SaveData::getInstance()->isAchieveQuest())
    mMenu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
  updateList(dt);
}

void ExtrasFrame::updateList(float dt) {
  // Does nothing until a view is bound, so update() may run before the list exists.
  if (mActive->getScrollView()) mActive->update(dt);
}

void ExtrasFrame::leave(SeType se, const std::function<Scene*()>& makeNext) {
  // Claiming comes first, so a second call plays no sound and builds no scene.
  if (!claimLeave()) return;
  AudioManager::getInstance()->playSe(se);
  replaceNow(makeNext);
}

bool ExtrasFrame::claimLeave() {
  if (mLeaving) return false;
  // Nothing in this class resets the flag, so a caller that claims must go on to change the scene:
  // later leave() calls do nothing.
  mLeaving = true;
  return true;
}

void ExtrasFrame::replaceNow(const std::function<Scene*()>& makeNext) {
  // Must happen before makeNext() builds the next scene, which may load its layout through the
  // same loader; the other order would release it after that use.
  IFGUIReader::destroyInstance();
  SceneChange::replace(makeNext());
}

void ExtrasFrame::leaveToOther(SeType se) {
  leave(se, [] { return OtherScene::createScene(true); });
}

void ExtrasFrame::bounceForever(Node* node) {
  // The moves of +4 and -4 cancel out, so the node does not drift over the endless 0.6 s cycles.
  // The scales are absolute, so a cycle ends at 1.0 whatever scale the node started with.
  auto* grow = Spawn::create(EaseOut::create(ScaleTo::create(0.4f, 1.2f), 3.0f),
                             EaseOut::create(MoveBy::create(0.4f, Vec2(0, 4)), 3.0f));
  auto* shrink = Spawn::create(ScaleTo::create(0.2f, 1.0f), MoveBy::create(0.2f, Vec2(0, -4)));
  node->runAction(RepeatForever::create(Sequence::create(grow, shrink)));
}
