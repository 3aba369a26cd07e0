/*
 * Carries a purchase from the touched item to the saved result. runPurchase picks a handler by
 * kind, and the handler stores the item's row in mSelected, which checkMoney, updateMoney and
 * changeBill read, so a row must be selected before any of them runs. Dialogs answer later through
 * callbacks, and there money is taken, goods are added, the screen is refreshed and the save data
 * is written. Most flows put up the money panel first, so each way out of them has to take it
 * down. Bill rows split three ways: offer wall, store bundle, or an exchange of bills for coins.
 */
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/node/Label.h"
#include "game/data/ParameterPotData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataMubbo.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/PurchaseProduct.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/shop/DetailDialog.h"
#include "game/shop/EquipDetailDialog.h"
#include "game/shop/GoodsDetailDialog.h"
#include "game/shop/ShopItemDetail.h"
#include "game/shop/ShopPurchase.h"
#include "game/shop/ShopScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/ui/TapjoyDialog.h"
#include "game/ui/TopMenuLayer.h"

using namespace engine;
using ui::Widget;

namespace {
constexpr SeType kSeBought = static_cast<SeType>(12);
constexpr SeType kSeShort = static_cast<SeType>(13);
// Serves as the upper bound in getPowerKind, the point where selectPower stops selling, and the
// level that can bring up EQuest_Power_Max. Raising it also needs more entries in kPowerLabels,
// since track sends nothing for an index past the table.
constexpr int kMaxPowerLevel = 5;
// A hidden pot 0 is sold once more than this many of its pot's characters are held.
constexpr int kWelcomePotHeld = 5;

// Indexed by the row's index; the null at 0 means that no event is sent for that row.
const char* const kFoodLabels[] = {
    nullptr, "[購入]ごはん", "[購入]てんどん", "[購入]キャンディ", "[購入]ドーナツ", "[購入]ぜ〜たくケーキ"};
const char* const kSaltLabels[] = {"あら塩(並)",         "あら塩(大盛)",     "おしらせの塩(並)",
                                   "おしらせの塩(大盛)", "くさらずの塩(並)", "くさらずの塩(大盛)",
                                   "黄金の塩(並)",       "黄金の塩(大盛)",   "くさった塩(並)",
                                   "くさった塩(大盛)",   "ふっかつの塩(並)"};
// Indexed by the bill row. The odd rows are the exchanges, bills on the left of the arrow and
// coins on the right, and they match the non-null entries of kExchangeAsk.
const char* const kBillLabels[] = {"札束100",       "交換50->1000",   "札束250",
                                   "交換100->2500", "札束700",        "交換250->7000",
                                   "札束1000",      "交換500->15000", "無料(Tapjoy)"};
// Indexed by the level the pot has before the upgrade: buying from level 0 sends the first label,
// buying from level 4 the last.
const char* const kPowerLabels[] = {"強化1", "強化2", "強化3", "強化4", "強化5"};
const char* const kBombLabels[] = {"からむき爆弾20コ", "からむき爆弾50コ", "からむき爆弾120コ"};
const char* const kUraPotLabels[] = {nullptr,      "弐の裏なべ", "参の裏なべ",
                                     "四の裏なべ", "伍の裏なべ", "六の裏なべ"};

// The exchange question of each exchange row (1, 3, 5, 7).
const DialogData* const kExchangeAsk[] = {
    nullptr, &DialogContent::kExchange50,  nullptr, &DialogContent::kExchange100,
    nullptr, &DialogContent::kExchange250, nullptr, &DialogContent::kExchange500};
// One question for each pack, in pack order. selectBomb indexes this directly with the button's
// tag, so a new pack needs its entry here too.
const EmphasisData* const kBombAsk[] = {&DialogContent::kEmphasisBomb20, &DialogContent::kEmphasisBomb50,
                                        &DialogContent::kEmphasisBomb120};

// Shown when changeBill refuses an exchange. The limit is spelled out in the text, so it has to be
// kept in step with SaveData::kCoinMax by hand.
const DialogData kCoinCapNotice = {0, "コインは<red>９９９９９９９<default>までしか持てません。", nullptr};

// The table's label at i; nothing is sent for an empty entry or an index outside the table.
template <int N>
void track(const char* const (&labels)[N], int i) {
  if (i >= 0 && i < N && labels[i]) GoogleAnalytics::trackButtonEvent(labels[i]);
}

// A single-button notice; closing it runs `then` (may be empty). Null when it cannot be made.
GenericDialog* notice(const DialogData& row, const std::function<void(GenericDialog*)>& then = nullptr) {
  GenericDialog* dialog = GenericDialog::create(row);
  if (!dialog) return nullptr;
  // The dialog is handed to `then` so that the follow-up can still change how it closes, as
  // checkMoney does before it opens the offer.
  dialog->setCallback([dialog, then](DialogButton) {
    if (then) then(dialog);
  });
  dialog->show();
  return dialog;
}

// A yes/no question; yes runs `yes` with the question, no runs `no`.
template <typename Dialog, typename Row>
void ask(const Row& row, const std::function<void(Dialog*)>& yes, const std::function<void()>& no) {
  Dialog* question = Dialog::create(row);
  if (!question) {
    // A question that cannot be made counts as a no, so the money panel its caller has already put
    // up is still removed.
    if (no) no();
    return;
  }
  // The parameter is `auto` because this template serves dialog classes whose button types may
  // differ; in each of them button 0 means yes.
  question->setCallback([question, yes, no](auto button) {
    if (button == 0) {
      yes(question);
    } else if (no) {
      no();
    }
  });
  question->show();
}
}  // namespace

