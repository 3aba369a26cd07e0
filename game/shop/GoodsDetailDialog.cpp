/*
 * Shows one wallpaper full screen and runs its purchase, saving and sharing as chains of dialogs
 * and device requests that answer later. buildLayout picks the buttons by ownership. A purchase
 * goes from onClickGoodsBuy through askThenSave and saveToDevice to the device, whose answer
 * arrives in onFinishedWallPaperSave and leads to onClickBuy, which reports the sale to the
 * caller. A plain save takes the same path without that last step. The busy flag is set when a
 * chain starts, and each way out has to clear it, or the buttons stay dead.
 */
#include "game/shop/GoodsDetailDialog.h"

#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "game/data/Quest.h"
#include "game/platform/CommonIF.h"
#include "game/platform/SnsIF.h"
#include "game/shop/ShopItemDetail.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SnsUtils.h"

namespace {
constexpr SeType kSeSaved = static_cast<SeType>(0);
constexpr SeType kSeBought = static_cast<SeType>(12);
constexpr SeType kSeRefused = static_cast<SeType>(13);
constexpr EQuest kShareQuest = EQuest_Wall_Sns;
constexpr float kButtonsY = 200, kShareY = 1013, kPopupSeconds = 0.5f;
const char kTweetText[] =
    "ゲームアプリ「ポコリン☆むっぼ むっぼたまごとピヨラ姫」で、こんな壁紙をゲットしたよ！ #むっぼたまご";

std::string fullPath(const std::string& name) {
  return engine::FileUtils::getInstance()->fullPathForFilename(name);
}

// A single-button notice whose closing runs `then` (may be empty).
GenericDialog* notice(const DialogData& row, const std::function<void()>& then) {
  // When the dialog cannot be made, `then` does not run, so a caller that relies on it to clear
  // the busy flag has to clear the flag itself on null.
  GenericDialog* dialog = GenericDialog::create(row);
  if (!dialog) return nullptr;
  dialog->setCallback([then](DialogButton) {
    if (then) then();
  });
  dialog->show();
  return dialog;
}
}  // namespace

GoodsDetailDialog* GoodsDetailDialog::create(const ItemData& item) {
  return engine::createWith(new GoodsDetailDialog(item), [](GoodsDetailDialog* d) { return d->init(); });
}

GoodsDetailDialog::~GoodsDetailDialog() {
  PlatformIF::CommonIF::clearWallPaperSavedCallback(this);
  PlatformIF::SnsIF::clearLineCallback(this);
  PlatformIF::SnsIF::clearTweetCallback(this);
}

std::string GoodsDetailDialog::getPictureName() const {
  return numbered("brindo2_wall_%02d.png", getItem().index);
}

bool GoodsDetailDialog::buildLayout() {
  const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
  addSprite(this, getPictureName(), "wallpaper", engine::Vec2(screen.width / 2, screen.height / 2), -10);
  engine::Node* menu = addMenu();
  addButton(menu, "back", "modoru_off_00.png", "modoru_on_00.png", engine::Vec2(screen.width / 4, kButtonsY),
            [this] { onClickCancel(); });
  const engine::Vec2 right(screen.width * 3 / 4, kButtonsY);
  // Ownership is read once, when the window is built. On a screen 640 wide the back button stands
  // at x 160 and save or buy at 480.
  if (getItemNum() > 0) {
    addButton(menu, "save", "save_off_00.png", "save_on_00.png", right, [this] { onClickSave(); });
    addButton(menu, "line", "share_line_2_off_00.png", "share_line_2_on_00.png", engine::Vec2(183, kShareY),
              [this] { onClickLine(); });
    addButton(menu, "tweet", "share_tw_2_off_00.png", "share_tw_2_on_00.png", engine::Vec2(465, kShareY),
              [this] { onClickTweet(); });
  } else {
    addSprite(this, "goods_samplemark_00.png", "sample", engine::Vec2(320, 624));
    addButton(menu, "buy", "buy_off_00.png", "buy_on_00.png", right, [this] { onClickGoodsBuy(); });
  }
  return true;
}

