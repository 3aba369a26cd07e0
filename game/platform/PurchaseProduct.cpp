/*
 * Maps product kinds and store ids to bill counts through one constant table; both lookups return
 * entries of static data, which callers must not free.
 */
#include "game/platform/PurchaseProduct.h"

namespace PlatformIF {

namespace {
const PurchaseProduct kNoProduct = {"", 0};
// Rows follow the order of EPurchaseProduct, since get() indexes by kind: EPurchaseProduct_700 is
// 2 and yields 700 bills.
const PurchaseProduct kProducts[EPurchaseProduct_Max] = {
    {"com.vantrel.brindo2.100rolls", 100},
    {"com.vantrel.brindo2.250rolls", 250},
    {"com.vantrel.brindo2.700rolls", 700},
    {"com.vantrel.brindo2.1000rolls", 1000},
};
}  // namespace

const PurchaseProduct& PurchaseProduct::get(EPurchaseProduct kind) {
  if (kind < 0 || kind >= EPurchaseProduct_Max) return kNoProduct;
  return kProducts[kind];
}

const PurchaseProduct* PurchaseProduct::find(const std::string& productId) {
  for (const PurchaseProduct& product : kProducts) {
    if (productId == product.productId) return &product;
  }
  return nullptr;
}

}  // namespace PlatformIF
