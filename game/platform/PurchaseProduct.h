#pragma once

#include <string>

namespace PlatformIF {

enum EPurchaseProduct {
  EPurchaseProduct_100,
  EPurchaseProduct_250,
  EPurchaseProduct_700,
  EPurchaseProduct_1000,
  EPurchaseProduct_Max,
};

// One in-app product: a consumable bundle of bills.
struct PurchaseProduct {
  const char* productId;
  int bills;

  // The product of a kind; kinds outside the range give an empty id and 0 bills.
  static const PurchaseProduct& get(EPurchaseProduct kind);
  // The product with that id, or null.
  static const PurchaseProduct* find(const std::string& productId);
};

}  // namespace PlatformIF