void GoodsDetailDialog::show() {
  if (getParent() && !isClosing()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  // Skips DetailDialog::show, which would add its own opening sound.
  DialogBase::show();
}

template <typename Question>
void GoodsDetailDialog::askThenSave(Question* question, bool purchasing) {
  if (!question) {
    setBusy(false);
    return;
  }
  // Both kinds of question answer yes with 0.
  question->setCallback([this, question, purchasing](auto button) {
    // On yes the busy flag stays set from the question on into the save, so no second request can
    // start in between.
    if (button != 0) {
      setBusy(false);
      return;
    }
    question->setIsCloseAction(false);
    saveToDevice(purchasing);
  });
  question->show();
}

void GoodsDetailDialog::onClickGoodsBuy() {
  if (isBusy() || isClosing()) return;
  setBusy(true);
  AudioManager::getInstance()->playSe(kSeDecide);
  const ItemData& item = getItem();
  // With 500 coins and a price of 800 the notice for coins appears and no question is asked. The
  // flag is cleared when the notice is answered, or at once when it could not be made.
  if (getMoney() < item.price) {
    const DialogData& row =
        item.money == MoneyType_Coin ? DialogContent::kCoinsShort : DialogContent::kBillsShort;
    if (!notice(row, [this] { setBusy(false); })) setBusy(false);
    AudioManager::getInstance()->playSe(kSeRefused);
    return;
  }
  mQuestion = DialogContent::kEmphasisBuyItem;
  mQuestion.red = ShopItemDetail::getItemName(ShopItemKinde_Goods, item.index);
  askThenSave(GenericEmphasisDialog::create(mQuestion), true);
}

void GoodsDetailDialog::onClickSave() {
  if (isBusy() || isClosing()) return;
  setBusy(true);
  AudioManager::getInstance()->playSe(kSeDecide);
  askThenSave(GenericDialog::create(DialogContent::kWallSaveAsk), false);
}

void GoodsDetailDialog::saveToDevice(bool purchasing) {
  // The device's answer brings only success or failure, so the purpose is remembered here. Busy is
  // set before the request, because setting it afterwards would undo the clearing by an answer
  // given inside the call.
  mPurchasing = purchasing;
  if (purchasing) setQuantity(1);
  setBusy(true);
  PlatformIF::CommonIF::saveWallPaper(getPictureName(), this);
}

void GoodsDetailDialog::onFinishedWallPaperSave(bool success) {
  // Cleared first, since onClickBuy refuses while busy. A failed save ends here, before the buy
  // answer, so the caller is not told of a purchase.
  setBusy(false);
  if (!success) return;
  if (mPurchasing) {
    AudioManager::getInstance()->playSe(kSeBought);
    notice(DialogContent::kWallAdded, [this] { onClickBuy(); });
    return;
  }
  GenericDialog* saved = GenericDialog::create(DialogContent::kWallSaved);
  if (!saved) return;
  saved->setShowSe(kSeSaved);
  saved->setCallback([this](DialogButton) { close(); });
  saved->show();
}

void GoodsDetailDialog::onClickBuy() {
  AudioManager::getInstance()->playSe(kSeDecide);
  if (getQuantity() <= 0 || isBusy() || isClosing()) return;
  // As in the base class, the dialog is kept alive through the callback, but here it closes
  // without switching the closing animation off, and only when the callback has not begun the
  // closing itself.
  retain();
  answer(ShopDialogButton_Buy);
  if (!isClosing()) close();
  release();
}

void GoodsDetailDialog::onClickLine() {
  if (isBusy() || isClosing()) return;
  setBusy(true);
  if (PlatformIF::SnsIF::checkLineApp()) {
    PlatformIF::SnsIF::postImageToLine(this, fullPath(getPictureName()));
    return;
  }
  if (!notice(DialogContent::kLineAppMissing, [this] { setBusy(false); })) setBusy(false);
}

void GoodsDetailDialog::onLineFinised(bool success) {
  setBusy(false);
  // The popup waits a second here; after a tweet it follows the answered notice at once.
  if (success) clearShareQuest(1.0f);
}

void GoodsDetailDialog::onClickTweet() {
  if (isBusy() || isClosing()) return;
  setBusy(true);
  PlatformIF::SnsIF::postTweet(this, std::string(kTweetText) + " " + SnsUtils::kGamePageAddress,
                               fullPath(getPictureName()));
}

void GoodsDetailDialog::onTweetFinised(bool success) {
  setBusy(false);
  if (!success) return;
  runAction(engine::CallFunc::create([] {
    GenericDialog* posted = GenericDialog::create(DialogContent::kPosted);
    if (!posted) return;
    // Nothing here captures the wallpaper dialog: posted is the notice itself and clearShareQuest
    // is static, so the answer still works if the wallpaper window has gone.
    posted->setCallback([posted](DialogButton) {
      posted->setIsCloseAction(false);
      clearShareQuest(0);
    });
    posted->show();
  }));
}

void GoodsDetailDialog::clearShareQuest(float popupDelay) {
  if (!Quest::isShowClearDialog(kShareQuest)) {
    if (Quest::isShowClearNetwork(kShareQuest)) Quest::setIsAchieveQuest(kShareQuest, false);
    return;
  }
  // Recorded before the popup, so the quest is marked achieved even when the popup cannot be made.
  Quest::setIsAchieveQuest(kShareQuest, true);
  auto popup = [] {
    if (QuestDialog* dialog = QuestDialog::create(kShareQuest, true, true, true)) dialog->show(kPopupSeconds);
  };
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (popupDelay <= 0 || !scene) {
    popup();
    return;
  }
  // On the scene, so the popup still comes when this dialog has gone meanwhile.
  scene->runAction(
      engine::Sequence::create(engine::DelayTime::create(popupDelay), engine::CallFunc::create(popup)));
}
