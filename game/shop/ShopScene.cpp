/*
 * Builds the shop screen: a menu bar, five tabs and one layout per item kind, each loaded on first
 * use and then only hidden or shown. A tab tap goes through onClickItemMenu() to buildLayout() and
 * showLayout(); mShown is the layout on screen and its tag tells the kind. In the lists a touch
 * reaches two listeners, the list's catcher, which scrolls and sets mDragged, and the item
 * button's, which starts a purchase only if mDragged stayed false. Offer wall bills are credited
 * on entry behind a touch blocker, and a random offer may open on the first update.
 */
#include "game/shop/ShopScene.h"

#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/TapjoyIF.h"
#include "game/rules/OfferWallCredit.h"
#include "game/shop/DetailDialog.h"
#include "game/shop/ShopItemDetail.h"
#include "game/shop/ShopPurchase.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Random.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "shop_bg_00.png";
constexpr const char* kHighlight = "shop_itembg_on_00.png";
constexpr const char* kMoneyBase = "menu_money_base_00.png";
constexpr const char* kStockFont = "shop_num_b_00.fnt";
constexpr const char* kPriceFont = "shop_num_r.fnt";
constexpr const char* kPanelFont = "shopnumber_r_00.fnt";
constexpr const char* kBack = "back";
// The scene's own children stack as background 0, layouts 1, tabs 10, equipment overlay 11, menu
// bar 999 and blockers 5000, so a blocker or tutorial also covers the menu bar. The catcher's
// order counts inside its layout, not against the tabs.
constexpr int kMenuZOrder = 999;
constexpr int kTabZOrder = 10;
constexpr int kOverlayZOrder = 11;
constexpr int kLayoutZOrder = 1;
constexpr int kCatcherZOrder = 10;
constexpr int kBlockerZOrder = 5000;
// A hidden pot's price sits under its panel's marks.
constexpr int kUraPotPriceZOrder = 4;
// The tabs sit just above the menu bar's buttons.
constexpr float kTabX = 87, kTabStep = 116, kTabY = 180;
// About one entry in ten opens with an offer, and only on a tab whose tutorial has been done.
constexpr float kOfferChance = 0.1f;
constexpr float kOfferSeconds = 0.4f;
constexpr float kPanelRemoveDelay = 0.25f;
const Vec2 kStockPos(158, 200);
const Vec2 kPricePos(170, 35);
const Vec2 kMoneyPanelPos(216, 1098);
constexpr SeType kSeCredit = static_cast<SeType>(12);

// The five tabs, left to right, by the kind each opens.
constexpr ShopItemKinde kTabs[] = {ShopItemKinde_Food, ShopItemKinde_Salt, ShopItemKinde_Bill,
                                   ShopItemKinde_Equip, ShopItemKinde_Goods};

// The list panels of the feed rows 0-5.
constexpr const char* kFoodPanels[] = {"esa_05", "esa_00", "esa_01", "esa_02", "esa_03", "esa_04"};

using ui::Widget;

// Ties a kind to its layout file and to the member function that builds it, so buildLayout() needs
// no switch. A new kind needs a row here or its layout is never built. tabEvent must not be null,
// as onClickItemMenu() reads its first character.
struct LayoutRow {
  ShopItemKinde kind;
  const char* file;
  Widget* (ShopScene::*build)();
  // The tab's one-time tutorial flag and its analytics event; none for the equipment sub-layouts.
  bool hasTab;
  EReadKind tutorial;
  const char* tabEvent;
};
const LayoutRow kLayoutRows[] = {
    {ShopItemKinde_Food, "Scene/shop/menu/brindo2_shop_esa.json", &ShopScene::createFoodLayout, true,
     ERead_Tuto_Shop_Init, "[タブ]えさ"},
    {ShopItemKinde_Salt, "Scene/shop/menu/brindo2_shop_sio.json", &ShopScene::createSaltLayout, true,
     ERead_Tuto_Shop_Salt, "[タブ]あら塩"},
    {ShopItemKinde_Bill, "Scene/shop/menu/brindo2_shop_bill.json", &ShopScene::createBillLayout, true,
     ERead_Tuto_Shop_Bill, "[タブ]札束"},
    {ShopItemKinde_Equip, "Scene/shop/equip_menu/brindo2_shop_setsubi.json", &ShopScene::createEquipLayout,
     true, ERead_Tuto_Shop_Equip, "[タブ]設備"},
    {ShopItemKinde_Power, "Scene/shop/menu/brindo2_shop_setsubi_karyoku.json", &ShopScene::createPowerLayout,
     false, ERead_Max, ""},
    {ShopItemKinde_Bomb, "Scene/shop/menu/brindo2_shop_setsubi_bomb.json", &ShopScene::createBombLayout,
     false, ERead_Max, ""},
    {ShopItemKinde_UraPot, "Scene/shop/menu/brindo2_shop_setsubi_uranabe.json",
     &ShopScene::createUraPotLayout, false, ERead_Max, ""},
    {ShopItemKinde_Goods, "Scene/shop/menu/brindo2_shop_goods.json", &ShopScene::createGoodsLayout, true,
     ERead_Tuto_Shop_Goods, "[タブ]グッズ"},
};

