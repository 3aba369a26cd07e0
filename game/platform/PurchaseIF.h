#pragma once

#include <string>

#include "game/platform/CallbackHolder.h"
#include "game/platform/EPurchaseResult.h"

namespace PlatformIF {

class PurchaseCallback;

// In-app purchases. Purchases and inventory checks share one holder: a later request replaces a pending one.
class PurchaseIF {
 public:
  // Stores the callback, then starts the purchase; the answer comes through onPurchaseFinised.
  static void requestPurchase(PurchaseCallback* callback, const std::string& productId);
  // Stores the callback, then asks whether a bought product is unconsumed; answer through
  // onInventoryFinished.
  static void checkInventory(PurchaseCallback* callback, const std::string& productId);
  // Does nothing: the Java side sets billing up itself.
  static void initPurchase();

  // Deliver once to the stored callback (cleared before the call); dropped when none is stored.
  static void onPurchaseFinised(const std::string& productId, EPurchaseResult result);
  static void onInventoryFinished(const std::string& productId, bool owned);
  // Forgets the stored callback only when it is still owner.
  static void clearCallback(PurchaseCallback* owner);

 private:
  static CallbackHolder<PurchaseCallback> sPurchaseCallback;
};

}  // namespace PlatformIF
