/*
 * Connects game code to the Java billing calls: a request parks its callback in the one static
 * holder, and the later answer is delivered through that holder by member pointer.
 */
#include "game/platform/PurchaseIF.h"

#include "game/platform/AppInterface.h"
#include "game/platform/PurchaseCallback.h"

namespace PlatformIF {

CallbackHolder<PurchaseCallback> PurchaseIF::sPurchaseCallback;

void PurchaseIF::requestPurchase(PurchaseCallback* callback, const std::string& productId) {
  // Stored before the Java call, so an answer that arrives during that call already finds its
  // receiver.
  sPurchaseCallback.store(callback);
  android::AppInterface::requestPurchase(productId);
}

void PurchaseIF::checkInventory(PurchaseCallback* callback, const std::string& productId) {
  sPurchaseCallback.store(callback);
  android::AppInterface::checkInventory(productId);
}

void PurchaseIF::initPurchase() {}

void PurchaseIF::onPurchaseFinised(const std::string& productId, EPurchaseResult result) {
  sPurchaseCallback.deliver(&PurchaseCallback::onPurchaseFinised, productId, result);
}

void PurchaseIF::onInventoryFinished(const std::string& productId, bool owned) {
  sPurchaseCallback.deliver(&PurchaseCallback::onInventoryFinished, productId, owned);
}

void PurchaseIF::clearCallback(PurchaseCallback* owner) {
  sPurchaseCallback.clearIf(owner);
}

}  // namespace PlatformIF