// Null for a kind without a row. The create functions use the result unchecked, as each asks for
// its own kind, which is in the table.
const LayoutRow* layoutRow(ShopItemKinde kind) {
  for (const LayoutRow& row : kLayoutRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The tab that shows a kind: the equipment tab for its sub-layouts.
ShopItemKinde tabOf(ShopItemKinde kind) {
  // Relies on the enum keeping the equipment sub-layouts together, from Power to UraPot.
  return kind >= ShopItemKinde_Power && kind <= ShopItemKinde_UraPot ? ShopItemKinde_Equip : kind;
}

// The equipment menu and the power page hold no scroll list, so they get no entry in mScrolls and
// no scroll update.
bool isList(ShopItemKinde kind) {
  return kind != ShopItemKinde_Equip && kind != ShopItemKinde_Power;
}

std::string numbered(const char* format, int n) {
  return DetailDialog::numbered(format, n);
}

// Accepts a null parent and gives null for a missing name or a node that is not a widget, so
// lookups can be chained and checked once at the end.
Widget* child(Node* parent, const std::string& name) {
  return parent ? dynamic_cast<Widget*>(parent->getChildByName(name)) : nullptr;
}

// Anchored at its right edge, so a number that gains digits grows to the left and its last digit
// stays in place.
Label* numberLabel(const char* font, int value, const Vec2& position) {
  Label* label = Label::createWithBMFont(font, std::to_string(value));
  label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  label->setPosition(position);
  return label;
}

// Runs f on the touch end of a widget of the layout, when there is one by that name.
template <class F>
void whenTapped(Widget* widget, F f) {
  if (!widget) return;
  widget->addTouchEventListener([f](Ref* sender, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) f(sender);
  });
}
}  // namespace

// The kind comes in as a plain int; a value outside the enum, such as -1, opens the feed tab.
Scene* ShopScene::createScene(int kind) {
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_ShopScene);
  const bool known = kind >= 0 && kind < ShopItemKinde_Max;
  return SceneChange::sceneWith(create(known ? static_cast<ShopItemKinde>(kind) : ShopItemKinde_Food));
}

Scene* ShopScene::createColorFadeScene(const Color3B& color, float seconds, int kind) {
  Scene* scene = createScene(kind);
  return scene ? SceneChange::addColorFade(scene, color, seconds, kBlockerZOrder, false) : nullptr;
}

ShopScene* ShopScene::create(ShopItemKinde kind) {
  return createWith(new ShopScene(), [kind](ShopScene* scene) { return scene->initWithKind(kind); });
}

// The purchase receiver and the Tapjoy interface outlive this screen, so both are told to drop it
// before it goes. The two dialogs are released here to balance the retain() made when each was
// created.
ShopScene::~ShopScene() {
  ShopPurchase::getInstance()->clearListener(this);
  PlatformIF::TapjoyIF::clearCallback(this);
  if (mQuestDialog) mQuestDialog->release();
  if (mTapjoyDialog) mTapjoyDialog->release();
}

// Builds the menu bar before anything that may use it: crediting at entry and update() both call
// mTopMenu without a check. A failed menu bar or opening layout fails the whole screen.
bool ShopScene::initWithKind(ShopItemKinde kind) {
  if (!BaseLayer::init(true)) return false;
  const Size win = Director::getInstance()->getWinSize();
  Sprite* bg = Sprite::create(kBackground);
  bg->setPosition(win.width / 2, win.height / 2);
  addChild(bg, 0);

  mTopMenu = TopMenuLayer::create(CallFunc::create([this] { leave(); }), ETopMenuLayerStatus_Shop, false);
  if (!mTopMenu) return false;
  mTopMenu->setPosition(Vec2::ZERO);
  addChild(mTopMenu, kMenuZOrder);

  addTabs(kind);
  Widget* opening = layoutFor(kind);
  if (!opening) return false;
  // Set directly, without showLayout(): a fresh layout is already visible and there is no earlier
  // one to hide.
  mShown = opening;

  const LayoutRow* row = layoutRow(kind);
  // The flag is tested first, so a player who has yet to finish this tab's tutorial gets no offer
  // on top of it. The offer is only noted here and opens from update(), once the scene is running.
  if (row->hasTab && SaveData::getInstance()->getFlg(row->tutorial) && Random::uniform() < kOfferChance)
    mRandomOffer = true;
  PlatformIF::TapjoyIF::updateTapjoyPoint(this);
  ShopPurchase::getInstance()->setListener(this);
  // Bills still waiting from the offer wall are credited now; without any, no blocker is put up.
  if (SaveData::getInstance()->getTapjoyMoney() > 0) creditPendingAtEntry();
  scheduleUpdate();
  return true;
}

// Run by the action handed to the menu bar in initWithKind(). The purchase listener is left alone
// here and stays until the destructor, so a store answer that comes while the scene is on its way
// out still reaches it.
void ShopScene::leave() {
  IFGUIReader::destroyInstance();
  PlatformIF::TapjoyIF::clearCallback();
}

