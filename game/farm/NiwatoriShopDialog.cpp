/*
 * Runs the chicken shop: a layout loaded from a file gets prices and touch handlers, and a touched
 * row opens a NiwatoriDialog for that breed. That window's answer comes back to onBuyWindowResult,
 * which passes a purchase on through mCallback and closes the shop. The cancel button is hidden
 * when a row is touched and returns after the answer or through the free bills offer, which is
 * made on first need and shared by later windows.
 */
#include "game/farm/NiwatoriShopDialog.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/node/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoUi.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"

namespace {
struct ShopItem {
  ENiwatoriType type;
  const char* layoutName;
};
// Row names do not follow breed numbers: niwa_01 sells breed 3, niwa_02 breed 1 and niwa_04 breed
// 2. The pairing here decides both the price shown and the breed bought.
const ShopItem kShopItems[] = {{static_cast<ENiwatoriType>(0), "niwa_00"},
                               {static_cast<ENiwatoriType>(3), "niwa_01"},
                               {static_cast<ENiwatoriType>(1), "niwa_02"},
                               {static_cast<ENiwatoriType>(2), "niwa_04"}};
// Analytics labels of a purchase, by breed.
const char* const kBuyLabels[ENiwatoriType_Max] = {"まりりん", "らぶりぃー", "あんじー", "せれぶ"};
constexpr float kPriceScale = 0.6071429f;
constexpr SeType kSeBuy = static_cast<SeType>(10);
const char* const kCancelReturnKey = "cancel_return";

// Reacts to the end of a touch alone; its other phases are ignored. The listener keeps its own
// copy of the handler.
void onEnded(engine::ui::Widget* button, const std::function<void()>& handler) {
  button->addTouchEventListener([handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) handler();
  });
}
}  // namespace

NiwatoriShopDialog* NiwatoriShopDialog::create() {
  return engine::createWith(new NiwatoriShopDialog(), [](NiwatoriShopDialog* d) { return d->init(); });
}

// Both offer callables capture this, and the offer can outlive the shop if something else retains
// it, so they are cleared before the shop's reference is given up.
NiwatoriShopDialog::~NiwatoriShopDialog() {
  if (!mOffer) return;
  mOffer->setCallback(nullptr);
  mOffer->setCancelCallback(nullptr);
  mOffer->release();
}

bool NiwatoriShopDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
  if (!mLayout) {
    removeFromParentAndCleanup(true);
    return false;
  }
  addChild(mLayout, 0);
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(mLayout->getChildByName("ScrollView_114"));
  if (scroll) scroll->setTouchEnabled(false);
  mCancel = dynamic_cast<engine::ui::Widget*>(mLayout->getChildByName("cancel"));
  if (mCancel) onEnded(mCancel, [this] { onClickCancel(); });
  // Without the scroll view the shop has no rows to set up, but cancel is already connected, so
  // init still succeeds.
  if (!scroll) return true;
  for (const ShopItem& item : kShopItems) {
    engine::Node* row = scroll->getChildByName(item.layoutName);
    if (!row) continue;
    if (auto* button = dynamic_cast<engine::ui::Widget*>(row->getChildByName("shop_itembg"))) {
      button->setTag(item.type);
      const ENiwatoriType type = item.type;
      onEnded(button, [this, type] { onClickItem(type); });
    }
    engine::Label* price = engine::Label::createWithBMFont(
        "shopnumber_r_00.fnt", std::to_string(ParameterNiwatoriData::getPrice(item.type)));
    price->setName("price");
    price->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    price->setScale(kPriceScale);
    price->setPosition(171, 35);
    row->addChild(price);
  }
  return true;
}

void NiwatoriShopDialog::onClickCancel() {
  answerOnce(kSeCancel, [this] {
    // ENiwatoriType_Max stands for no breed here, so a receiver must look at the result before
    // using the type.
    if (mCallback) mCallback(DialogResult_Close, ENiwatoriType_Max);
  });
}

void NiwatoriShopDialog::onClickItem(ENiwatoriType type) {
  if (isClosing()) return;
  // Keeps the shop from being cancelled behind the buy window.
  if (mCancel) mCancel->setVisible(false);
  AudioManager::getInstance()->playSe(kSeDecide);
  NiwatoriDialog* window = NiwatoriDialog::create(type);
  if (!window) return;
  window->setIsShowBgColor(false);
  if (!mOffer) makeOfferDialog();
  window->setTapjoyDialog(mOffer);
  window->setCallback([this, type](DialogResult result) { onBuyWindowResult(type, result); });
  window->show();
}

void NiwatoriShopDialog::makeOfferDialog() {
  mOffer = TapjoyDialog::create();
  if (!mOffer) return;
  // Keeps the offer alive between showings; the destructor holds the matching release.
  mOffer->retain();
  mOffer->setVisible(false);
  mOffer->setCallback([this] {
    if (mCancel) mCancel->setVisible(true);
    YokeijoUi::showOfferWallNotice(mTopMenu);
  });
  mOffer->setCancelCallback([this] {
    if (mCancel) mCancel->setVisible(true);
  });
}

void NiwatoriShopDialog::onBuyWindowResult(ENiwatoriType type, DialogResult result) {
  showCancelLater();
  if (result != DialogResult_Buy) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  AudioManager::getInstance()->playSe(kSeBuy);
  if (type >= 0 && type < ENiwatoriType_Max) GoogleAnalytics::trackButtonEvent(kBuyLabels[type]);
  if (mCallback) mCallback(DialogResult_Buy, type);
  close();
}

void NiwatoriShopDialog::showCancelLater() {
  scheduleOnce(
      [this](float) {
        if (mCancel) mCancel->setVisible(true);
      },
      kCancelReturnDelay, kCancelReturnKey);
}
