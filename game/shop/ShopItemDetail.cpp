/*
 * Holds the shop's catalogue as constant tables and answers lookups on it. One table carries the
 * rows themselves; names, exchange amounts, store products and bomb pack sizes sit in side tables
 * read by the same index as the row's kind. A caller finds a row by kind and index or walks the
 * rows by position, then passes the row or its index on for the text and amounts. Nothing here
 * changes after start-up, so the calls need no order and the row pointers handed out stay valid
 * for the whole run. An index outside a table gives null, an empty string or zeros.
 */
#include "game/shop/ShopItemDetail.h"

#include "game/data/SaveDataEnums.h"
#include "game/platform/PurchaseProduct.h"

namespace {

// Descriptions shared by several rows.
const char kPowerText[] = "火力を上げて\n同時に<red>%s<default>コのたまごを\nゆでられるようになるよ";
// The "%s" is filled from the row's parameter, so the number the player reads is text in the row,
// separate from the amount in kBombPacks.
const char kBombText[] = "たまごのカラが\nワンタッチでぶっ飛ぶよ♪\n<red>%s<default>コ入り";
const char kSpareUraPotText[] = "「」のなべで\n腐ったむっぼた\nまごを収集できる\nようになります";

// Every row the shop sells, in display order; a lookup takes the first match.
const ItemData kItems[] = {
    {ShopItemKinde_Food, 0, MoneyType_Coin, 10,
     "格安だけど効果はイマイチ\nお金がないときにどうぞ♪\n４時間ぶん", ""},
    {ShopItemKinde_Food, 1, MoneyType_Coin, 500,
     "にわとり用の特製ごはん\n味も効果もいたってフツー\n８時間ぶん", ""},
    {ShopItemKinde_Food, 2, MoneyType_Coin, 2000,
     "にわとり用の特製てんどん\nたまごをどんどん産むよ！！\n８時間ぶん", ""},
    {ShopItemKinde_Food, 3, MoneyType_Coin, 1000,
     "にわとり用の特製キャンディ\nいいたまごが少し出やすい\n８時間ぶん", ""},
    {ShopItemKinde_Food, 4, MoneyType_Coin, 3000,
     "にわとり用の特製ドーナツ\nいいたまごがすごく出やすい\n８時間ぶん", ""},
    {ShopItemKinde_Food, 5, MoneyType_Bill, 50,
     "にわとり用の特製ケーキ\n<red>１０分間たまごを産みまくる\n究極のえさ！！！", ""},
    {ShopItemKinde_Salt, 0, MoneyType_Coin, 400, "たまごのゆで上がりが\n早くなーる\nゆでてるたまごに効果",
     ""},
    {ShopItemKinde_Salt, 1, MoneyType_Bill, 30,
     "たまごのゆで上がりが\nかなり早くなーる\n２４時間、なべに効果！", ""},
    {ShopItemKinde_Salt, 4, MoneyType_Coin, 200, "たまごが\n腐りにくくなーる\nゆでてるたまごに効果", ""},
    {ShopItemKinde_Salt, 5, MoneyType_Bill, 20, "たまごが\n腐らなくなーる\n２４時間、なべに効果！", ""},
    {ShopItemKinde_Salt, 6, MoneyType_Coin, 600,
     "珍しい金のたまごが\n５倍出やすくなーる\nゆでてるたまごに効果", ""},
    {ShopItemKinde_Salt, 7, MoneyType_Bill, 50,
     "珍しい金のたまごが\n１０倍出やすくなーる\n２４時間、なべに効果！", ""},
    {ShopItemKinde_Salt, 2, MoneyType_Coin, 1000,
     "たまごがゆで上がったら\nお知らせがくーる\nゆでてるたまごに効果", ""},
    {ShopItemKinde_Salt, 3, MoneyType_Bill, 50,
     "たまごがゆで上がったら\nお知らせがくーる\n２４時間、なべに効果！", ""},
    {ShopItemKinde_Salt, 10, MoneyType_Coin, 2000, "くさったたまごが\nよみがえーる", ""},
    {ShopItemKinde_Salt, 8, MoneyType_Coin, 800, "たまごが\n腐りやすくなーる\nゆでてるたまごに効果", ""},
    {ShopItemKinde_Salt, 9, MoneyType_Bill, 20, "たまごが\n腐りやすくなーる\n２４時間、なべに効果！", ""},
    {ShopItemKinde_Bill, 0, MoneyType_Yen, 100, "", ""},
    {ShopItemKinde_Bill, 1, MoneyType_Exchange, 50, "", ""},
    {ShopItemKinde_Bill, 2, MoneyType_Yen, 200, "", ""},
    {ShopItemKinde_Bill, 3, MoneyType_Exchange, 100, "", ""},
    {ShopItemKinde_Bill, 4, MoneyType_Yen, 500, "", ""},
    {ShopItemKinde_Bill, 5, MoneyType_Exchange, 250, "", ""},
    {ShopItemKinde_Bill, 6, MoneyType_Yen, 700, "", ""},
    {ShopItemKinde_Bill, 7, MoneyType_Exchange, 500, "", ""},
    {ShopItemKinde_Power, 0, MoneyType_Bill, 50, kPowerText, "６"},
    {ShopItemKinde_Power, 1, MoneyType_Bill, 100, kPowerText, "７"},
    {ShopItemKinde_Power, 2, MoneyType_Bill, 150, kPowerText, "８"},
    {ShopItemKinde_Power, 3, MoneyType_Bill, 200, kPowerText, "９"},
    {ShopItemKinde_Power, 4, MoneyType_Bill, 250, kPowerText, "１０"},
    {ShopItemKinde_Power, 5, MoneyType_Bill, 0, "最大まで強化しました！\nこれ以上は強化できません", ""},
    {ShopItemKinde_Bomb, 0, MoneyType_Bill, 50, kBombText, "２０"},
    {ShopItemKinde_Bomb, 1, MoneyType_Bill, 100, kBombText, "５０"},
    {ShopItemKinde_Bomb, 2, MoneyType_Bill, 200, kBombText, "１２０"},
    {ShopItemKinde_UraPot, 0, MoneyType_Bill, 0,
     "「歓迎」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ", ""},
    {ShopItemKinde_UraPot, 1, MoneyType_Bill, 50,
     "「二年後」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ", ""},
    {ShopItemKinde_UraPot, 2, MoneyType_Bill, 60,
     "「浪速」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ", ""},
    {ShopItemKinde_UraPot, 3, MoneyType_Bill, 70,
     "「満員電車」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ", ""},
    {ShopItemKinde_UraPot, 4, MoneyType_Bill, 80,
     "「ＺＯＯ」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ", ""},
    {ShopItemKinde_UraPot, 5, MoneyType_Bill, 90,
     "「富豪」のなべで\n腐ったむっぼたまごを\n収集できるようになるよ", ""},
    {ShopItemKinde_UraPot, 6, MoneyType_Bill, 100, kSpareUraPotText, ""},
    {ShopItemKinde_UraPot, 7, MoneyType_Bill, 100, kSpareUraPotText, ""},
    {ShopItemKinde_UraPot, 8, MoneyType_Bill, 100, kSpareUraPotText, ""},
    {ShopItemKinde_UraPot, 9, MoneyType_Bill, 100, kSpareUraPotText, ""},
    {ShopItemKinde_Goods, 0, MoneyType_Coin, 1200, "", ""},
    {ShopItemKinde_Goods, 1, MoneyType_Coin, 1200, "", ""},
    {ShopItemKinde_Goods, 2, MoneyType_Coin, 1800, "", ""},
    {ShopItemKinde_Goods, 3, MoneyType_Coin, 1800, "", ""},
    {ShopItemKinde_Goods, 4, MoneyType_Coin, 2400, "", ""},
    {ShopItemKinde_Goods, 5, MoneyType_Coin, 2400, "", ""},
    {ShopItemKinde_Goods, 6, MoneyType_Coin, 3600, "", ""},
    {ShopItemKinde_Goods, 7, MoneyType_Coin, 3600, "", ""},
    {ShopItemKinde_Goods, 8, MoneyType_Coin, 4800, "", ""},
    {ShopItemKinde_Goods, 9, MoneyType_Coin, 4800, "", ""},
    {ShopItemKinde_Goods, 10, MoneyType_Coin, 6000, "", ""},
    {ShopItemKinde_Goods, 11, MoneyType_Coin, 6000, "", ""},
    {ShopItemKinde_Goods, 12, MoneyType_Coin, 10000, "", ""},
    {ShopItemKinde_Goods, 13, MoneyType_Coin, 12000, "", ""},
    {ShopItemKinde_Goods, 14, MoneyType_Coin, 14000, "", ""},
    {ShopItemKinde_Goods, 15, MoneyType_Coin, 16000, "", ""},
    {ShopItemKinde_Goods, 16, MoneyType_Coin, 18000, "", ""},
    {ShopItemKinde_Goods, 17, MoneyType_Coin, 20000, "", ""},
};
// By EItemWall.
const char* const kWallNames[EItemWall_Max] = {
    "むっぼたまご盛り",   "和食屋の玉五郎",      "ちゃいますやん",
    "むっぼだらけ",       "ある日の養鶏場",      "肉じゃがにも合うむっぼ",
    "昨日の晩ごはん",     "シンクロナイズドzaz", "むっぼパフェ",
    "トッピングは玉五郎", "むっぼ☆たまご",       "ピヨラ姫",
    "高級壁紙１",         "高級壁紙２",          "高級壁紙３",
    "高級壁紙４",         "高級壁紙５",          "高級壁紙６",
};
// By EItemUraPot.
const char* const kUraPotNames[EItem_UraPot_Max] = {
    "歓迎", "二年後", "浪速", "満員電車", "ZOO", "富豪", "なべ７", "なべ８", "なべ９", "なべ１０",
};

// By bill row; only the odd rows are exchanges.
const ShopItemDetail::Exchange kExchanges[] = {
    {0, 0}, {50, 1000}, {0, 0}, {100, 2500}, {0, 0}, {250, 7000}, {0, 0}, {500, 15000},
};

// By bill row; only the even rows are bundles.
const PlatformIF::EPurchaseProduct kBundles[] = {
    PlatformIF::EPurchaseProduct_100,  PlatformIF::EPurchaseProduct_Max, PlatformIF::EPurchaseProduct_250,
    PlatformIF::EPurchaseProduct_Max,  PlatformIF::EPurchaseProduct_700, PlatformIF::EPurchaseProduct_Max,
    PlatformIF::EPurchaseProduct_1000, PlatformIF::EPurchaseProduct_Max,
};

// By bomb pack. These must agree with the parameters of the bomb rows, which print the same 20, 50
// and 120 as full-width digits; a change to one needs a change to the other.
const int kBombPacks[] = {20, 50, 120};

// Joined on by getItemName, so the name table holds the bare names: index 0 gives "歓迎の裏なべ".
const char kUraPotSuffix[] = "の裏なべ";

// The table's entry at i, or null when i is outside it.
template <typename T, int N>
const T* entryAt(const T (&table)[N], int i) {
  // N is deduced from the array itself, so the bound follows the table when entries are added. The
  // range test comes first, so no address past the table is ever formed, and a negative index
  // gives null too.
  return i >= 0 && i < N ? &table[i] : nullptr;
}

}  // namespace