// Each tab carries its kind as its tag, which is all onClickItemMenu() reads. Tab i stands at x =
// 87 + 116 * i, so the equipment tab, i = 3, is at 435. Opening on a sub-layout such as Bomb
// selects the equipment tab through tabOf().
void ShopScene::addTabs(ShopItemKinde kind) {
  mTabMenu = RadioMenu::create();
  mTabMenu->setPosition(Vec2::ZERO);
  MenuItem* selected = nullptr;
  for (int i = 0; i < static_cast<int>(sizeof(kTabs) / sizeof(kTabs[0])); ++i) {
    auto* item = MenuItemImage::create(numbered("tub%02d_off.png", i), numbered("tub%02d_on.png", i),
                                       [this](Ref* sender) { onClickItemMenu(sender); });
    item->setTag(kTabs[i]);
    item->setName(numbered("tub%02d", i));
    item->setPosition(kTabX + kTabStep * static_cast<float>(i), kTabY);
    mTabMenu->addChild(item);
    if (kTabs[i] == tabOf(kind)) selected = item;
  }
  if (selected) mTabMenu->setSelection(selected);
  addChild(mTabMenu, kTabZOrder);

  // The 3 and the "tub03" images belong to the equipment tab's place in kTabs; all three have to
  // change together if the tabs are reordered.
  const float equipX = kTabX + kTabStep * 3;
  // A lit copy of the equipment tab lies over the real one. From a sub-layout, tapping it acts as
  // a tap on the tab and leads back to the equipment menu; on that menu itself it does nothing.
  auto* back = MenuItemImage::create("tub03_on.png", "tub03_on.png", [this](Ref*) {
    if (mShown && mShown->getTag() == ShopItemKinde_Equip) return;
    for (Node* item : mTabMenu->getChildren())
      if (item->getTag() == ShopItemKinde_Equip) onClickItemMenu(item);
  });
  back->setName("equip_back");
  back->setPosition(equipX, kTabY);
  mEquipOverlay = Menu::create(back);
  mEquipOverlay->setPosition(Vec2::ZERO);
  mEquipOverlay->setVisible(kind == ShopItemKinde_Equip);
  addChild(mEquipOverlay, kOverlayZOrder);
}

// The scene owns the layout as a child, while mLayouts and mShown keep bare pointers to it. Those
// pointers hold because layouts are hidden, not removed. The tag stays 0 until buildLayout() sets
// the kind.
Widget* ShopScene::loadLayout(const char* file) {
  Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(file);
  if (!layout) return nullptr;
  layout->setTouchEnabled(false);
  layout->setVisible(true);
  layout->setTag(0);
  addChild(layout, kLayoutZOrder);
  return layout;
}

// Builds on first use and answers from mLayouts afterwards. A failed build is not stored, so the
// next call tries again.
Widget* ShopScene::layoutFor(ShopItemKinde kind) {
  auto found = mLayouts.find(kind);
  if (found != mLayouts.end()) return found->second;
  return buildLayout(kind);
}

Widget* ShopScene::buildLayout(ShopItemKinde kind) {
  const LayoutRow* row = layoutRow(kind);
  if (!row) return nullptr;
  Widget* layout = (this->*row->build)();
  if (!layout) return nullptr;
  // The tag is set only after the builder returns, and getShownKind() depends on it. While a
  // builder runs, getLayout() for its kind still gives null.
  layout->setTag(kind);
  mLayouts[kind] = layout;
  return layout;
}

// ShopItemKinde_Max stands for "nothing shown".
ShopItemKinde ShopScene::getShownKind() const {
  return mShown ? static_cast<ShopItemKinde>(mShown->getTag()) : ShopItemKinde_Max;
}

Widget* ShopScene::getLayout(ShopItemKinde kind) const {
  auto found = mLayouts.find(kind);
  return found == mLayouts.end() ? nullptr : found->second;
}

// When the layout cannot be built, the old one stays on screen and mShown is unchanged, so the
// player never faces an empty shop. Neither the tab selection nor the equipment overlay is touched
// here; callers see to those.
void ShopScene::showLayout(ShopItemKinde kind) {
  Widget* layout = layoutFor(kind);
  if (!layout) return;
  if (mShown && mShown != layout) mShown->setVisible(false);
  layout->setVisible(true);
  mShown = layout;
}

// Serves both a tap on a tab and the equipment overlay, which passes the real tab in. The sender's
// tag is taken as the kind without a range check, so only nodes tagged with a kind may be sent
// here.
void ShopScene::onClickItemMenu(Ref* item) {
  auto* node = dynamic_cast<Node*>(item);
  if (!node) return;
  const auto kind = static_cast<ShopItemKinde>(node->getTag());
  AudioManager::getInstance()->playSe(kSeDecide);
  mEquipOverlay->setVisible(kind == ShopItemKinde_Equip);
  // The layout is built here and not left to showLayout(), so that the tab event is sent once, on
  // the tap that first builds the layout. The tab the shop opened on is already built and sends
  // none.
  if (!getLayout(kind) && buildLayout(kind)) {
    const LayoutRow* row = layoutRow(kind);
    if (row && row->tabEvent[0]) GoogleAnalytics::trackButtonEvent(row->tabEvent);
  }
  // The parent check keeps a node from outside the tab menu from being made its selection.
  if (auto* radio = dynamic_cast<MenuItem*>(node); radio && radio->getParent() == mTabMenu)
    mTabMenu->setSelection(radio);
  showLayout(kind);
  if (!isList(kind)) return;
  // Each tap on a tab puts its list back at the left margin and keeps the height it had. A kind
  // whose layout had no scroll view has no entry and is left alone.
  auto scroll = mScrolls.find(kind);
  if (scroll == mScrolls.end()) return;
  ui::ScrollView* view = scroll->second->getScrollView();
  const float y = view ? view->getInnerContainer()->getPosition().y : 0;
  scroll->second->setInnerPosition(Vec2(-kListMargin, y));
}

