#pragma once

#include <string>

#include "game/shop/ItemData.h"

namespace PlatformIF {
struct PurchaseProduct;
}

// The shop's constant data: the catalogue rows, the wallpaper and hidden pot names, the bill exchanges,
// the bomb packs and the store products behind the bill bundles.
class ShopItemDetail {
 public:
  // Bills paid and coins credited by one exchange.
  struct Exchange {
    int bills;
    int coins;
  };

  // The bill row that opens the offer wall; it has no catalogue row.
  static constexpr int kOfferWallBillIndex = 8;

  // The first row, in table order, with that kind and index; null when there is none.
  static const ItemData* getShopItem(ShopItemKinde kind, int index);
  // A hidden pot's name followed by "の裏なべ", or a wallpaper's name; empty for any other kind or index.
  static std::string getItemName(ShopItemKinde kind, int index);
  // The row's description with its parameter put in place of "%s" by plain text replacement.
  static std::string getDescription(const ItemData& item);
  // The exchange of a bill row (1, 3, 5, 7); zero bills and coins for any other row.
  static Exchange getExchange(int billIndex);
  // Bombs in a bomb pack; 0 for a pack outside 0-2.
  static int getBombPackSize(int pack);
  // The store product of a bundle row (0, 2, 4, 6); null for any other row.
  static const PlatformIF::PurchaseProduct* getProduct(int billIndex);

  // The rows in table order, for walking the whole catalogue; getItem is null outside 0..count-1.
  static int getItemCount();
  static const ItemData* getItem(int row);
};