// Index is the goods' own number within the kind, not a position in the list: salt 2 stands after
// salt 7. Null comes back for a pair without a row, such as any index of ShopItemKinde_Equip or
// bill row 8.
const ItemData* ShopItemDetail::getShopItem(ShopItemKinde kind, int index) {
  for (const ItemData& item : kItems) {
    // Both fields must match, since the indices start again at 0 for each kind. The address is
    // that of the table's own row, not of a copy, because the loop variable is a reference.
    if (item.kind == kind && item.index == index) return &item;
  }
  return nullptr;
}

// Only hidden pots and wallpapers have names here; other kinds give an empty string.
std::string ShopItemDetail::getItemName(ShopItemKinde kind, int index) {
  if (kind == ShopItemKinde_UraPot) {
    // The null test below concerns the index, not the text. Every slot of the name tables needs a
    // string, because std::string cannot be built from a null pointer.
    const char* const* name = entryAt(kUraPotNames, index);
    return name ? std::string(*name) + kUraPotSuffix : std::string();
  }
  if (kind == ShopItemKinde_Goods) {
    const char* const* name = entryAt(kWallNames, index);
    return name ? std::string(*name) : std::string();
  }
  return std::string();
}

// Works on a copy, leaving the shared text intact for the other rows that use it. Line breaks and
// colour tags stay in the result for whoever draws it.
std::string ShopItemDetail::getDescription(const ItemData& item) {
  std::string text = item.description;
  const std::string::size_type at = text.find("%s");
  // Replaces just the two characters of the first "%s": bomb pack 0 reads "<red>２０<default>コ入り". A
  // text without one passes unchanged and its parameter is ignored. No printf formatting takes
  // place, so another percent sign would stay as plain text.
  if (at != std::string::npos) text.replace(at, 2, item.parameter);
  return text;
}