// Moves the button down while it is held and opens its sub-layout on release. Both positions come
// from mEquipPos, not from where the button is now, so repeated presses cannot make it drift.
// Moves fall to the default case and leave it pressed.
void ShopScene::selectEquipment(Ref* button, Widget::TouchEventType type) {
  auto* widget = dynamic_cast<Widget*>(button);
  if (!widget) return;
  const auto kind = static_cast<ShopItemKinde>(widget->getTag());
  const auto pos = mEquipPos.find(kind);
  if (pos == mEquipPos.end()) return;
  switch (type) {
    case Widget::TouchEventType::BEGAN:
      widget->setPosition(pos->second.pressed);
      return;
    case Widget::TouchEventType::CANCELED:
      widget->setPosition(pos->second.normal);
      return;
    case Widget::TouchEventType::ENDED:
      widget->setPosition(pos->second.normal);
      AudioManager::getInstance()->playSe(kSeDecide);
      showLayout(kind);
      return;
    default:
      return;
  }
}

// If the shop was opened straight on a sub-layout, the equipment menu is built here for the first
// time, which also starts its tutorial but sends no tab event.
void ShopScene::onClickBack(Ref*, Widget::TouchEventType type) {
  if (type != Widget::TouchEventType::ENDED) return;
  AudioManager::getInstance()->playSe(kSeCancel);
  showLayout(ShopItemKinde_Equip);
}

// Makes a list item tappable without blocking the scroll. The caller tags the button with its row
// index beforehand, and runPurchase() gets that button. The lambdas hold bare pointers to the
// button and the highlight, which live in the same panel as the node the listener is tied to.
void ShopScene::addButtonTouchEventListener(Widget* button, ShopItemKinde kind) {
  Node* panel = button->getParent();
  Sprite* highlight = Sprite::create(kHighlight);
  highlight->setName("highlight");
  highlight->setPosition(button->getPosition());
  highlight->setVisible(false);
  // The button goes to -2 and the highlight to -1, so the highlight covers the button but stays
  // under the panel's price and stock labels.
  button->setLocalZOrder(-2);
  panel->addChild(highlight, -1);

  auto* listener = EventListenerTouchOneByOne::create();
  // The touch is not swallowed, because the list's catcher needs the same touch to scroll and to
  // count moves.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this, highlight](Touch* touch, Event* event) {
    // Returning false drops the rest of this touch for this button, so the other callbacks run
    // only for a touch that began on it.
    if (!checkTouchArea(touch, event)) return false;
    highlight->setVisible(true);
    return true;
  };
  listener->onTouchMoved = [this, highlight](Touch*, Event*) {
    // mDragged is set by the list's catcher. Once the touch counts as a scroll, the highlight goes
    // out and the release buys nothing.
    if (mDragged) highlight->setVisible(false);
  };
  listener->onTouchEnded = [this, highlight, kind, button](Touch* touch, Event* event) {
    highlight->setVisible(false);
    Widget* layout = getLayout(kind);
    // A purchase needs a still touch, a layout that is still on screen and a release over the same
    // button; sliding off the button before letting go cancels it.
    if (mDragged || !layout || !layout->isVisible() || !checkTouchArea(touch, event)) return;
    runPurchase(kind, button);
  };
  listener->onTouchCancelled = [highlight](Touch*, Event*) { highlight->setVisible(false); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
}

// Tells whether the touch is on a part of the button the player can see. Hidden layouts still
// receive touches, hence the visibility test over the whole tree. A button scrolled out of its
// list keeps its box, so the point must also lie inside the nearest scroll view above it; a button
// in no scroll view needs only its own hit.
bool ShopScene::checkTouchArea(Touch* touch, Event* event) {
  auto* button = dynamic_cast<Widget*>(event->getCurrentTarget());
  if (!button || !button->isVisibleInTree()) return false;
  const Vec2 point = touch->getLocation();
  if (!button->hitTest(point)) return false;
  for (Node* up = button->getParent(); up; up = up->getParent()) {
    if (auto* view = dynamic_cast<ui::ScrollView*>(up)) return view->hitTest(point);
  }
  return true;
}

// Puts an empty node over the list, with the same size, anchor and position, and ties to it a
// listener that feeds the scroll controller. Taps pass on to the item buttons, as the touch is not
// swallowed.
void ShopScene::setMenuScrollViewController(Widget* layout, ui::ScrollView* view, ShopItemKinde kind) {
  Node* catcher = Node::create();
  catcher->setContentSize(view->getContentSize());
  catcher->setAnchorPoint(view->getAnchorPoint());
  catcher->setPosition(view->getPosition());
  layout->addChild(catcher, kCatcherZOrder);

  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  // Hidden layouts still hear touches: only the list on screen follows them and counts the moves.
  listener->onTouchBegan = [this, kind, layout](Touch* touch, Event* event) {
    // Returning false here keeps the later callbacks of this touch from running, so a hidden list
    // cannot scroll or change mDragged and mMoveCount, which all lists share.
    if (mShown != layout) return false;
    mScrolls[kind]->onTouchBegan(touch, event);
    mDragged = false;
    mMoveCount = 0;
    return true;
  };
  listener->onTouchMoved = [this, kind](Touch* touch, Event* event) {
    mScrolls[kind]->onTouchMoved(touch, event);
    // The first kTapMoveLimit moves still count as a tap, which forgives a shaky finger. With a
    // limit of 5, the sixth move makes 6, sets mDragged and puts the count back to 5, so every
    // later move does the same and the count never grows.
    if (++mMoveCount > kTapMoveLimit) {
      mMoveCount = kTapMoveLimit;
      mDragged = true;
    }
  };
  listener->onTouchEnded = [this, kind](Touch* touch, Event* event) {
    mScrolls[kind]->onTouchEnded(touch, event);
  };
  listener->onTouchCancelled = [this, kind](Touch* touch, Event* event) {
    mScrolls[kind]->onTouchCancelled(touch, event);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);

  // The callbacks above look the controller up by kind when a touch comes, so it has to be in
  // mScrolls before the layout is shown. Binding the same kind again would replace it.
  auto scroll = std::make_unique<EIFUIHorizontalScrollView>();
  scroll->setScrollView(view, kListMargin, EIFUIHorizontalScrollViewStartPos_Left);
  mScrolls[kind] = std::move(scroll);
}