// The result can be null when there is no such row, which is why callers test mSelected before
// they go on.
void ShopScene::selectRow(ShopItemKinde kind, int index) {
  mSelected = ShopItemDetail::getShopItem(kind, index);
}

// Boil power has no entry in the table, so a call with that kind does nothing; selectPower has to
// be called directly.
void ShopScene::runPurchase(ShopItemKinde kind, Widget* button) {
  static const struct {
    ShopItemKinde kind;
    void (ShopScene::*select)(Widget*);
  } kHandlers[] = {
      {ShopItemKinde_Food, &ShopScene::selectFood},     {ShopItemKinde_Salt, &ShopScene::selectSalt},
      {ShopItemKinde_Bill, &ShopScene::selectBill},     {ShopItemKinde_Bomb, &ShopScene::selectBomb},
      {ShopItemKinde_UraPot, &ShopScene::selectUraPot}, {ShopItemKinde_Goods, &ShopScene::selectWall}};
  for (const auto& handler : kHandlers)
    if (handler.kind == kind) (this->*handler.select)(button);
}

// Returns at once, before the shortage notice is answered. Closing that notice removes the money
// panel, so a caller that gets false only has to return.
bool ShopScene::checkMoney(int count) {
  if (!mSelected) return false;
  const SaveData* save = SaveData::getInstance();
  const MoneyType money = mSelected->money;
  const bool coins = money == MoneyType_Coin;
  const bool bills = money == MoneyType_Bill || money == MoneyType_Exchange;
  // A row paid in neither coins nor bills is measured against an empty purse, so it passes only if
  // its total is zero or less.
  const long long purse = coins ? save->getCoin() : bills ? save->getMoney() : 0;
  // The product is widened before multiplying so that a large count cannot overflow. Having
  // exactly enough passes: 4 items at 300 need 1200, and a purse of 1200 will do.
  if (purse >= static_cast<long long>(count) * mSelected->price) return true;
  AudioManager::getInstance()->playSe(kSeShort);
  notice(coins ? DialogContent::kCoinsShort : DialogContent::kBillsShort,
         [this, bills](GenericDialog* dialog) {
           removeMoneyPanel();
           // Only a shortage of bills leads on to the offer wall; after a shortage of coins the
           // notice simply closes.
           if (!bills) return;
           dialog->setIsCloseAction(false);
           showTapjoyOffer("short_of_money", ETapjoyType_ShortOfMoney);
         });
  return false;
}

