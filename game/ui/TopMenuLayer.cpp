/*
 * Builds the bar by taking pieces out of a loaded layout, then drives scene changes and the news
 * window from taps. Status values tie everything together: they are the tags of the menu items,
 * the keys of the button and badge maps, and the index into the button table. A scene tap runs the
 * leave hook, creates the scene and replaces the current one; a news tap starts a download whose
 * answer opens the window. mBusy is set at the start of either path and cleared when it fails or
 * the window closes. Counters, badges and news state are read from SaveData.
 */
#include "game/ui/TopMenuLayer.h"

#include <cstdio>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/editor/TimelineAction.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/InfoDialog.h"
#include "game/ui/NewsDownload.h"
#include "game/ui/RadioMenu.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kTimelineFile = "brindo2_mainmenu_1.json";
constexpr const char* kInfoLabel = "おしらせ";
constexpr const char* kBadgeImage = "common_new_00.png";
constexpr const char* kFont = "shopnumber_r_00.fnt";
constexpr int kDialogZOrder = 2000;

struct MenuButtonRow {
  ETopMenuLayerStatus status;
  const char* widget;
  const char* action;
  const char* label;
};

// Rows must stay in enum order, because onClickMainMenu reads kButtons[status] directly; Pot is 3
// and is the fourth row.
constexpr MenuButtonRow kButtons[] = {
    {ETopMenuLayerStatus_Yokeijo, "btn_youkeijo", "yokeijo", "養鶏所"},
    {ETopMenuLayerStatus_Shop, "btn_shop", "shop", "お店"},
    {ETopMenuLayerStatus_Boil, "btn_boil", "boil", "ゆでる"},
    {ETopMenuLayerStatus_Pot, "btn_pot", "pot", "なべ"},
    {ETopMenuLayerStatus_Etc, "btn_etc", "etc", "その他"},
};

// The menu item's pictures, by status.
constexpr const char* kBaseOff = "menu_btn_base_%02d_off.png";
constexpr const char* kBaseOn = "menu_btn_base_%02d_on.png";
constexpr const char* kBaseNot = "menu_btn_base_%02d_not.png";

// The news layout's pieces.
constexpr const char* kInfoOn = "btn_on";
constexpr const char* kInfoOff = "btn_off";
constexpr const char* kInfoNot = "btn_not";
constexpr const char* kInfoNew = "info_new";
constexpr const char* kPost = "post";
constexpr const char* kPostNot = "post_not";

// The hidden pots whose arrival the pot button announces.
constexpr EItemUraPot kAnnouncedUraPots[] = {EItem_UraPot_01, EItem_UraPot_02, EItem_UraPot_03,
                                             EItem_UraPot_04, EItem_UraPot_05};