void ShopScene::wireBack(Widget* layout) {
  if (Widget* back = child(layout, kBack))
    back->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { onClickBack(sender, type); });
}

// Without a scroll view of that name the layout still works but does not scroll: no catcher is
// made and the lookups in mScrolls find nothing.
ui::ScrollView* ShopScene::bindList(Widget* layout, ShopItemKinde kind) {
  auto* view = dynamic_cast<ui::ScrollView*>(layout->getChildByName(kListName));
  if (view) setMenuScrollViewController(layout, view, kind);
  return view;
}

// Finds the button inside a named panel of the list. Null when the list, the panel or the button
// is missing, and the builders then skip that item. Touch is switched off on the panel itself, as
// the button's own listener handles the tap.
Widget* ShopScene::itemButton(Widget* layout, const std::string& panel) const {
  Node* view = layout->getChildByName(kListName);
  Widget* item = child(view, panel);
  if (!item) return nullptr;
  item->setTouchEnabled(false);
  return child(item, kItemButton);
}

// Tags the button with its index and adds the number labels to its panel. The stock label is also
// kept in stocks, when given, so its text can be changed later without a search; the panel owns
// it. An item with no catalogue row gets no price label.
void ShopScene::addStockAndPrice(Widget* button, ShopItemKinde kind, int index, int stock, bool withStock,
                                 std::map<int, Label*>* stocks) {
  button->setTag(index);
  Node* panel = button->getParent();
  if (withStock) {
    Label* held = numberLabel(kStockFont, stock, kStockPos);
    held->setName("stock");
    panel->addChild(held, 5);
    if (stocks) (*stocks)[index] = held;
  }
  if (const ItemData* row = ShopItemDetail::getShopItem(kind, index)) {
    Label* price = numberLabel(kPriceFont, row->price, kPricePos);
    price->setName("price");
    panel->addChild(price, 5);
  }
}

// The rows are copied into pages, so the dialog does not depend on the caller's list. The flag is
// set and saved from the callback and not when the pages open; until that has run, the tutorial
// comes up again whenever the layout is built anew.
void ShopScene::addTutorial(EReadKind flag, const std::vector<const DialogData*>& rows) {
  if (SaveData::getInstance()->getFlg(flag)) return;
  std::vector<DialogData> pages;
  for (const DialogData* row : rows) pages.push_back(*row);
  StepDialog* steps = StepDialog::create(
      pages,
      [flag] {
        SaveData* save = SaveData::getInstance();
        save->setFlg(flag, true);
        save->SaveDataDoIfFlag();
      },
      nullptr);
  if (steps) addChild(steps, kBlockerZOrder);
}

Widget* ShopScene::createFoodLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Food)->file);
  if (!layout) return nullptr;
  addTutorial(ERead_Tuto_Shop_Init,
              {&DialogContent::kShopIntro, &DialogContent::kShopItemsHint, &DialogContent::kShopMenuHint});
  const SaveData* save = SaveData::getInstance();
  for (int food = 0; food < EYokeijoFood_Max; ++food) {
    // Panel names do not follow the feed index: feed 0 is on "esa_05", and feeds 1-5 are on
    // "esa_00" to "esa_04". kFoodPanels has six names, so EYokeijoFood_Max may not pass 6.
    Widget* button = itemButton(layout, kFoodPanels[food]);
    if (!button) continue;
    // Feeds 3 and 4 are shown greyed out. They get no price, no stock label in mFoodStock and no
    // touch listener, so they cannot be bought here.
    if (food == 3 || food == 4) {
      button->setTag(food);
      button->setEnabled(false);
      button->setBright(false);
      continue;
    }
    addStockAndPrice(button, ShopItemKinde_Food, food, save->getFoodNum(static_cast<EYokeijoFood>(food)),
                     true, &mFoodStock);
    addButtonTouchEventListener(button, ShopItemKinde_Food);
  }
  bindList(layout, ShopItemKinde_Food);
  return layout;
}

