/*
 * Runs the extras menu: its buttons, the quest popups they can set off, and an ad banner laid over
 * the scrolling list. Set-up loads the layout, adds the menu bar, wires the buttons and then
 * creates the banner. From then on, update moves the banner with the list and swaps it with the ad
 * background as dialogs come and go. Taps either leave through the shared frame or open something
 * in place, after which checkQuest may raise the popup. The banner belongs to the ad module and
 * not to this node, so a file-wide owner pointer decides which menu may release it.
 */
#include "game/extras/OtherScene.h"

#include <string>
#include <vector>

#include "engine/ads/NendModule.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/extras/GalleryScene.h"
#include "game/extras/HowToPlayScene.h"
#include "game/extras/QuestScene.h"
#include "game/extras/SettingScene.h"
#include "game/extras/TheaterSelectScene.h"
#include "game/platform/AdMobIF.h"
#include "game/platform/AdvertisementIF.h"
#include "game/platform/CommonIF.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiIF.h"
#include "game/platform/NendSettings.h"
#include "game/platform/SnsIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Util.h"

using namespace engine;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr const char* kTopMenuButton = "other_topmenu_%02d";
constexpr const char* kSmallMenuButton = "other_smallmenu_%02d";
constexpr const char* kAdAppButton = "other_adapp_00";
constexpr const char* kUnusedSmallMenu = "other_smallmenu_03";
constexpr const char* kBadgeImage = "common_new_00.png";
constexpr int kTheaterTag = 0;
constexpr int kQuestTag = 1;
constexpr int kChatTag = 4;
constexpr int kTopMenuCount = 6;
// Number 3 is left out because addButtons hides that button. A tag listed here also needs a row in
// kSmallMenu, or its button only plays the sound.
constexpr int kSmallMenuTags[] = {0, 1, 2, 4, 5};
constexpr float kButtonLift = 540;
constexpr float kAdGap = 40;
constexpr float kListGrowth = 555;
constexpr float kAdX = 320;
constexpr float kBannerStartY = 40;
constexpr int kBadgeZOrder = 10;
constexpr float kPopupDelay = 1.0f;
constexpr float kPopupOpen = 0.5f;
constexpr float kBannerReturnDelay = 0.3f;
constexpr const char* kPopupKey = "questPopup";
constexpr const char* kBannerKey = "bannerReturn";

// The menu whose banner the ad module holds: a new menu is made before the one it replaces goes, and the
// old one must not release the new banner.
const OtherScene* sBannerOwner = nullptr;

struct TopMenuRow {
  const char* label;
  Scene* (*next)();
};
// By tag; the chat (tag 4) opens over the menu and leaves no scene.
const TopMenuRow kTopMenu[kTopMenuCount] = {
    {"ぶりんど劇場", [] { return TheaterSelectScene::createScene(false); }},
    {"ぶりんどクエスト", [] { return QuestScene::createScene(true); }},
    {"壁紙ギャラリー", [] { return GalleryScene::createScene(); }},
    {"あそびかた", [] { return HowToPlayScene::createScene(); }},
    {"Lobiチャット", nullptr},
    {"設定", [] { return SettingScene::createScene(); }},
};

struct SmallMenuRow {
  int tag;
  void (*open)();
  EQuest quest;  // EQuest_Max: none
  const char* label;
};
const SmallMenuRow kSmallMenu[] = {
    {0, &PlatformIF::CommonIF::showVantrelApp, EQuest_Vantrel_App, "[そのた]ヴァントレルのアプリ"},
    {1, &PlatformIF::SnsIF::showFacebookPage, EQuest_Facebook, "[そのた]Facebookジャンプ"},
    {2, &PlatformIF::SnsIF::showTwitterPage, EQuest_TwitterPage, "[そのた]Twitterジャンプ"},
    {4, &PlatformIF::SnsIF::showLineStamp, EQuest_LineStamp, "[そのた]Lineスタンプ"},
    {5, &PlatformIF::CommonIF::showReviewPage, EQuest_Max, "[そのた]レビューをかく"},
};
constexpr const char* kAdAppLabel = "[そのた]おすすめアプリ";

