#pragma once

#include <string>

#include "game/platform/EPurchaseResult.h"

namespace PlatformIF {

// Receives purchase and inventory answers; both operations do nothing unless overridden.
class PurchaseCallback {
 public:
  virtual ~PurchaseCallback() = default;
  virtual void onPurchaseFinised(const std::string& productId, EPurchaseResult result) {
    (void)productId;
    (void)result;
  }
  virtual void onInventoryFinished(const std::string& productId, bool owned) {
    (void)productId;
    (void)owned;
  }
};

}  // namespace PlatformIF
