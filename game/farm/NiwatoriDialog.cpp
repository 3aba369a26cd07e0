/*
 * Shows one breed's buy window and decides whether the player can pay. Enough currency reports
 * DialogResult_Buy through mCallback and closes the window; the price is compared here but not
 * deducted. Too few coins shows a notice and leaves the window open, while too few bills goes
 * through offerFreeBills to the offer dialog and then closes.
 */
#include "game/farm/NiwatoriDialog.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoUi.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/TapjoyDialog.h"

namespace {
constexpr float kOfferPop = 0.4f;

}  // namespace

NiwatoriDialog* NiwatoriDialog::create(ENiwatoriType type) {
  return engine::createWith(new NiwatoriDialog(type), [](NiwatoriDialog* d) { return d->init(); });
}

bool NiwatoriDialog::init() {
  if (!DialogBase::init()) return false;
  mWindow = engine::Sprite::create("ykj_niwashop_buywindow_00.png");
  mWindow->setPosition(320, 560);
  addChild(mWindow, 0);

  YokeijoUi::addComment(mWindow, engine::Vec2(198, 401), ParameterNiwatoriData::getCommentShop(mType), 28,
                        40);
  YokeijoUi::addSprite(mWindow, YokeijoUi::numbered("ykj_niwashop_img_%02d.png", mType), {117, 334});
  YokeijoUi::addSprite(mWindow, YokeijoUi::numbered("ykj_niwashop_name_%02d.png", mType), {288, 480});
  // Money type 0 means coins, any other value bills; onClickBuy makes the same split.
  const bool bills = ParameterNiwatoriData::getMoneyType(mType) != 0;
  YokeijoUi::addSprite(mWindow, bills ? "buy_bill_00.png" : "buy_coin_00.png", {193, 185});
  engine::Label* price = engine::Label::createWithBMFont(
      "shopnumber_r_00.fnt", std::to_string(ParameterNiwatoriData::getPrice(mType)));
  price->setName("price");
  // Right-aligned, so longer prices grow to the left.
  price->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
  price->setPosition(386, 183);
  mWindow->addChild(price);

  auto* buy = engine::MenuItemImage::create("Scene/Yokeijo/niwa_dialog/ykj_buy_off_00.png",
                                            "Scene/Yokeijo/niwa_dialog/ykj_buy_on_00.png",
                                            [this](engine::Ref*) { onClickBuy(); });
  buy->setName("buy");
  buy->setPosition(288, 85);
  YokeijoUi::addMenu(mWindow, buy, 0)->setName("buy_menu");

  YokeijoUi::addCancel(this, {589, 848}, 2, [this] { onClickCancel(); });
  return true;
}

void NiwatoriDialog::onClickCancel() {
  answerOnce(kSeCancel, [this] {
    if (mCallback) mCallback(DialogResult_Close);
  });
}

void NiwatoriDialog::onClickBuy() {
  if (isClosing()) return;
  SaveData* save = SaveData::getInstance();
  const int price = ParameterNiwatoriData::getPrice(mType);
  if (ParameterNiwatoriData::getMoneyType(mType) == 0) {
    // Having exactly the price is enough: 300 coins cover a chicken costing 300.
    if (save->getCoin() < price) {
      if (GenericDialog* notice = GenericDialog::create(DialogContent::kCoinsShort)) notice->show();
      return;
    }
  } else if (save->getMoney() < price) {
    offerFreeBills();
    return;
  }
  if (mCallback) mCallback(DialogResult_Buy);
  close();
}

// Whichever button ends the notice, the offer is shown if there is one and this window closes.
// mCallback is not called on this path; the shop gets its cancel button back through the offer's
// own callables instead.
void NiwatoriDialog::offerFreeBills() {
  GenericDialog* notice = GenericDialog::create(DialogContent::kBillsShort);
  // Without the notice nothing else happens and the window stays open.
  if (!notice) return;
  notice->setIsCloseAction(false);
  notice->setCallback([this](DialogButton) {
    if (mOffer) {
      mOffer->setDirectPlayEvent("short_of_money");
      mOffer->setTapjoyType(ETapjoyType_ShortOfMoney);
      mOffer->show(kOfferPop);
    }
    setIsCloseAction(false);
    close();
  });
  notice->show();
}
