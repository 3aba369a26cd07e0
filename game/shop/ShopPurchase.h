#pragma once

#include <string>

#include "game/platform/PurchaseCallback.h"
#include "game/ui/DialogData.h"

// The one receiver of bill-bundle answers for the whole run. It credits and commits a bought bundle as
// soon as the store answers, whatever screen is up, and only for the product it asked for; the dialog
// that tells the player waits for the next frame of the running scene. A bundle is refused before the
// store is asked while another is pending, while saving is off, or when it would pass the bill cap.
class ShopPurchase : public PlatformIF::PurchaseCallback {
 public:
  enum Refusal { Refusal_None, Refusal_Pending, Refusal_SavingOff, Refusal_BillCap, Refusal_Unknown };

  // Shown for the refusals the player can do something about.
  static const DialogData kBillCapNotice;
  static const DialogData kSavingOffNotice;

  static ShopPurchase* getInstance();

  // Why the bundle cannot be asked for now; Refusal_None when it can.
  Refusal check(const std::string& productId) const;
  // Asks the store for the bundle when check() allows it; returns the refusal.
  Refusal request(const std::string& productId);
  bool isPending() const { return !mPending.empty(); }
  const std::string& getPending() const { return mPending; }

  // The screen told after each answer has been handled (null for none); a screen that goes clears itself.
  void setListener(PlatformIF::PurchaseCallback* listener) { mListener = listener; }
  void clearListener(PlatformIF::PurchaseCallback* listener);

  // Result 0 for the pending product: the bundle's bills are added and saved, the menu bars on screen
  // show them and its dialog is queued. Result 1: the failure dialog. An answer for another product
  // credits nothing; any answer ends the pending request, as the store has let go of it.
  void onPurchaseFinised(const std::string& productId, PlatformIF::EPurchaseResult result) override;

  // Forgets the pending request and the listener (between tests).
  void resetForTest();

 private:
  ShopPurchase() = default;
  // Shows the row over the running scene on its next frame; nothing when no scene runs.
  static void queueNotice(const DialogData& row, bool boughtSound);

  std::string mPending;
  PlatformIF::PurchaseCallback* mListener = nullptr;
};