// Null when the parent is null, when no child has that name, or when the child is not a widget.
ui::Widget* widgetIn(Node* parent, const std::string& name) {
  return parent ? dynamic_cast<ui::Widget*>(parent->getChildByName(name)) : nullptr;
}
}  // namespace

Scene* OtherScene::createScene(bool start) {
  // Reported before the menu is built, so the view counts even if building fails.
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_OtherScene);
  return SceneChange::sceneWith(create(start));
}

OtherScene* OtherScene::create(bool start) {
  return createWith(new OtherScene(), [start](OtherScene* scene) { return scene->initWithStart(start); });
}

OtherScene::~OtherScene() {
  // Balances the retain in checkQuest.
  if (mQuestDialog) mQuestDialog->release();
  if (sBannerOwner != this) return;
  sBannerOwner = nullptr;
  NendModule::release();
}

bool OtherScene::initWithStart(bool start) {
  if (!BaseLayer::init(true)) return false;
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, 0);
  if (!mFrame.addMenu(this, false, start)) return false;

  mList = dynamic_cast<ui::ScrollView*>(layout->getChildByName(kList));
  if (!mList) return false;
  swutil::Util* util = swutil::Util::getInstance();
  SaveData* save = SaveData::getInstance();
  mQuestButton = mList->getChildByName(util->sprintfString(kTopMenuButton, kQuestTag));
  if (save->isGetNewTheater())
    addExclamation(mList->getChildByName(util->sprintfString(kTopMenuButton, kTheaterTag)));
  if (save->isAchieveQuest()) addExclamation(mQuestButton);
  addButtons();

  NendModule::createNADViewCenterHol(PlatformIF::NendSettings::getApiKey(),
                                     PlatformIF::NendSettings::getSpotId(), kBannerWidth, kBannerHeight,
                                     kBannerStartY);
  // Set only once the banner exists. A menu whose set-up failed earlier is not the owner, so its
  // destructor leaves another menu's banner alone.
  sBannerOwner = this;
  PlatformIF::AdMobIF::bringAdView();
  mFrame.bindList(layout, mList);
  scheduleUpdate();
  return true;
}

void OtherScene::addButtons() {
  swutil::Util* util = swutil::Util::getInstance();
  using Handler = void (OtherScene::*)(Ref*, TouchType);
  // The order matters: the last button found in this list decides where the ad background goes, so
  // the small menu buttons come last. Missing buttons may be added as null and are skipped below.
  std::vector<std::pair<ui::Widget*, Handler>> buttons;
  for (int tag = 0; tag < kTopMenuCount; ++tag) {
    ui::Widget* button = widgetIn(mList, util->sprintfString(kTopMenuButton, tag));
    if (button) button->setTag(tag);
    buttons.emplace_back(button, &OtherScene::onClickTopMenuButton);
  }
  if (ui::Widget* adApp = widgetIn(mList, kAdAppButton)) {
    adApp->setTag(0);
    buttons.emplace_back(adApp, &OtherScene::onClickAdAppButton);
  }
  for (int tag : kSmallMenuTags) {
    ui::Widget* button = widgetIn(mList, util->sprintfString(kSmallMenuButton, tag));
    if (button) button->setTag(tag);
    buttons.emplace_back(button, &OtherScene::onClickSmallMenuButton);
  }
  if (ui::Widget* unused = widgetIn(mList, kUnusedSmallMenu)) unused->setVisible(false);

  float bottom = 0;
  for (const auto& [button, handler] : buttons) {
    if (!button) continue;
    button->setTouchEnabled(true);
    // The handler is copied under its own name because C++17 does not let a lambda capture a
    // structured binding directly.
    button->addTouchEventListener(
        [this, handler = handler](Ref* sender, TouchType type) { (this->*handler)(sender, type); });
    // Lifting the buttons makes room below them for the ad. A button at 100 with a height of 80
    // moves to 640, its lower edge is at 600, and the top of the ad background goes to 560.
    button->setPositionY(button->getPositionY() + kButtonLift);
    bottom = button->getPositionY() - button->getContentSize().height / 2;
  }

  mAdBackground = Sprite::create(kAdBackground);
  mAdBackground->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
  mAdBackground->setPosition(kAdX, bottom - kAdGap);
  mList->addChild(mAdBackground);
  const Size inner = mList->getInnerContainerSize();
  mList->setInnerContainerSize(Size(inner.width, inner.height + kListGrowth));
  const float adHeight = getAdHeight();
  const Size view = mList->getContentSize();
  // The list gives up a strip of adHeight at the bottom. For a list anchored at its lower edge the
  // top stays put: 900 high at 0 with an ad height of 100 becomes 800 high at 100.
  mList->setContentSize(Size(view.width, view.height - adHeight));
  mList->setPositionY(mList->getPositionY() + adHeight);
}

