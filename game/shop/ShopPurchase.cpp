/*
 * Takes a bill bundle from the refusal check through the store call to the credited bills and the
 * closing dialog. request() runs check(), remembers the product in mPending and calls the store;
 * the answer comes back to onPurchaseFinised(), which credits only the product still held in
 * mPending. Dialogs go through queueNotice() as an action on the running scene, and the screen
 * registered as mListener hears last. mPending is the sole link between a request and its answer,
 * so it has to be set before the store is called.
 */
#include "game/shop/ShopPurchase.h"

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/data/SaveData.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/PurchaseProduct.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/TopMenuLayer.h"

namespace {
constexpr SeType kSeBought = static_cast<SeType>(12);

// The dialog of each bundle, by product.
const DialogData* boughtNotice(PlatformIF::EPurchaseProduct product) {
  // Indexed by EPurchaseProduct, so the rows follow that enum's order.
  static const DialogData* const kNotices[PlatformIF::EPurchaseProduct_Max] = {
      &DialogContent::kBills100Bought, &DialogContent::kBills250Bought, &DialogContent::kBills700Bought,
      &DialogContent::kBills1000Bought};
  return product >= 0 && product < PlatformIF::EPurchaseProduct_Max ? kNotices[product] : nullptr;
}

// Every menu bar under the node shows the bills held now.
void refreshBillCounters(engine::Node* node) {
  if (auto* bar = dynamic_cast<TopMenuLayer*>(node)) bar->updateBill();
  for (engine::Node* child : node->getChildren()) refreshBillCounters(child);
}

// The product kind of an id; EPurchaseProduct_Max when the id is none of them.
PlatformIF::EPurchaseProduct productKind(const std::string& productId) {
  for (int i = 0; i < PlatformIF::EPurchaseProduct_Max; ++i) {
    const auto kind = static_cast<PlatformIF::EPurchaseProduct>(i);
    if (productId == PlatformIF::PurchaseProduct::get(kind).productId) return kind;
  }
  return PlatformIF::EPurchaseProduct_Max;
}
}  // namespace

const DialogData ShopPurchase::kBillCapNotice = {0, "札束は<red>９９９９<default>までしか持てません。",
                                                 nullptr};
const DialogData ShopPurchase::kSavingOffNotice = {
    0, "セーブデータを読み込めなかったため\n札束は購入できません。", nullptr};

ShopPurchase* ShopPurchase::getInstance() {
  static ShopPurchase* instance = new ShopPurchase();
  return instance;
}

ShopPurchase::Refusal ShopPurchase::check(const std::string& productId) const {
  if (isPending()) return Refusal_Pending;
  const PlatformIF::PurchaseProduct* product = PlatformIF::PurchaseProduct::find(productId);
  if (!product) return Refusal_Unknown;
  const SaveData* save = SaveData::getInstance();
  if (save->getPlaydataInitSuccess()) return Refusal_SavingOff;
  // The bundle must fit whole: with a cap of 9999, 9899 bills and a bundle of 100 make 9999 and
  // pass, while 9900 make 10000 and are refused.
  if (save->getMoney() + product->bills > SaveData::kMoneyMax) return Refusal_BillCap;
  return Refusal_None;
}

ShopPurchase::Refusal ShopPurchase::request(const std::string& productId) {
  const Refusal refusal = check(productId);
  if (refusal != Refusal_None) return refusal;
  mPending = productId;
  PlatformIF::PurchaseIF::requestPurchase(this, productId);
  return Refusal_None;
}

// Only the current listener is cleared, so an old screen that goes after a new one has registered
// does not cut the new one off.
void ShopPurchase::clearListener(PlatformIF::PurchaseCallback* listener) {
  if (mListener == listener) mListener = nullptr;
}

void ShopPurchase::onPurchaseFinised(const std::string& productId, PlatformIF::EPurchaseResult result) {
  // The store lets go of a request with its first answer, so nothing stays pending after any answer.
  const bool asked = isPending() && productId == mPending;
  mPending.clear();
  const PlatformIF::EPurchaseProduct kind = productKind(productId);
  if (!asked) {
    engine::log("shop", "a purchase answer for %s that was not asked for is ignored", productId.c_str());
  } else if (result == PlatformIF::EPurchaseResult_Bought && kind != PlatformIF::EPurchaseProduct_Max) {
    // Credit and save come before any drawing, so the bills are kept even when no scene runs to
    // show them.
    SaveData* save = SaveData::getInstance();
    save->addMoney(PlatformIF::PurchaseProduct::get(kind).bills);
    save->SaveDataDoIfFlag();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) refreshBillCounters(scene);
    queueNotice(*boughtNotice(kind), true);
  } else if (result == PlatformIF::EPurchaseResult_NotBought) {
    queueNotice(DialogContent::kPurchaseFailed, false);
  }
  if (mListener) mListener->onPurchaseFinised(productId, result);
}

void ShopPurchase::queueNotice(const DialogData& row, bool boughtSound) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  // The action runs after this call has returned and holds just the address, so the row must be
  // long-lived data, not a temporary.
  const DialogData* shown = &row;
  scene->runAction(engine::CallFunc::create([shown, boughtSound] {
    GenericDialog* dialog = GenericDialog::create(*shown);
    if (!dialog) return;
    if (boughtSound) dialog->setShowSe(kSeBought);
    dialog->show();
  }));
}

// The store is not told: a late answer finds mPending empty and credits nothing.
void ShopPurchase::resetForTest() {
  mPending.clear();
  mListener = nullptr;
}