// Row 3 gives {100, 2500}, whose first number equals that row's price in kItems; keep the two in
// step. Bundle rows and rows outside the table both give {0, 0}, so the result does not tell them
// apart.
ShopItemDetail::Exchange ShopItemDetail::getExchange(int billIndex) {
  const Exchange* exchange = entryAt(kExchanges, billIndex);
  return exchange ? *exchange : Exchange{0, 0};
}

// A size of 0 means there is no such pack.
int ShopItemDetail::getBombPackSize(int pack) {
  const int* size = entryAt(kBombPacks, pack);
  return size ? *size : 0;
}

const PlatformIF::PurchaseProduct* ShopItemDetail::getProduct(int billIndex) {
  const PlatformIF::EPurchaseProduct* bundle = entryAt(kBundles, billIndex);
  // EPurchaseProduct_Max marks the exchange rows, which have no store product. Row 2 passes and
  // gives EPurchaseProduct_250, row 1 stops at the marker and row 8 at the null pointer, which has
  // to be tested before it is read.
  if (!bundle || *bundle == PlatformIF::EPurchaseProduct_Max) return nullptr;
  return &PlatformIF::PurchaseProduct::get(*bundle);
}

int ShopItemDetail::getItemCount() {
  // Taken from the array's size, so it follows the table as rows are added or removed.
  return static_cast<int>(sizeof(kItems) / sizeof(kItems[0]));
}

// Row is the position in display order, from 0 to getItemCount() - 1, across all kinds: with six
// feed rows first, row 6 is salt 0 and row 8 is salt 4. Other positions give null.
const ItemData* ShopItemDetail::getItem(int row) {
  return entryAt(kItems, row);
}
