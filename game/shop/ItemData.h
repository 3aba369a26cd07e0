#pragma once

// The kind of goods a shop row sells, and how its index is read.
enum ShopItemKinde : int {
  ShopItemKinde_Food,    // EYokeijoFood
  ShopItemKinde_Salt,    // EItemSio
  ShopItemKinde_Bill,    // bundle or exchange row 0-7; 8 is the offer wall, which has no row
  ShopItemKinde_Equip,   // the menu leading to power, bombs and hidden pots; no rows
  ShopItemKinde_Power,   // the pot's current power level 0-5
  ShopItemKinde_Bomb,    // bomb pack 0-2
  ShopItemKinde_UraPot,  // EItemUraPot
  ShopItemKinde_Goods,   // EItemWall
  ShopItemKinde_Max
};

// The currency of a row's price. Exchange rows are paid in bills and credited in coins; yen rows are
// bought through the store and their price is the amount on the tag.
enum MoneyType : int { MoneyType_Coin, MoneyType_Bill, MoneyType_Yen, MoneyType_Exchange };

// One catalogue row. Rows are constants that live for the whole run, so dialogs may keep pointers.
struct ItemData {
  ShopItemKinde kind;
  int index;
  MoneyType money;
  int price;
  // Purchase dialog text: "\n" line breaks, "<red>"/"<default>" tags, at most one "%s" for the parameter.
  const char* description;
  // Text for the description's "%s"; empty when there is none.
  const char* parameter;
};