Widget* ShopScene::createSaltLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Salt)->file);
  if (!layout) return nullptr;
  addTutorial(ERead_Tuto_Shop_Salt, {&DialogContent::kShopSaltIntro, &DialogContent::kShopSaltHint});
  const SaveData* save = SaveData::getInstance();
  // Unlike the feed, the panel number is the salt's own index.
  for (int salt = 0; salt < EItem_Sio_Max; ++salt) {
    Widget* button = itemButton(layout, numbered("sio_%02d", salt));
    if (!button) continue;
    addStockAndPrice(button, ShopItemKinde_Salt, salt, save->getSaltNum(static_cast<EItemSio>(salt)), true,
                     &mSaltStock);
    addButtonTouchEventListener(button, ShopItemKinde_Salt);
  }
  bindList(layout, ShopItemKinde_Salt);
  return layout;
}

// Rows 0-7 use "bill_00" to "bill_07" and row 8 is the offer wall on "bill_free". Rows 0, 2, 4 and
// 6 have a store product; they get a price label and are kept in mBundleButtons. The other rows
// get just a tag and a listener.
Widget* ShopScene::createBillLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Bill)->file);
  if (!layout) return nullptr;
  addTutorial(ERead_Tuto_Shop_Bill, {&DialogContent::kShopBillIntro, &DialogContent::kShopFreeBills,
                                     &DialogContent::kShopBillUninstall});
  for (int row = 0; row <= ShopItemDetail::kOfferWallBillIndex; ++row) {
    const bool wall = row == ShopItemDetail::kOfferWallBillIndex;
    Widget* button = itemButton(layout, wall ? std::string("bill_free") : numbered("bill_%02d", row));
    if (!button) continue;
    button->setTag(row);
    const bool bundle = ShopItemDetail::getProduct(row) != nullptr;
    if (bundle) {
      addStockAndPrice(button, ShopItemKinde_Bill, row, 0, false, nullptr);
      mBundleButtons[row] = button;
    }
    addButtonTouchEventListener(button, ShopItemKinde_Bill);
  }
  bindList(layout, ShopItemKinde_Bill);
  // Has to follow the loop that fills mBundleButtons, so that a purchase still pending from before
  // shows its dimmed buttons at once.
  refreshBillRows();
  return layout;
}

Widget* ShopScene::createEquipLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Equip)->file);
  if (!layout) return nullptr;
  addTutorial(ERead_Tuto_Shop_Equip, {&DialogContent::kShopEquipIntro, &DialogContent::kShopUraPotHint});
  const struct {
    const char* name;
    ShopItemKinde kind;
  } kButtons[] = {{"select_uranabe", ShopItemKinde_UraPot},
                  {"select_karyoku", ShopItemKinde_Power},
                  {"select_bomb", ShopItemKinde_Bomb}};
  for (const auto& entry : kButtons) {
    Widget* button = child(layout, entry.name);
    if (!button) continue;
    button->setTag(entry.kind);
    const Vec2 normal = button->getPosition();
    // The pressed place is 4 lower: a button at y = 300 goes to 296 while held. selectEquipment()
    // reads both places by the button's tag.
    mEquipPos[entry.kind] = {normal, Vec2(normal.x, normal.y - 4)};
    button->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { selectEquipment(sender, type); });
  }
  return layout;
}

// Collects the page's parts once and leaves their contents to showPowerLevel(). That function uses
// mPowerPrice without a check, so the label must be made before the call at the end.
Widget* ShopScene::createPowerLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Power)->file);
  if (!layout) return nullptr;
  for (int level = 0; level < 5; ++level) {
    if (Widget* picture = child(layout, numbered("rankup_pic_%02d", level))) {
      picture->setLocalZOrder(1);
      mPowerPictures[level] = picture;
    }
  }
  // This label only marks where the description goes; it is hidden and its position is kept for
  // the lines that showPowerLevel() adds.
  if (Widget* anchor = child(layout, "Label_17")) {
    anchor->setVisible(false);
    mPowerTextAnchor = anchor->getPosition();
  }
  mPowerBill = child(layout, "bill");
  mPowerPrice = numberLabel(kPanelFont, 0, Vec2(387, 430));
  mPowerPrice->setName("price");
  layout->addChild(mPowerPrice, 10);
  mPowerBuy = child(layout, "bomb_buy");
  if (mPowerBuy) {
    mPowerBuy->setLocalZOrder(10);
    whenTapped(mPowerBuy, [this](Ref* sender) { selectPower(dynamic_cast<Widget*>(sender)); });
  }
  wireBack(layout);
  showPowerLevel(layout, getPowerKind());
  return layout;
}

// Fits the page to a power level. Levels 0-4 each have a picture and can be raised; at level 5
// picture 4 stays up and the buy button, bill mark and price are hidden.
void ShopScene::showPowerLevel(Widget* layout, int level) {
  const int shownPicture = level >= 5 ? 4 : level;
  for (auto& [index, picture] : mPowerPictures) picture->setVisible(index == shownPicture);
  // The old lines are taken off first, or the new description would be drawn over them.
  for (Node* line : mPowerText) line->removeFromParent();
  mPowerText.clear();
  const ItemData* row = ShopItemDetail::getShopItem(ShopItemKinde_Power, level);
  if (row)
    mPowerText = DetailDialog::addDescription(layout, mPowerTextAnchor, ShopItemDetail::getDescription(*row));
  const bool more = level < 5;
  if (mPowerBuy) {
    // The button carries the level it was shown for, so the page must be refreshed after each rise
    // or the tag falls behind.
    mPowerBuy->setTag(level);
    mPowerBuy->setVisible(more);
  }
  if (mPowerBill) mPowerBill->setVisible(more);
  mPowerPrice->setVisible(more);
  if (row) mPowerPrice->setString(std::to_string(row->price));
}