// Does not check the purse itself. Exchange rows match neither branch, so nothing is taken for
// them here; changeBill moves both of their currencies.
void ShopScene::updateMoney(int count) {
  if (!mSelected) return;
  SaveData* save = SaveData::getInstance();
  const int amount = count * mSelected->price;
  if (mSelected->money == MoneyType_Coin) {
    save->delCoin(amount);
    mTopMenu->updateCoin();
  } else if (mSelected->money == MoneyType_Bill) {
    save->delMoney(amount);
    mTopMenu->updateBill();
  }
  refreshMoneyPanel();
}

// Checks the coin cap but not the bills, so checkMoney must have passed first.
bool ShopScene::changeBill() {
  if (!mSelected) return false;
  const ShopItemDetail::Exchange exchange = ShopItemDetail::getExchange(mSelected->index);
  SaveData* save = SaveData::getInstance();
  // An amount of zero bills or less marks a row that is not an exchange. The sum is done in long
  // long, and landing exactly on the cap is allowed. If the cap is the 9,999,999 of the notice,
  // 9,999,500 coins plus 1,000 makes 10,000,500 and is refused.
  if (exchange.bills <= 0 || save->getCoin() + static_cast<long long>(exchange.coins) > SaveData::kCoinMax)
    return false;
  save->addCoin(exchange.coins);
  save->delMoney(exchange.bills);
  mTopMenu->updateCoin();
  mTopMenu->updateBill();
  refreshMoneyPanel();
  save->SaveDataDoIfFlag();
  return true;
}

// Hidden pots 1 to 5 are on sale once the ordinary pot of the same number is owned. Pot 0 depends
// on the characters of ordinary pot 0 instead.
bool ShopScene::checkStock(EItemUraPot pot) {
  const SaveData* save = SaveData::getInstance();
  if (pot == EItem_UraPot_00) {
    const int start = ParameterPotData::getStartMubboIndex(EItem_Pot_00);
    const int count = ParameterPotData::getPotMubboMaxNum(EItem_Pot_00);
    const auto& mubbo = save->getMubbo();
    int held = 0;
    // Counts entries held at least once, not copies: five characters with many copies each still
    // give 5, which is not enough, while six single ones are. The size test keeps the loop inside
    // the list if it is shorter than the pot's range.
    for (int i = start; i < start + count && i < static_cast<int>(mubbo.size()); ++i)
      if (mubbo[i]->getHoldrNum() > 0) ++held;
    return held > kWelcomePotHeld;
  }
  if (pot >= 1 && pot <= 5) return save->getPot(static_cast<EItemPot>(pot));
  return false;
}

int ShopScene::getPowerKind() {
  const int power = SaveData::getInstance()->getBoilPot()->getPower();
  // A stored value outside 1 to 5 is read as level 0, the pot without upgrades.
  return power >= 1 && power <= kMaxPowerLevel ? power : 0;
}

void ShopScene::setPowerToSaveData(int level) {
  SaveData* save = SaveData::getInstance();
  save->getBoilPot()->setPower(static_cast<ESaveDataPower>(level));
  save->SaveDataDoIfFlag();
}

void ShopScene::selectFood(Widget* button) {
  selectRow(ShopItemKinde_Food, button->getTag());
  if (mSelected) buyStock(*mSelected);
}

void ShopScene::selectSalt(Widget* button) {
  selectRow(ShopItemKinde_Salt, button->getTag());
  if (mSelected) buyStock(*mSelected);
}

