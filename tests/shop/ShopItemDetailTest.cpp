/*
 * Pins down the shop catalogue, which is read entirely through static functions of ShopItemDetail,
 * so the tests need no fixture and no particular order. One test walks the whole table and checks
 * the rules that every row keeps; the others check chosen rows, keys without a row, names, filled
 * descriptions and the tables for exchanges, products and bomb packs. Several checks compare two
 * sources with each other, such as a pack size and the full-width number in its row's text, so
 * changing one of them means changing the other.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "game/platform/PurchaseProduct.h"
#include "game/shop/ShopItemDetail.h"

namespace {

// Lets the tables use plain integers, including values such as -1, 42 and 100 that stand for no
// listed kind.
ShopItemKinde kind(int k) {
  return static_cast<ShopItemKinde>(k);
}

// The value of a run of full-width digits ("１２０"), or -1 when the text holds anything else.
int fullWidthNumber(const std::string& text) {
  // In UTF-8 a full-width digit takes three bytes. All ten share the first two, and the last runs
  // from 0x90 for zero to 0x99 for nine.
  const std::string zero = "０";
  // A length that is a multiple of three also guarantees that reading the third byte at at + 2
  // stays inside the text.
  if (text.empty() || text.size() % zero.size() != 0) return -1;
  int value = 0;
  for (std::string::size_type at = 0; at < text.size(); at += zero.size()) {
    // Where char is signed, a byte such as 0x90 would be negative and fail the range check, hence
    // the cast.
    const unsigned char last = static_cast<unsigned char>(text[at + 2]);
    if (text.compare(at, 2, zero, 0, 2) != 0 || last < 0x90 || last > 0x99) return -1;
    // For "１２０" the last bytes are 0x91, 0x92 and 0x90, so value goes 1, 12, 120.
    value = value * 10 + (last - 0x90);
  }
  return value;
}

}  // namespace

TEST(ShopCatalogue, EveryRowIsWellFormedAndFoundByItsKey) {
  // Rows per kind, which is also the kind's index range 0..n-1.
  const std::map<ShopItemKinde, int> expected = {
      {ShopItemKinde_Food, 6}, {ShopItemKinde_Salt, 11},   {ShopItemKinde_Bill, 8},  {ShopItemKinde_Power, 6},
      {ShopItemKinde_Bomb, 3}, {ShopItemKinde_UraPot, 10}, {ShopItemKinde_Goods, 18}};
  // The sum of the counts above: 6 + 11 + 8 + 6 + 3 + 10 + 18.
  ASSERT_EQ(ShopItemDetail::getItemCount(), 62);
  std::map<ShopItemKinde, int> counts;
  std::map<std::pair<int, int>, int> keys;
  for (int row = 0; row < ShopItemDetail::getItemCount(); ++row) {
    SCOPED_TRACE(row);
    const ItemData* item = ShopItemDetail::getItem(row);
    ASSERT_NE(item, nullptr);
    // Fatal, because at() below would throw for a kind that is not in the map.
    ASSERT_TRUE(expected.count(item->kind));
    EXPECT_GE(item->index, 0);
    EXPECT_LT(item->index, expected.at(item->kind));
    EXPECT_GE(item->price, 0);
    // The map starts a new key at zero, so the first sighting gives 1 and a repeated key gives 2.
    EXPECT_EQ(++keys[std::make_pair(item->kind, item->index)], 1) << "key listed twice";
    ++counts[item->kind];
    // Compares addresses: the lookup by key must return this very table row, not another with
    // equal contents.
    EXPECT_EQ(ShopItemDetail::getShopItem(item->kind, item->index), item);

    // A placeholder row has a parameter and a plain one has none; "%" only ever starts the one "%s".
    const std::string text = item->description;
    const std::string::size_type placeholder = text.find("%s");
    EXPECT_EQ(placeholder != std::string::npos, std::string(item->parameter) != "");
    // Without a placeholder both searches give npos and are equal; with one, the first percent
    // sign must be the one that starts it.
    EXPECT_EQ(text.find('%'), placeholder);
    if (placeholder != std::string::npos) {
      EXPECT_EQ(text.find('%', placeholder + 1), std::string::npos);
      // Excludes both zero and the -1 that the helper gives for text that is not a full-width
      // number.
      EXPECT_GT(fullWidthNumber(item->parameter), 0) << "parameter is not a number";
    }
    // The bills and goods tabs show no description; every other row has one.
    const bool silent = item->kind == ShopItemKinde_Bill || item->kind == ShopItemKinde_Goods;
    EXPECT_EQ(text.empty(), silent);
  }
  // Unique keys inside 0..n-1, together with exactly n rows of each kind, mean that no index is
  // left out.
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(ShopItemDetail::getItem(-1), nullptr);
  // Rows count from zero, so 62 is the first position past the end.
  EXPECT_EQ(ShopItemDetail::getItem(62), nullptr);
}

TEST(ShopCatalogue, SpotRows) {
  struct Case {
    int kind, index;
    MoneyType money;
    int price;
    const char* description;
  };
  // Kinds are written as their numbers: 0 feed, 1 salt, 2 bills, 4 power, 5 bombs, 6 hidden pots
  // and 7 goods; 3 has no rows. Descriptions are the stored texts, so a "%s" is still unfilled
  // here.
  const Case cases[] = {
      {0, 0, MoneyType_Coin, 10, "格安だけど効果はイマイチ\nお金がないときにどうぞ♪\n４時間ぶん"},
      {0, 5, MoneyType_Bill, 50, "にわとり用の特製ケーキ\n<red>１０分間たまごを産みまくる\n究極のえさ！！！"},
      // Salts are listed out of index order; index 2 is the seventh salt row.
      {1, 2, MoneyType_Coin, 1000, "たまごがゆで上がったら\nお知らせがくーる\nゆでてるたまごに効果"},
      {1, 10, MoneyType_Coin, 2000, "くさったたまごが\nよみがえーる"},
      {2, 0, MoneyType_Yen, 100, ""},
      {2, 7, MoneyType_Exchange, 500, ""},
      {4, 5, MoneyType_Bill, 0, "最大まで強化しました！\nこれ以上は強化できません"},
      {5, 2, MoneyType_Bill, 200, "たまごのカラが\nワンタッチでぶっ飛ぶよ♪\n<red>%s<default>コ入り"},
      {6, 0, MoneyType_Bill, 0, "「歓迎」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ"},
      {6, 4, MoneyType_Bill, 80, "「ＺＯＯ」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ"},
      {6, 9, MoneyType_Bill, 100, "「」のなべで\n腐ったむっぼた\nまごを収集できる\nようになります"},
      {7, 12, MoneyType_Coin, 10000, ""},
      {7, 17, MoneyType_Coin, 20000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.index);
    const ItemData* item = ShopItemDetail::getShopItem(kind(c.kind), c.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->money, c.money);
    EXPECT_EQ(item->price, c.price);
    // Compares the characters, as comparing the two pointers would say nothing about the text.
    EXPECT_STREQ(item->description, c.description);
  }
  // Six feed rows come first and the seventh salt row lies six further on, which gives table
  // position 12.
  EXPECT_EQ(ShopItemDetail::getShopItem(ShopItemKinde_Salt, 2), ShopItemDetail::getItem(6 + 6));
}

TEST(ShopCatalogue, KeysWithoutARowGiveNull) {
  // Covers an index at or past the end of each kind that has rows, a negative index, the kind
  // without rows and numbers outside the kinds. The offer-wall index has a name of its own but no
  // catalogue row.
  const std::pair<int, int> misses[] = {{2, ShopItemDetail::kOfferWallBillIndex},
                                        {3, 0},
                                        {0, -1},
                                        {0, 6},
                                        {1, 11},
                                        {2, 9},
                                        {4, 6},
                                        {5, 3},
                                        {6, 10},
                                        {7, 18},
                                        {ShopItemKinde_Max, 0},
                                        {-1, 0},
                                        {100, 1}};
  for (const auto& miss : misses) {
    EXPECT_EQ(ShopItemDetail::getShopItem(kind(miss.first), miss.second), nullptr)
        << miss.first << "/" << miss.second;
  }
}

TEST(ShopCatalogue, ItemNames) {
  // An unknown key gives an empty name here, where getShopItem gives null. Bomb 0 and feed 0 have
  // catalogue rows and still have no name.
  const struct {
    int kind, index;
    const char* name;
  } cases[] = {
      {6, 0, "歓迎の裏なべ"},
      {6, 1, "二年後の裏なべ"},
      {6, 4, "ZOOの裏なべ"},
      {6, 9, "なべ１０の裏なべ"},
      {7, 0, "むっぼたまご盛り"},
      {7, 11, "ピヨラ姫"},
      {7, 17, "高級壁紙６"},
      // Other kinds and indexes outside a map have no name.
      {5, 0, ""},
      {0, 0, ""},
      {3, 0, ""},
      {6, -1, ""},
      {6, 10, ""},
      {7, -1, ""},
      {7, 18, ""},
      {42, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShopItemDetail::getItemName(kind(c.kind), c.index), c.name) << c.kind << "/" << c.index;
  }
}

TEST(ShopCatalogue, DescriptionTakesTheParameterAsPlainText) {
  EXPECT_EQ(ShopItemDetail::getDescription(*ShopItemDetail::getShopItem(ShopItemKinde_Power, 0)),
            "火力を上げて\n同時に<red>６<default>コのたまごを\nゆでられるようになるよ");
  EXPECT_EQ(ShopItemDetail::getDescription(*ShopItemDetail::getShopItem(ShopItemKinde_Power, 4)),
            "火力を上げて\n同時に<red>１０<default>コのたまごを\nゆでられるようになるよ");
  EXPECT_EQ(ShopItemDetail::getDescription(*ShopItemDetail::getShopItem(ShopItemKinde_Bomb, 2)),
            "たまごのカラが\nワンタッチでぶっ飛ぶよ♪\n<red>１２０<default>コ入り");
  // A row without a placeholder must come back unchanged.
  const ItemData* plain = ShopItemDetail::getShopItem(ShopItemKinde_Power, 5);
  EXPECT_EQ(ShopItemDetail::getDescription(*plain), plain->description);
  EXPECT_EQ(ShopItemDetail::getDescription(*ShopItemDetail::getShopItem(ShopItemKinde_Goods, 3)), "");

  // Format directives in either text are kept as they are; only the first "%s" is filled.
  const ItemData odd = {ShopItemKinde_Food, 0, MoneyType_Coin, 0, "a%sb%s%d", "%s%n%d"};
  // The parameter "%s%n%d" replaces the first "%s" of "a%sb%s%d" and is not scanned again. A
  // printf-style call would instead look for arguments that were never passed.
  EXPECT_EQ(ShopItemDetail::getDescription(odd), "a%s%n%db%s%d");
}

TEST(ShopCatalogue, BillRowsMapToExchangesAndProducts) {
  // Within the catalogue's range the even rows are products and the odd rows exchanges; a product
  // row has a zero exchange and an exchange row has no product.
  const struct {
    int row, bills, coins;
    const char* product;
  } cases[] = {
      {0, 0, 0, "com.vantrel.brindo2.100rolls"},
      {1, 50, 1000, nullptr},
      {2, 0, 0, "com.vantrel.brindo2.250rolls"},
      {3, 100, 2500, nullptr},
      {4, 0, 0, "com.vantrel.brindo2.700rolls"},
      {5, 250, 7000, nullptr},
      {6, 0, 0, "com.vantrel.brindo2.1000rolls"},
      {7, 500, 15000, nullptr},
      {8, 0, 0, nullptr},
      {9, 0, 0, nullptr},
      {-1, 0, 0, nullptr},
      {1000, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Any row that is not an exchange, including -1 and 1000, gives zero bills and zero coins.
    const ShopItemDetail::Exchange exchange = ShopItemDetail::getExchange(c.row);
    EXPECT_EQ(exchange.bills, c.bills);
    EXPECT_EQ(exchange.coins, c.coins);
    const PlatformIF::PurchaseProduct* product = ShopItemDetail::getProduct(c.row);
    // Fatal, so that the string comparison below never receives a null expected id.
    ASSERT_EQ(product != nullptr, c.product != nullptr);
    if (product) {
      EXPECT_STREQ(product->productId, c.product);
    }

    // The catalogue row agrees: exchanges cost their bills, bundles are the yen rows.
    const ItemData* item = ShopItemDetail::getShopItem(ShopItemKinde_Bill, c.row);
    // Rows such as 8 and -1 are not in the catalogue, so there is nothing further to compare.
    if (!item) continue;
    EXPECT_EQ(item->money, product ? MoneyType_Yen : MoneyType_Exchange);
    if (!product) {
      // Row 3, for example, is priced at 100 and exchanges 100 bills for 2,500 coins.
      EXPECT_EQ(item->price, exchange.bills);
    }
  }
  EXPECT_EQ(ShopItemDetail::getProduct(2)->bills, 250);
}

TEST(ShopCatalogue, BombPacksMatchTheirRows) {
  for (int pack = 0; pack < 3; ++pack) {
    SCOPED_TRACE(pack);
    const ItemData* item = ShopItemDetail::getShopItem(ShopItemKinde_Bomb, pack);
    ASSERT_NE(item, nullptr);
    // The number the player reads and the size the code returns are separate values; pack 2 must
    // read "１２０" and return 120.
    EXPECT_EQ(ShopItemDetail::getBombPackSize(pack), fullWidthNumber(item->parameter));
  }
  EXPECT_EQ(ShopItemDetail::getBombPackSize(0), 20);
  EXPECT_EQ(ShopItemDetail::getBombPackSize(2), 120);
  // An index outside the packs gives zero instead of reading past the table.
  EXPECT_EQ(ShopItemDetail::getBombPackSize(-1), 0);
  EXPECT_EQ(ShopItemDetail::getBombPackSize(3), 0);
}