void OtherScene::onEnter() {
  BaseLayer::onEnter();
  NendModule::resume();
  mOnline = PlatformIF::SnsIF::checkNetwork();
  // Forced, because mBannerShown starts as false: when offline, an unforced call would see no
  // change and would not hide the banner just created.
  updateBanner(true);
}

void OtherScene::onExit() {
  BaseLayer::onExit();
  NendModule::pause();
  Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(NendModule::kDelegateEvent);
}

void OtherScene::update(float dt) {
  mFrame.update(dt);
  followList();
  updateBanner(false);
}

void OtherScene::followList() {
  const float adHeight = getAdHeight();
  const float y = mAdBackground->getPositionY() + mList->getInnerContainer()->getPositionY();
  // The background's place in the list is raised by adHeight, as the list itself was. With an ad
  // height of 100, a background at 600 and the container at -300, y is 300 and the banner goes to
  // 400; with the container at -580, y is 20, not above 50, and the result is 0.
  const float designY = y > adHeight / 2 ? y + adHeight : 0;
  // Skips the call to the ad module while the list rests. mBannerY starts at -1, which differs
  // from the first computed position, so that one is sent.
  if (designY == mBannerY) return;
  mBannerY = designY;
  NendModule::setPositionY(kBannerWidth, designY);
}

bool OtherScene::isDialogUp() const {
  const Node* root = this;
  while (root->getParent()) root = root->getParent();
  // Looks only at direct children of the topmost node, so a dialog nested deeper does not count. A
  // hidden or closing dialog does not count either; mBannerHeld covers those phases for the quest
  // popup.
  for (Node* child : root->getChildren()) {
    auto* dialog = dynamic_cast<ModalLayer*>(child);
    if (dialog && dialog->isVisible() && !dialog->isClosing()) return true;
  }
  return false;
}

void OtherScene::updateBanner(bool force) {
  // mOnline is the result of the last network look, made on entering and after a quest popup
  // closes, and is not refreshed per frame.
  const bool show = mOnline && !mBannerHeld && !isDialogUp();
  if (!force && show == mBannerShown) return;
  mBannerShown = show;
  mAdBackground->setVisible(!show);
  if (show)
    NendModule::showNADView();
  else
    NendModule::hideNADView();
}