// The row's address is kept by the dialog's callback, so the row must outlive the dialog; a
// temporary copy must not be passed in.
void ShopScene::buyStock(const ItemData& row) {
  DetailDialog* dialog = DetailDialog::create(row);
  if (!dialog) return;
  addMoneyPanel();
  const ItemData* item = &row;
  dialog->setCallback([this, item](ShopDialogButton answer, int count) {
    if (answer != ShopDialogButton_Buy) {
      removeMoneyPanel();
      return;
    }
    // mSelected is shared by all the flows, so the row this dialog was opened for is put back
    // before the money functions read it.
    mSelected = item;
    if (!checkMoney(count)) return;
    AudioManager::getInstance()->playSe(kSeBought);
    updateMoney(count);
    SaveData* save = SaveData::getInstance();
    const bool food = item->kind == ShopItemKinde_Food;
    if (food) {
      save->addFoodNum(static_cast<EYokeijoFood>(item->index), count);
    } else {
      save->addSaltNum(static_cast<EItemSio>(item->index), count);
    }
    const int held = food ? save->getFoodNum(static_cast<EYokeijoFood>(item->index))
                          : save->getSaltNum(static_cast<EItemSio>(item->index));
    // The label is looked up rather than assumed, so an item without a stock label is still bought
    // and saved.
    std::map<int, Label*>& stocks = food ? mFoodStock : mSaltStock;
    auto label = stocks.find(item->index);
    if (label != stocks.end()) label->second->setString(std::to_string(held));
    notice(DialogContent::kBought, [this](GenericDialog*) { removeMoneyPanel(); });
    save->SaveDataDoIfFlag();
  });
  dialog->show();
  if (row.kind == ShopItemKinde_Food) {
    track(kFoodLabels, row.index);
  } else {
    track(kSaltLabels, row.index);
  }
}

void ShopScene::selectBomb(Widget* button) {
  const int pack = button->getTag();
  selectRow(ShopItemKinde_Bomb, pack);
  if (!mSelected) return;
  const int size = ShopItemDetail::getBombPackSize(pack);
  // The whole pack has to fit under the maximum, otherwise no dialog opens; reaching the maximum
  // exactly is allowed.
  if (size + SaveData::getInstance()->getKaramukiNum() > SaveData::kKaramukiMax) {
    notice(DialogContent::kHoldLimit999);
    return;
  }
  buyEquipment(*mSelected, *kBombAsk[pack], [this, size] {
    if (!Quest::isRelease(EQuest_Bomb)) Quest::setIsGetNewQuest(EQuest_Bomb);
    updateMoney(1);
    SaveData* save = SaveData::getInstance();
    save->addKaramukiNum(size);
    // The packs all fill one counter, so buying any of them changes the number on every bomb row.
    for (auto& [index, label] : mBombStock) label->setString(std::to_string(save->getKaramukiNum()));
    notice(DialogContent::kBombBought, [this](GenericDialog*) { removeMoneyPanel(); });
    save->SaveDataDoIfFlag();
  });
  track(kBombLabels, pack);
}

void ShopScene::selectUraPot(Widget* button) {
  const auto pot = static_cast<EItemUraPot>(button->getTag());
  selectRow(ShopItemKinde_UraPot, pot);
  if (!mSelected) return;
  if (!checkStock(pot)) {
    notice(pot == EItem_UraPot_00 ? DialogContent::kPotArrivalWelcome : DialogContent::kPotArrivalLater);
    return;
  }
  // Pot 0 counts as owned as soon as it is in stock, so it never reaches the purchase below.
  if (pot == EItem_UraPot_00 || SaveData::getInstance()->getUraPot(pot)) {
    notice(DialogContent::kPotOwned);
    return;
  }
  // The question is a copy of the template with the pot's name put into it, so the shared template
  // stays unchanged.
  mEmphasis = DialogContent::kEmphasisBuyItem;
  mEmphasis.red = ShopItemDetail::getItemName(ShopItemKinde_UraPot, pot);
  buyEquipment(*mSelected, mEmphasis, [this, pot] {
    updateMoney(1);
    notice(DialogContent::kPotBought, [this](GenericDialog*) { removeMoneyPanel(); });
    SaveData* save = SaveData::getInstance();
    save->setUraPot(pot, true);
    auto owned = mUraPotOwned.find(pot);
    if (owned != mUraPotOwned.end() && owned->second) owned->second->setVisible(true);
    save->SaveDataDoIfFlag();
    mTopMenu->setVisibleExclamation(ETopMenuLayerStatus_Pot, true);
  });
  track(kUraPotLabels, pot);
}