// All three packs show the same held count, as they draw on one stock. When it changes, each label
// in mBombStock needs the new number.
Widget* ShopScene::createBombLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Bomb)->file);
  if (!layout) return nullptr;
  const int held = SaveData::getInstance()->getKaramukiNum();
  for (int pack = 0; pack < 3; ++pack) {
    Widget* button = itemButton(layout, numbered("bomb_%02d", pack));
    if (!button) continue;
    addStockAndPrice(button, ShopItemKinde_Bomb, pack, held, true, &mBombStock);
    addButtonTouchEventListener(button, ShopItemKinde_Bomb);
  }
  bindList(layout, ShopItemKinde_Bomb);
  wireBack(layout);
  return layout;
}

// A pot out of stock shows only its "empty" picture; its image, name, price and owned mark stay
// hidden. Pot 0 shows the "muryou" mark in place of a bill mark and price. The layout file has to
// supply these named children in every panel.
Widget* ShopScene::createUraPotLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_UraPot)->file);
  if (!layout) return nullptr;
  const SaveData* save = SaveData::getInstance();
  for (int pot = 0; pot < 6; ++pot) {
    Widget* button = itemButton(layout, numbered("uranabe_%02d", pot));
    if (!button) continue;
    button->setTag(pot);
    Node* panel = button->getParent();
    const bool stocked = checkStock(static_cast<EItemUraPot>(pot));
    Node* owned = panel->getChildByName("goods_sumimark");
    mUraPotOwned[pot] = owned;
    panel->getChildByName("empty")->setVisible(!stocked);
    panel->getChildByName(numbered("shop_uranabe_img_%02d", pot))->setVisible(stocked);
    panel->getChildByName(numbered("shop_uranabe_name_%02d", pot))->setVisible(stocked);
    owned->setVisible(stocked && save->getUraPot(static_cast<EItemUraPot>(pot)));
    panel->getChildByName("shop_money_bill")->setVisible(stocked && pot > 0);
    panel->getChildByName("muryou")->setVisible(pot == 0 && stocked);
    if (stocked && pot > 0) {
      addStockAndPrice(button, ShopItemKinde_UraPot, pot, 0, false, nullptr);
      // addStockAndPrice() puts the label at 5; here it is lowered so that the panel's marks are
      // drawn over it.
      if (Node* price = panel->getChildByName("price")) price->setLocalZOrder(kUraPotPriceZOrder);
    }
    // Out of stock it looks disabled but still takes the touch, to say when it comes.
    button->setBright(stocked);
    addButtonTouchEventListener(button, ShopItemKinde_UraPot);
  }
  bindList(layout, ShopItemKinde_UraPot);
  wireBack(layout);
  return layout;
}

Widget* ShopScene::createGoodsLayout() {
  Widget* layout = loadLayout(layoutRow(ShopItemKinde_Goods)->file);
  if (!layout) return nullptr;
  addTutorial(ERead_Tuto_Shop_Goods, {&DialogContent::kShopWallIntro, &DialogContent::kShopWallGallery});
  const SaveData* save = SaveData::getInstance();
  for (int wall = 0; wall < 12; ++wall) {
    Widget* button = itemButton(layout, numbered("goods_%02d", wall));
    if (!button) continue;
    addStockAndPrice(button, ShopItemKinde_Goods, wall, 0, false, nullptr);
    Node* panel = button->getParent();
    Node* owned = panel->getChildByName("goods_sumimark");
    owned->setVisible(save->getGalleryWall(static_cast<EItemWall>(wall)));
    mWallOwned[wall] = owned;
    const ItemData* row = ShopItemDetail::getShopItem(ShopItemKinde_Goods, wall);
    // An item with no catalogue row shows the coin mark, so exactly one of the two marks is
    // visible on each panel.
    const bool coins = !row || row->money == MoneyType_Coin;
    panel->getChildByName("shop_money_coin")->setVisible(coins);
    panel->getChildByName("shop_money_bill")->setVisible(!coins);
    addButtonTouchEventListener(button, ShopItemKinde_Goods);
  }
  bindList(layout, ShopItemKinde_Goods);
  return layout;
}

// Only dims the bundles while a purchase is pending; they still take touches, and the refusal
// comes from ShopPurchase::check(). Before the bill layout is built the map is empty and nothing
// happens.
void ShopScene::refreshBillRows() {
  const bool pending = ShopPurchase::getInstance()->isPending();
  for (auto& [row, button] : mBundleButtons) button->setBright(!pending);
}

// Hangs the panel on the running scene, not on this layer, so its order counts among the scene's
// children. The scene owns it and mMoneyPanel only points to it. An earlier panel is sent away
// first and fades from use over its removal delay.
void ShopScene::addMoneyPanel() {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  if (mMoneyPanel) removeMoneyPanel();
  Sprite* panel = Sprite::create(kMoneyBase);
  panel->setName("money_panel");
  panel->setPosition(kMoneyPanelPos);
  const Size size = panel->getContentSize();
  const SaveData* save = SaveData::getInstance();
  const struct {
    int value;
    float x;
    int tag;
  } kLabels[] = {{save->getCoin(), 10, kCoinLabelTag}, {save->getMoney(), 190, kBillLabelTag}};
  for (const auto& entry : kLabels) {
    // The x is where the number ends, measured from the panel's middle: on a panel 400 wide, coins
    // end at 210 and bills at 390.
    Label* label = numberLabel(kPanelFont, entry.value, Vec2(entry.x + size.width / 2, size.height / 2));
    label->setScale(0.55f);
    label->setTag(entry.tag);
    panel->addChild(label, 20);
  }
  scene->addChild(panel, kMoneyPanelZOrder);
  mMoneyPanel = panel;
}