// Fills one number into the format, so kBaseOff with 3 gives "menu_btn_base_03_off.png". Text
// beyond 63 characters is cut off.
std::string formatted(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// The cast is unchecked, so the named child has to be a Widget. A null parent or a missing child
// gives null.
engine::ui::Widget* widgetChild(engine::Node* parent, const char* name) {
  return parent ? static_cast<engine::ui::Widget*>(parent->getChildByName(name)) : nullptr;
}

// Moves node under newParent at z, keeping where it shows: both trees sit at the origin of one space.
engine::Node* reparent(engine::Node* node, engine::Node* newParent, int z) {
  if (!node) return nullptr;
  // Taken while the node still has its parent, since the position is meaningful only in that
  // parent's space.
  engine::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
  // Removal drops the old parent's reference; this one keeps the node alive until the new parent
  // holds it.
  node->retain();
  // Without cleanup, so actions already attached to the node survive the move.
  node->removeFromParentAndCleanup(false);
  newParent->addChild(node, z);
  node->setPosition(newParent->convertToNodeSpace(world));
  node->release();
  return node;
}

// This and the next two helpers ignore null, so a layout lacking an optional piece still works.
void setShown(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setAlpha(engine::Node* node, uint8_t opacity) {
  if (node) node->setOpacity(opacity);
}

void setTouches(engine::ui::Widget* widget, bool enabled) {
  if (widget) widget->setTouchEnabled(enabled);
}

// Whether the pot button has news: a hidden pot that arrived unseen, or a new character.
bool potHasNews(const SaveData* save) {
  for (EItemUraPot pot : kAnnouncedUraPots) {
    // The read flag is found by adding the pot's number to the first flag, so the flags must
    // follow the order of the pots.
    const auto seen = static_cast<EReadKind>(ERead_Get_UraPot_00 + pot);
    if (save->getUraPot(pot) && !save->getFlg(seen)) return true;
  }
  return save->isGetNewMubbo() || save->isGetNewUraMubbo();
}

bool otherHasNews(const SaveData* save) {
  return save->isAchieveQuest() || save->isGetNewTheater();
}

}  // namespace

TopMenuLayer* TopMenuLayer::create(engine::CallFunc* leaveHook, ETopMenuLayerStatus status, bool start) {
  return engine::createInit(new TopMenuLayer(), leaveHook, status, start);
}

TopMenuLayer::~TopMenuLayer() {
  *mAlive = false;
  // Cancelled only when this bar has a download pending, so that one started elsewhere is left
  // alone.
  if (mDownloading) NewsDownload::cancel();
  // Timelines outlive the bar; stopped, the info end action can no longer call in.
  if (mInfoAction) {
    mInfoAction->stop();
    mInfoAction->release();
  }
  if (mCurrentAction) mCurrentAction->release();
  // The map keeps its own reference to each badge besides the one held by the parent.
  for (auto& badge : mExclamations) badge.second->release();
  if (mLeaveHook) mLeaveHook->release();
}

bool TopMenuLayer::init(engine::CallFunc* leaveHook, ETopMenuLayerStatus status, bool start) {
  // Retained and stored before anything can fail, so the destructor's release is balanced even
  // after a failed init.
  if (leaveHook) leaveHook->retain();
  mLeaveHook = leaveHook;
  mStatus = status;
  mStart = start;
  if (!Layer::init()) return false;
  engine::ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;

  setContentSize(layout->getContentSize());
  // The layout serves as a source of pieces: they move under this base layer, and the layout
  // itself is not added to the bar. Base and its sublayers stay at the origin, which reparent and
  // the badge positions rely on.
  auto* base = engine::Layer::create();
  base->setContentSize(layout->getContentSize());
  base->setPosition(engine::Vec2::ZERO);
  addChild(base, 10);
  reparent(layout->getChildByName("menu_bg_00"), base, 0);
  // Kept so that buttonHidden can hide it along with the buttons.
  mStrip = reparent(layout->getChildByName("menu_bg_01"), base, 0);

  mButtonLayer = engine::Layer::create();
  mButtonLayer->setContentSize(layout->getContentSize());
  mButtonLayer->setPosition(engine::Vec2::ZERO);
  base->addChild(mButtonLayer, 10);
  mMenu = RadioMenu::create();
  mMenu->setPosition(engine::Vec2::ZERO);
  mButtonLayer->addChild(mMenu);
  initButtons(layout);

  mInfoLayout = static_cast<engine::ui::Widget*>(reparent(layout->getChildByName("btn_info"), base, 0));
  initInfo();
  initMoney(reparent(layout->getChildByName("menu_money"), base, 0));
  // Has to come after initButtons, because a badge takes its position from the button's menu item.
  initBadges();
  return true;
}

// Makes one menu item for each table row found in the layout and lays the row's three images over
// it. A row whose widget is missing gets no entry in mButtons, and the lookups by status then
// treat it as unknown.
void TopMenuLayer::initButtons(engine::ui::Widget* layout) {
  for (const MenuButtonRow& row : kButtons) {
    engine::ui::Widget* widget = widgetChild(layout, row.widget);
    if (!widget) continue;
    widget->setTag(row.status);
    // The menu item takes the taps, so the layout widget must not catch them.
    widget->setTouchEnabled(false);
    auto* item = engine::MenuItemImage::create(
        formatted(kBaseOff, row.status), formatted(kBaseOn, row.status), formatted(kBaseNot, row.status),
        [this](engine::Ref* sender) { onClickMainMenu(sender); });
    item->setTag(row.status);
    item->setName(row.widget);
    // The placeholder's position is local to the widget, so it goes through world space to reach
    // the menu's space.
    if (engine::Node* place = widget->getChildByName("btn_base_off"))
      item->setPosition(mMenu->convertToNodeSpace(widget->convertToWorldSpace(place->getPosition())));
    mMenu->addChild(item);

    tagMenuButton button;
    button.item = item;
    // The images sit in the button layer above the menu, and not inside the item, so their
    // visibility is switched separately from the item's own pictures.
    button.btnOff = reparent(widget->getChildByName("btn_off"), mButtonLayer, 1);
    button.btnOn = reparent(widget->getChildByName("btn_on"), mButtonLayer, 1);
    button.btnNot = reparent(widget->getChildByName("btn_not"), mButtonLayer, 1);
    setShown(button.btnNot, false);
    mButtons[row.status] = button;

    const bool current = row.status == mStatus;
    setShown(button.btnOff, !current);
    setShown(button.btnOn, current);
    if (!current) continue;
    // Selects the scene's own button at once; onClickMainMenu returns the selection to it after an
    // ignored tap.
    mMenu->setSelection(item);
    if (mStart) {
      if (button.btnOn) button.btnOn->setScale(1.0f);
    } else if ((mCurrentAction =
                    IFActionManagerEx::getInstance()->playActionByName(kTimelineFile, row.action))) {
      // Holds the timeline for as long as the bar lives, matching the release in the destructor.
      mCurrentAction->retain();
    }
  }
}

// Wires the news widgets and sets their first state. The lit image is made transparent and takes
// no touches, the plain button and "post" share one handler, and "info_new" has its own. Listeners
// are attached even when news is switched off, since only visibility depends on the switch.
void TopMenuLayer::initInfo() {
  if (!mInfoLayout) return;
  mInfoLayout->setTouchEnabled(false);
  const auto onInfo = [this](engine::Ref* sender, TouchType type) { onClickInfoButton(sender, type); };
  engine::ui::Widget* on = infoChild(kInfoOn);
  setTouches(on, false);
  // Transparent as well as hidden: a press has to restore both the visibility and the opacity.
  setAlpha(on, 0);
  if (engine::ui::Widget* off = infoChild(kInfoOff)) {
    off->addTouchEventListener(onInfo);
    off->setTouchEnabled(true);
  }
  setTouches(infoChild(kInfoNot), false);
  if (engine::ui::Widget* fresh = infoChild(kInfoNew)) {
    fresh->addTouchEventListener(
        [this](engine::Ref* sender, TouchType type) { onClickInfoNewButton(sender, type); });
    fresh->setTouchEnabled(true);
    IFActionManagerEx::getInstance()->playActionByName(kTimelineFile, kInfoNew);
  }
  const bool enabled = SaveData::getInstance()->infoEnabled;
  if (enabled) {
    // Chooses between "info_new" and the plain button from the unread items.
    chkInfoNew();
  } else {
    for (const char* name : {kInfoOn, kInfoOff, kInfoNot, kInfoNew}) setShown(infoChild(name), false);
  }
  if (engine::ui::Widget* post = infoChild(kPost)) {
    post->addTouchEventListener(onInfo);
    post->setTouchEnabled(true);
    post->setVisible(enabled);
  }
  setShown(infoChild(kPostNot), false);
}

void TopMenuLayer::initMoney(engine::Node* money) {
  if (!money) return;
  const engine::Size size = money->getContentSize();
  const auto makeLabel = [money, size](float dx) {
    engine::Label* label = engine::Label::createWithBMFont(kFont, "0", engine::TextHAlignment::LEFT);
    // Anchored at the right edge, so a longer number grows to the left and its last digit stays in
    // place.
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    label->setScale(0.55f);
    label->setPosition(engine::Vec2(size.width * 0.5f + dx, size.height * 0.5f));
    money->addChild(label, 20);
    return label;
  };
  // The offsets are measured from the middle of the image: with a width of 400, the coins end at x
  // 210 and the bills at x 390.
  mCoinLabel = makeLabel(10);
  mBillLabel = makeLabel(190);
  // Replaces the "0" placeholders with the saved amounts.
  updateCoin();
  updateBill();
}

void TopMenuLayer::initBadges() {
  const SaveData* save = SaveData::getInstance();
  if (potHasNews(save)) addExclamation(ETopMenuLayerStatus_Pot);
  if (otherHasNews(save)) addExclamation(ETopMenuLayerStatus_Etc);
}

engine::ui::Widget* TopMenuLayer::infoChild(const char* name) const {
  return widgetChild(mInfoLayout, name);
}

void TopMenuLayer::onClickMainMenu(engine::Ref* sender) {
  // The tag was set to the status in initButtons.
  const auto status = static_cast<ETopMenuLayerStatus>(static_cast<engine::Node*>(sender)->getTag());
  if (mBusy || !TopMenuScenes::has(status)) {
    if (!mBusy) engine::log("TopMenuLayer", "menu button %d has no scene yet", static_cast<int>(status));
    // The radio menu has moved its selection to the ignored item; the scene's own button stays selected.
    auto own = mButtons.find(mStatus);
    if (own != mButtons.end()) mMenu->setSelection(own->second.item);
    return;
  }
  // Set before the hook runs, and left set after a successful replacement, so no second tap can
  // start another change while this scene is leaving.
  mBusy = true;
  AudioManager::getInstance()->playSe(kSeDecide);
  // Runs before the next scene is created, so what the hook does is done by the time the factory
  // runs.
  if (mLeaveHook) mLeaveHook->execute();
  engine::Scene* scene = TopMenuScenes::create(status);
  GoogleAnalytics::trackButtonEvent(kButtons[status].label);
  // Without a scene the current one stays, and the bar accepts taps again.
  if (!scene) {
    mBusy = false;
    return;
  }
  engine::Director::getInstance()->replaceScene(scene);
}

void TopMenuLayer::onClickInfoNewButton(engine::Ref*, TouchType type) {
  // The press and a cancelled touch change nothing here; only a completed tap starts the download.
  if (type != TouchType::ENDED || mBusy) return;
  mBusy = true;
  GoogleAnalytics::trackButtonEvent(kInfoLabel);
  startNewsDownload();
}

// Follows the touch through its phases: a press lights the button, a cancelled touch restores the
// plain image, and a completed tap starts the download and plays the info timeline. While
// "info_new" is visible it takes over, so a tap on "post" then behaves like a tap on "info_new".
void TopMenuLayer::onClickInfoButton(engine::Ref* sender, TouchType type) {
  engine::ui::Widget* fresh = infoChild(kInfoNew);
  if (fresh && fresh->isVisible()) return onClickInfoNewButton(sender, type);
  // A touch that began before the bar became busy is dropped here too, whatever its phase.
  if (mBusy) return;
  engine::ui::Widget* on = infoChild(kInfoOn);
  engine::ui::Widget* off = infoChild(kInfoOff);
  switch (type) {
    case TouchType::BEGAN:
      setShown(on, true);
      setAlpha(on, 255);
      break;
    case TouchType::CANCELED:
      setAlpha(on, 0);
      setAlpha(off, 255);
      mBusy = false;
      break;
    case TouchType::ENDED:
      GoogleAnalytics::trackButtonEvent(kInfoLabel);
      mBusy = true;
      startNewsDownload();
      setAlpha(off, 0);
      setShown(on, true);
      // The timeline is fetched and retained on the first tap and replayed from then on, with the
      // same end action.
      if (mInfoAction) {
        mInfoAction->play();
      } else {
        // Puts the plain image back once the timeline has ended. It captures the bar, which is why
        // the destructor stops the timeline.
        auto* end = engine::CallFunc::create([this] {
          setAlpha(infoChild(kInfoOn), 0);
          setAlpha(infoChild(kInfoOff), 255);
          if (mInfoAction) mInfoAction->stop();
        });
        if ((mInfoAction = IFActionManagerEx::getInstance()->playActionByName(kTimelineFile, "info", end)))
          mInfoAction->retain();
      }
      break;
    case TouchType::MOVED:
      break;
  }
}

void TopMenuLayer::startNewsDownload() {
  mDownloading = true;
  // A weak handle lets the callback notice that the bar is gone before it touches any member;
  // holding it strongly would make that test useless.
  std::weak_ptr<bool> alive = mAlive;
  NewsDownload::start([this, alive](bool ok) {
    if (alive.expired()) return;
    onNewsDownloaded(ok);
  });
}

// A failed download opens nothing and frees the bar. On success the bar stays busy while the
// window is open, until onNewsClosed.
void TopMenuLayer::onNewsDownloaded(bool ok) {
  mDownloading = false;
  if (!ok) {
    mBusy = false;
    return;
  }
  // The window is created at the first successful download and reused afterwards. As a child of
  // the bar at z 2000, it lies above the badges at 1500.
  if (!mInfoDialog) {
    mInfoDialog = InfoDialog::create();
    if (!mInfoDialog) {
      mBusy = false;
      return;
    }
    addChild(mInfoDialog, kDialogZOrder);
  }
  // The window forgets its callback at each close.
  mInfoDialog->setCallback([this] { onNewsClosed(); });
  mInfoDialog->show();
}

void TopMenuLayer::onNewsClosed() {
  // Items may have been read in the window, so the choice between new and plain button is made
  // again before taps are accepted.
  chkInfoNew();
  mBusy = false;
}

void TopMenuLayer::updateCoin() {
  dispCoin(SaveData::getInstance()->getCoin());
}

void TopMenuLayer::updateBill() {
  // The label is null when the layout has no money image, and the update is then skipped.
  if (mBillLabel) mBillLabel->setString(formatted("%d", SaveData::getInstance()->getMoney()));
}

void TopMenuLayer::dispCoin(int n) {
  if (mCoinLabel) mCoinLabel->setString(formatted("%d", n));
}

void TopMenuLayer::buttonHidden(bool hide) {
  // Hiding the parent leaves each news widget's own visibility untouched, so showing it again
  // restores the same state.
  setShown(mInfoLayout, !hide);
  setShown(mButtonLayer, !hide);
  setShown(mStrip, !hide);
  // Badges are children of the bar, not of the button layer, so hiding that layer does not cover
  // them.
  for (auto& badge : mExclamations) badge.second->setVisible(!hide);
}

void TopMenuLayer::setRadioItemEnabled(ETopMenuLayerStatus status, bool enabled) {
  auto found = mButtons.find(status);
  if (found == mButtons.end()) return;
  tagMenuButton& button = found->second;
  button.item->setEnabled(enabled);
  setShown(button.btnOff, enabled);
  // Hidden in both cases: an enabled button returns to its plain image, not to the selected one.
  setShown(button.btnOn, false);
  setShown(button.btnNot, !enabled);
}

// The copy holds the same node pointers without retaining them, so they are valid only while the
// bar keeps those nodes.
tagMenuButton TopMenuLayer::getButton(ETopMenuLayerStatus status) const {
  auto found = mButtons.find(status);
  return found == mButtons.end() ? tagMenuButton() : found->second;
}

void TopMenuLayer::setInfoButtonEnabled(bool enabled) {
  if (!SaveData::getInstance()->infoEnabled) {
    for (const char* name : {kInfoOff, kInfoNot, kInfoNew, kPost, kPostNot}) setShown(infoChild(name), false);
    return;
  }
  if (enabled) {
    chkInfoNew();
  } else {
    setShown(infoChild(kInfoOff), false);
    setShown(infoChild(kInfoNew), false);
  }
  // Must follow chkInfoNew, which hides "btn_not" and settles the other news images.
  setShown(infoChild(kInfoNot), !enabled);
  setShown(infoChild(kPost), enabled);
  setShown(infoChild(kPostNot), !enabled);
}

bool TopMenuLayer::chkInfoNew() {
  bool unread = false;
  // The map's value is the read mark, so one false is enough: read, unread, read gives true. An
  // empty list counts as nothing unread.
  for (const auto& item : SaveData::getInstance()->infoList) unread = unread || !item.second;
  setShown(infoChild(kInfoNew), unread);
  setShown(infoChild(kInfoOn), false);
  setShown(infoChild(kInfoOff), !unread);
  setShown(infoChild(kInfoNot), false);
  return unread;
}

engine::Sprite* TopMenuLayer::getExclamation(ETopMenuLayerStatus status) const {
  auto found = mExclamations.find(status);
  return found == mExclamations.end() ? nullptr : found->second;
}

void TopMenuLayer::addExclamation(ETopMenuLayerStatus status) {
  auto button = mButtons.find(status);
  // Does nothing for a button that was not built or already has a badge, so repeated calls cannot
  // stack badges.
  if (button == mButtons.end() || mExclamations.count(status)) return;
  engine::MenuItem* item = button->second.item;
  const engine::Size size = item->getContentSize();
  engine::Sprite* badge = engine::Sprite::create(kBadgeImage);
  // A quarter of the size right and up from the item's position: an item of 100 by 80 puts the
  // badge 25 right and 20 up. The item's coordinates can be used in the bar because every layer
  // between them sits at the origin.
  badge->setPosition(item->getPosition() + engine::Vec2(size.width * 0.25f, size.height * 0.25f));
  addChild(badge, kBadgeZOrder);
  // Keeps the pointer in the map valid independently of the scene tree.
  badge->retain();
  mExclamations[status] = badge;
  const auto bob = [](float duration, float scale, float dy) {
    return engine::Spawn::create(engine::ScaleTo::create(duration, scale),
                                 engine::MoveBy::create(duration, engine::Vec2(0, dy)));
  };
  const auto easedBob = [](float duration, float scale, float dy) {
    return engine::Spawn::create(
        engine::EaseOut::create(engine::ScaleTo::create(duration, scale), 3.0f),
        engine::EaseOut::create(engine::MoveBy::create(duration, engine::Vec2(0, dy)), 3.0f));
  };
  // Rises 4 points while growing to 1.2 in 0.4 seconds, then drops 4 while shrinking to 1.0 in
  // 0.2. The moves cancel out, so endless repetition does not drift.
  badge->runAction(engine::RepeatForever::create(
      engine::Sequence::create(easedBob(0.4f, 1.2f, 4.0f), bob(0.2f, 1.0f, -4.0f))));
}

void TopMenuLayer::setVisibleExclamation(ETopMenuLayerStatus status, bool visible) {
  if (visible && !mExclamations.count(status)) addExclamation(status);
  // Hiding a badge that was never created finds null here and has no effect.
  setShown(getExclamation(status), visible);
}
