#include "game/platform/PurchaseIF.h"

#include <utility>

#include "game/platform/AppInterface.h"
#include "game/platform/PurchaseCallback.h"

namespace PlatformIF {

PurchaseCallback* PurchaseIF::sPurchaseCallback = nullptr;

void PurchaseIF::requestPurchase(PurchaseCallback* callback, const std::string& productId) {
  sPurchaseCallback = callback;
  android::AppInterface::requestPurchase(productId);
}

void PurchaseIF::checkInventory(PurchaseCallback* callback, const std::string& productId) {
  sPurchaseCallback = callback;
  android::AppInterface::checkInventory(productId);
}

void PurchaseIF::initPurchase() {}

void PurchaseIF::onPurchaseFinised(const std::string& productId, EPurchaseResult result) {
  if (auto* callback = std::exchange(sPurchaseCallback, nullptr))
    callback->onPurchaseFinised(productId, result);
}

void PurchaseIF::onInventoryFinished(const std::string& productId, bool owned) {
  if (auto* callback = std::exchange(sPurchaseCallback, nullptr))
    callback->onInventoryFinished(productId, owned);
}

void PurchaseIF::clearCallback(PurchaseCallback* owner) {
  if (sPurchaseCallback == owner) sPurchaseCallback = nullptr;
}

}  // namespace PlatformIF