void ShopScene::buyEquipment(const ItemData& row, const EmphasisData& question,
                             const std::function<void()>& bought) {
  EquipDetailDialog* dialog = EquipDetailDialog::create(row);
  if (!dialog) return;
  addMoneyPanel();
  const ItemData* item = &row;
  // Copied because the caller may pass mEmphasis, which the next hidden pot picked overwrites,
  // while this question is only shown after the detail dialog is answered.
  const EmphasisData confirm = question;
  dialog->setCallback([this, item, confirm, bought](ShopDialogButton answer, int) {
    if (answer != ShopDialogButton_Buy) {
      removeMoneyPanel();
      return;
    }
    mSelected = item;
    // The money is checked before the question is asked, but it is taken only in `bought`, after a
    // yes.
    if (!checkMoney(1)) return;
    AudioManager::getInstance()->playSe(kSeDecide);
    ask<GenericEmphasisDialog>(
        confirm, std::function<void(GenericEmphasisDialog*)>([bought](GenericEmphasisDialog* dialog) {
          AudioManager::getInstance()->playSe(kSeBought);
          dialog->setIsCloseAction(false);
          bought();
        }),
        [this] { removeMoneyPanel(); });
  });
  dialog->show();
}

void ShopScene::selectPower(Widget* button) {
  // Without a button the current level is used. The row index is the level being upgraded from, so
  // level 5 has nothing left to buy.
  const int level = button ? button->getTag() : getPowerKind();
  selectRow(ShopItemKinde_Power, level);
  if (!mSelected || level >= kMaxPowerLevel) return;
  addMoneyPanel();
  ask<GenericDialog>(DialogContent::kPowerUpAsk,
                     std::function<void(GenericDialog*)>([this](GenericDialog* question) {
                       question->setIsCloseAction(false);
                       if (!checkMoney(1)) return;
                       updateMoney(1);
                       AudioManager::getInstance()->playSe(kSeBought);
                       // Worked out from the saved level: at 2 this gives 3. The layout is drawn
                       // before the save is changed, so the new level has to be passed to
                       // showPowerLevel.
                       const int next = getPowerKind() + 1;
                       if (Widget* layout = getLayout(ShopItemKinde_Power)) showPowerLevel(layout, next);
                       setPowerToSaveData(next);
                       notice(DialogContent::kPowerUpDone, [this, next](GenericDialog* done) {
                         removeMoneyPanel();
                         // EQuest_Max stands for no quest here. At most one popup follows an
                         // upgrade, and EQuest_Power goes before EQuest_Power_Max when both are
                         // due.
                         EQuest quest = EQuest_Max;
                         if (Quest::isShowClearDialog(EQuest_Power)) {
                           quest = EQuest_Power;
                         } else if (next == kMaxPowerLevel && Quest::isShowClearDialog(EQuest_Power_Max)) {
                           quest = EQuest_Power_Max;
                         }
                         if (quest == EQuest_Max) return;
                         done->setIsCloseAction(false);
                         showQuestPopup(quest);
                       });
                     }),
                     [this] { removeMoneyPanel(); });
  track(kPowerLabels, level);
}

void ShopScene::selectWall(Widget* button) {
  const int wall = button->getTag();
  selectRow(ShopItemKinde_Goods, wall);
  if (!mSelected) return;
  const ItemData* item = mSelected;
  GoodsDetailDialog* dialog = GoodsDetailDialog::create(*item);
  if (!dialog) return;
  dialog->setCallback([this, item, dialog](ShopDialogButton answer, int count) {
    if (answer != ShopDialogButton_Buy) return;
    mSelected = item;
    updateMoney(count);
    SaveData* save = SaveData::getInstance();
    save->setGalleryWall(static_cast<EItemWall>(item->index));
    auto owned = mWallOwned.find(item->index);
    if (owned != mWallOwned.end() && owned->second) owned->second->setVisible(true);
    // Counted after the new wallpaper has been stored, so the one just bought is included.
    const int walls = static_cast<int>(save->getGalleryWall().size());
    static const struct {
      EQuest quest;
      int walls;
    } kWallQuests[] = {{EQuest_Wall_6, 6}, {EQuest_Wall_12, 12}, {EQuest_Wall_18, 18}};
    // Takes the first entry that is both due and reached, then stops, so one purchase opens one
    // popup at most. With 12 wallpapers and the entry for 6 no longer due, the entry for 12 is
    // shown.
    for (const auto& entry : kWallQuests) {
      if (!Quest::isShowClearDialog(entry.quest) || walls < entry.walls) continue;
      dialog->setIsCloseAction(false);
      showQuestPopup(entry.quest);
      break;
    }
    save->SaveDataDoIfFlag();
  });
  dialog->show();
  // The first two wallpapers share one label.
  GoogleAnalytics::trackButtonEvent("壁紙" + std::to_string(wall < 1 ? 2 : wall + 1));
}

