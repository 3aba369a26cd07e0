#pragma once

class DialogBase;

// The icons and labels that dialog rows add to their window. Each adds children to the dialog (so they
// go into its content layer) and keeps no state; only addHeartsRecoverBills reads the save data.
class DialogContentBuilder {
 public:
  static void addRotHintProgress(DialogBase* dialog);
  static void addRotHintUraPot(DialogBase* dialog);
  static void addShopIntroIcons(DialogBase* dialog);
  static void addBillShopIcons(DialogBase* dialog);
  static void addUninstallBill(DialogBase* dialog);
  static void addExchange50(DialogBase* dialog);
  static void addExchange100(DialogBase* dialog);
  static void addExchange250(DialogBase* dialog);
  static void addExchange500(DialogBase* dialog);
  static void addBillBundle(DialogBase* dialog);
  static void addBillBundle1000(DialogBase* dialog);
  static void addCoinShort(DialogBase* dialog);
  static void addBillShort(DialogBase* dialog);
  static void addPowerUpBill(DialogBase* dialog);
  static void addPotCompleteBill(DialogBase* dialog);
  static void addSukesukeAsk(DialogBase* dialog);
  static void addHeartsEmpty(DialogBase* dialog);
  static void addHeartsFull(DialogBase* dialog);
  // The bills held when the dialog is built.
  static void addHeartsRecoverBills(DialogBase* dialog);
  // A bill icon and a red "%d" label named kBillCountName for the amount.
  static void addPotBillReward(DialogBase* dialog);
  // Puts `bills` into the amount label of addPotBillReward; false when the dialog has none.
  static bool setBillCount(DialogBase* dialog, int bills);

  static constexpr const char* kBillCountName = "bill_count";
  static constexpr const char* kBillIcon = "buy_bill_00.png";
  static constexpr const char* kCoinIcon = "buy_coin_00.png";
};
