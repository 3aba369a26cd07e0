#include "game/extras/ExtrasFrame.h"

#include "engine/action/CallFunc.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/TopMenuLayer.h"
#include "game/ui/TopMenuScenes.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "other_bg_00.png";
constexpr const char* kOverlayBase = "menu_btn_base_04_on.png";
constexpr const char* kOverlayIcon = "menu_btn_04_on.png";
constexpr int kMenuZOrder = 999;
constexpr int kOverlayMenuZOrder = 1000;
constexpr int kOverlayIconZOrder = 1001;
constexpr int kCatcherZOrder = 10;

// node's position in the space of target.
Vec2 placeIn(Node* target, Node* node) {
  return target->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}
}  // namespace

bool ExtrasFrame::build(Layer* layer, bool saveOnLeave) {
  addBackground(layer);
  auto* hook = CallFunc::create([saveOnLeave] {
    IFGUIReader::destroyInstance();
    if (saveOnLeave) SaveData::getInstance()->SaveDataDoIfFlag();
  });
  mMenu = TopMenuLayer::create(hook, ETopMenuLayerStatus_Etc, true);
  if (!mMenu) return false;
  mMenu->setPosition(Vec2::ZERO);
  layer->addChild(mMenu, kMenuZOrder);
  addOverlay();
  return true;
}

void ExtrasFrame::addBackground(Layer* layer) {
  const float x = Director::getInstance()->getWinSize().width / 2;
  float y = 0;
  for (int i = 0; i < kBackgroundTiles; ++i) {
    Sprite* tile = Sprite::create(kBackground);
    tile->setPosition(x, y);
    layer->addChild(tile, 0);
    y += tile->getBoundingBox().size.height;
  }
}

void ExtrasFrame::addOverlay() {
  const tagMenuButton other = mMenu->getOtherButton();
  if (!other.item) return;
  auto* item = MenuItemImage::create(kOverlayBase, kOverlayBase, [this](Ref*) { leaveToOther(kSeDecide); });
  item->setName(kOverlayName);
  item->setPosition(placeIn(mMenu, other.item));
  Menu* menu = Menu::create(item);
  menu->setPosition(Vec2::ZERO);
  mMenu->addChild(menu, kOverlayMenuZOrder);
  Sprite* icon = Sprite::create(kOverlayIcon);
  icon->setPosition(other.btnOn ? placeIn(mMenu, other.btnOn) : item->getPosition());
  mMenu->addChild(icon, kOverlayIconZOrder);
}

void ExtrasFrame::bindList(Node* layout, ui::ScrollView* view) {
  const Size win = Director::getInstance()->getWinSize();
  Node* catcher = Node::create();
  catcher->setContentSize(win);
  catcher->setAnchorPoint(Vec2(0.5f, 0.5f));
  catcher->setPosition(win.width / 2, win.height / 2);
  layout->addChild(catcher, kCatcherZOrder);

  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](Touch* touch, Event* event) {
    mScroll.onTouchBegan(touch, event);
    mMoved = false;
    mMoveCount = 0;
    return true;
  };
  listener->onTouchMoved = [this](Touch* touch, Event* event) {
    mScroll.onTouchMoved(touch, event);
    if (++mMoveCount > kTapMoveLimit) {
      mMoveCount = kTapMoveLimit;
      mMoved = true;
    }
  };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { mScroll.onTouchEnded(touch, event); };
  listener->onTouchCancelled = [this](Touch* touch, Event* event) { mScroll.onTouchCancelled(touch, event); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);

  mScroll.setScrollView(view, kListMargin, EIFUIScrollViewStartPosition_Top);
}

void ExtrasFrame::update(float dt) {
  if (mMenu && SaveData::getInstance()->isAchieveQuest())
    mMenu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
  if (mScroll.getScrollView()) mScroll.update(dt);
}

void ExtrasFrame::leave(SeType se, const std::function<Scene*()>& makeNext) {
  if (mLeaving) return;
  mLeaving = true;
  AudioManager::getInstance()->playSe(se);
  IFGUIReader::destroyInstance();
  SceneChange::replace(makeNext());
}

void ExtrasFrame::leaveToOther(SeType se) {
  if (!TopMenuScenes::has(ETopMenuLayerStatus_Etc)) return;
  leave(se, [] { return TopMenuScenes::create(ETopMenuLayerStatus_Etc); });
}