void ShopScene::selectBill(Widget* button) {
  const int row = button->getTag();
  // Handled before selectRow because nothing is paid here; mSelected keeps its earlier row.
  if (row == ShopItemDetail::kOfferWallBillIndex) {
    AudioManager::getInstance()->playSe(kSeDecide);
    if (!PlatformIF::SnsIF::checkNetwork()) {
      notice(DialogContent::kNoNetwork);
      return;
    }
    PlatformIF::TapjoyIF::actTapjoy(this);
    track(kBillLabels, row);
    return;
  }
  selectRow(ShopItemKinde_Bill, row);
  if (!mSelected) return;
  if (const PlatformIF::PurchaseProduct* product = ShopItemDetail::getProduct(row)) {
    // While a store request is pending, further touches on a bundle are ignored without a notice
    // or a tracked event.
    if (ShopPurchase::getInstance()->isPending()) return;
    onClickPurchase(product->productId);
    track(kBillLabels, row);
    return;
  }
  // The bounds are tested before the table is read, and a row without an exchange question ends
  // here, before the money panel goes up.
  if (row < 0 || row >= static_cast<int>(sizeof(kExchangeAsk) / sizeof(kExchangeAsk[0])) ||
      !kExchangeAsk[row])
    return;
  addMoneyPanel();
  ask<GenericDialog>(*kExchangeAsk[row], std::function<void(GenericDialog*)>([this](GenericDialog* question) {
    question->setIsCloseAction(false);
    if (!checkMoney(1)) return;
    // Takes the place of updateMoney for exchanges. On a refusal nothing has moved, so only the
    // notice is needed, and closing it removes the panel.
    if (!changeBill()) {
      notice(kCoinCapNotice, [this](GenericDialog*) { removeMoneyPanel(); });
      return;
    }
    AudioManager::getInstance()->playSe(kSeBought);
    notice(DialogContent::kExchanged, [this](GenericDialog*) { removeMoneyPanel(); });
  }),
                     [this] { removeMoneyPanel(); });
  track(kBillLabels, row);
}

void ShopScene::onClickPurchase(const std::string& productId) {
  // The two refusals with a notice are explained to the player; any other refusal ends silently.
  switch (ShopPurchase::getInstance()->request(productId)) {
    case ShopPurchase::Refusal_None:
      refreshBillRows();
      return;
    case ShopPurchase::Refusal_SavingOff:
      notice(ShopPurchase::kSavingOffNotice);
      return;
    case ShopPurchase::Refusal_BillCap:
      notice(ShopPurchase::kBillCapNotice);
      return;
    default:
      return;
  }
}

// Neither argument is read: the counter and rows are redrawn from current data whatever the result
// was.
void ShopScene::onPurchaseFinised(const std::string&, PlatformIF::EPurchaseResult) {
  mTopMenu->updateBill();
  refreshBillRows();
}

void ShopScene::tapjoyFinished() {
  PlatformIF::TapjoyIF::updateTapjoyPoint(this);
  runAction(CallFunc::create([this] {
    notice(DialogContent::kOfferWallNotice, [this](GenericDialog* dialog) {
      // The pending amount is read when the notice closes, not when it opens, so a change in
      // between is taken into account. Below 1 the notice just closes.
      if (SaveData::getInstance()->getTapjoyMoney() < 1) return;
      dialog->setIsCloseAction(false);
      creditAndShowOfferWallBills();
    });
  }));
}

// The points passed in are not used; the bills to credit are read from the save data once the
// notice of tapjoyFinished closes.
void ShopScene::onTapjoyFinished(int) {}