// The pointer is cleared before the delayed removal starts, so that during the 0.25 seconds the
// panel is still up, a refresh or a second removal cannot touch a node about to go.
void ShopScene::removeMoneyPanel() {
  if (!mMoneyPanel) return;
  Node* panel = mMoneyPanel;
  mMoneyPanel = nullptr;
  panel->runAction(Sequence::create(DelayTime::create(kPanelRemoveDelay), RemoveSelf::create()));
}

void ShopScene::refreshMoneyPanel() {
  if (!mMoneyPanel) return;
  const SaveData* save = SaveData::getInstance();
  if (auto* coins = dynamic_cast<Label*>(mMoneyPanel->getChildByTag(kCoinLabelTag)))
    coins->setString(std::to_string(save->getCoin()));
  if (auto* bills = dynamic_cast<Label*>(mMoneyPanel->getChildByTag(kBillLabelTag)))
    bills->setString(std::to_string(save->getMoney()));
}

// Holds back all touches until the credit has been made and its dialog answered, so the player
// cannot buy or leave in between. The blocker's listener accepts and swallows every touch,
// wherever it lands.
void ShopScene::creditPendingAtEntry() {
  const Size win = Director::getInstance()->getWinSize();
  mEntryBlocker = Node::create();
  mEntryBlocker->setName("entry_blocker");
  mEntryBlocker->setContentSize(win);
  addChild(mEntryBlocker, kBlockerZOrder);
  auto* swallow = EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [](Touch*, Event*) { return true; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow,
                                                                                        mEntryBlocker);

  // Done as an action because initWithKind() runs before the scene is on screen; the dialog can
  // then open over a running scene.
  runAction(CallFunc::create([this] {
    GenericDialog* dialog = creditAndShowOfferWallBills();
    auto unblock = [this] {
      if (!mEntryBlocker) return;
      mEntryBlocker->removeFromParent();
      mEntryBlocker = nullptr;
    };
    // With nothing credited, or no dialog made, no button press will come to lift the blocker, so
    // it is lifted here. unblock() does nothing the second time, as it clears mEntryBlocker.
    if (!dialog) {
      unblock();
      return;
    }
    dialog->setCallback([unblock](DialogButton) { unblock(); });
  }));
}

// The bar is refreshed even when nothing was credited. Null means there is no dialog to wait for,
// not that no bills came: the credit is already made by the time the dialog could fail.
GenericDialog* ShopScene::creditAndShowOfferWallBills() {
  const int credited = OfferWallCredit::creditPending();
  mTopMenu->updateBill();
  if (credited <= 0) return nullptr;
  AudioManager::getInstance()->playSe(kSeCredit);
  GenericDialog* dialog = GenericDialog::create(DialogContent::kOfferWallBills);
  if (!dialog) return nullptr;
  dialog->replaceMessage("%d", std::to_string(credited));
  dialog->show();
  return dialog;
}

// Only the list on screen is moved on; hidden lists stand still. The quest mark is only switched
// on here, never off.
void ShopScene::update(float dt) {
  if (SaveData::getInstance()->isAchieveQuest())
    mTopMenu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
  if (mShown && isList(getShownKind())) {
    auto scroll = mScrolls.find(getShownKind());
    if (scroll != mScrolls.end()) scroll->second->update(dt);
  }
  if (mRandomOffer) {
    // Cleared before the offer is shown, so it is tried once per visit even if the dialog cannot
    // be made.
    mRandomOffer = false;
    showTapjoyOffer("shop_random", ETapjoyType_Random);
  }
}

// Made on first need and retained, so the same dialog serves every offer until the destructor
// releases it. A failed creation is tried again at the next offer.
void ShopScene::createTapjoyDialog() {
  if (mTapjoyDialog) return;
  mTapjoyDialog = TapjoyDialog::create();
  if (!mTapjoyDialog) return;
  mTapjoyDialog->retain();
  mTapjoyDialog->setVisible(false);
  mTapjoyDialog->setCallback([this] { tapjoyFinished(); });
}

void ShopScene::showTapjoyOffer(const char* event, int type) {
  createTapjoyDialog();
  if (!mTapjoyDialog) return;
  mTapjoyDialog->setTapjoyType(static_cast<ETapjoyType>(type));
  mTapjoyDialog->setDirectPlayEvent(event);
  mTapjoyDialog->show(kOfferSeconds);
}

// The quest is marked achieved before the dialog, so the mark holds even if the dialog cannot be
// made. One retained dialog is reused: later quests only lay it out again.
void ShopScene::showQuestPopup(EQuest quest) {
  Quest::setIsAchieveQuest(quest, true);
  if (!mQuestDialog) {
    mQuestDialog = QuestDialog::create(quest, true, true, true);
    if (!mQuestDialog) return;
    mQuestDialog->retain();
  } else {
    mQuestDialog->initLayout(quest, true, true, true);
  }
  mQuestDialog->show(0.5f);
}