void OtherScene::onClickTopMenuButton(Ref* sender, TouchType type) {
  if (type != TouchType::ENDED || mFrame.isMoved() || mFrame.isLeaving()) return;
  const int tag = static_cast<Node*>(sender)->getTag();
  // The tag indexes the table, so it is checked first.
  if (tag < 0 || tag >= kTopMenuCount) return;
  const TopMenuRow& row = kTopMenu[tag];
  // The chat row has no next scene, so it must return before the call to leave.
  if (tag == kChatTag) {
    AudioManager::getInstance()->playSe(kSeDecide);
    PlatformIF::LobiIF::showLobiChat();
    GoogleAnalytics::trackButtonEvent(row.label);
    checkQuest(EQuest_Chat);
    return;
  }
  GoogleAnalytics::trackButtonEvent(row.label);
  mFrame.leave(kSeDecide, row.next);
}

void OtherScene::onClickSmallMenuButton(Ref* sender, TouchType type) {
  if (type != TouchType::ENDED || mFrame.isMoved() || mFrame.isLeaving()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  const int tag = static_cast<Node*>(sender)->getTag();
  for (const SmallMenuRow& row : kSmallMenu) {
    if (row.tag != tag) continue;
    row.open();
    if (row.quest != EQuest_Max) checkQuest(row.quest);
    GoogleAnalytics::trackButtonEvent(row.label);
  }
}

void OtherScene::onClickAdAppButton(Ref*, TouchType type) {
  if (type != TouchType::ENDED || mFrame.isMoved() || mFrame.isLeaving()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  PlatformIF::AdvertisementIF::showAdvertisement();
  GoogleAnalytics::trackButtonEvent(kAdAppLabel);
}

void OtherScene::checkQuest(EQuest quest) {
  if (Quest::isShowClearDialog(quest)) {
    // Keeps the banner away from now until after the popup has closed. The popup is invisible for
    // its first second and so is not yet seen by isDialogUp. A banner return still waiting from an
    // earlier popup is cancelled, or it would lift this hold too soon.
    mBannerHeld = true;
    unschedule(kBannerKey);
    updateBanner(false);
    Quest::setIsAchieveQuest(quest, true);
    if (!mQuestDialog) {
      mQuestDialog = QuestDialog::create(quest, true, true, true);
      // The extra reference keeps the dialog alive between popups, so later quests refill the same
      // one through initLayout.
      if (mQuestDialog) mQuestDialog->retain();
    } else {
      mQuestDialog->initLayout(quest, true, true, true);
    }
    if (mQuestDialog) {
      mQuestDialog->setCallback([this](QuestDialogButton button) {
        if (button != QuestDialogButton_Close) return;
        // Only the close button brings the banner back, 0.3 seconds later. The network is looked
        // at again first, since it may have changed while the popup was up.
        scheduleOnce(
            [this](float) {
              mOnline = PlatformIF::SnsIF::checkNetwork();
              mBannerHeld = false;
              updateBanner(true);
            },
            kBannerReturnDelay, kBannerKey);
      });
      mQuestDialog->setVisible(false);
      scheduleOnce(
          [this](float) {
            mQuestDialog->setVisible(true);
            mQuestDialog->show(kPopupOpen);
          },
          kPopupDelay, kPopupKey);
    }
    if (TopMenuLayer* menu = mFrame.getMenu()) menu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
    addExclamation(mQuestButton);
  }
  if (Quest::isShowClearNetwork(quest)) Quest::setIsAchieveQuest(quest, false);
}

void OtherScene::addExclamation(Node* node) {
  // Having an entry in the map means the node already carries a badge. Null is accepted because
  // the layout may lack the button.
  if (!node || mBadges.count(node)) return;
  Sprite* badge = Sprite::create(kBadgeImage);
  const Size size = node->getContentSize();
  // Near the upper right corner: on a button of 200 by 100 the badge sits at (160, 75).
  badge->setPosition(size.width * 0.8f, size.height * 0.75f);
  node->addChild(badge, kBadgeZOrder);
  mBadges[node] = badge;
  ExtrasFrame::bounceForever(badge);
}

Sprite* OtherScene::getBadge(Node* node) const {
  auto found = mBadges.find(node);
  return found == mBadges.end() ? nullptr : found->second;
}
