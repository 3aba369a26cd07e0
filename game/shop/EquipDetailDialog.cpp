/*
 * Lays out the purchase window of one bomb pack or hidden pot on top of DetailDialog. The buttons,
 * price and description are the same for both kinds, and the row's kind then picks the pictures.
 * Touches, the answer and the closing run through the base class's onClickBuy and onClickCancel.
 */
#include "game/shop/EquipDetailDialog.h"

#include "engine/base/Create.h"
#include "engine/node/Sprite.h"
#include "game/shop/ShopItemDetail.h"

EquipDetailDialog* EquipDetailDialog::create(const ItemData& item) {
  return engine::createWith(new EquipDetailDialog(item), [](EquipDetailDialog* d) { return d->init(); });
}

bool EquipDetailDialog::buildLayout() {
  // init gives 0 when the stock is full, which onClickBuy would refuse; with no chooser here, the
  // quantity is fixed at 1.
  setQuantity(1);
  const ItemData& item = getItem();
  addSprite(this, "buy_bg_01.png", "bg", engine::Vec2(320, 569), -10);
  engine::Node* menu = addMenu();
  addButton(menu, "buy", "buy_off_00.png", "buy_on_00.png", engine::Vec2(320, 382), [this] { onClickBuy(); });
  addButton(menu, "cancel", "cancel_off_00.png", "cancel_on_00.png", engine::Vec2(588, 810),
            [this] { onClickCancel(); });
  addSprite(this, "bill_00.png", "currency", engine::Vec2(253, 478));
  addNumber(this, "total", "shopnumber_r_00.fnt", item.price, engine::Vec2(387, 478));
  addDescription(this, engine::Vec2(266, 699), ShopItemDetail::getDescription(item));
  if (item.kind == ShopItemKinde_Bomb) {
    addSprite(this, numbered("shop_bomb_namebig_%02d.png", item.index), "title", engine::Vec2(320, 763));
    addSprite(this, numbered("list_karamuki_%02d.png", item.index), "picture", engine::Vec2(145, 630));
    addSprite(this, "shop_temochi_01.png", "held", engine::Vec2(490, 548));
    // Only bombs show the number held; getItemNum has no count for hidden pots.
    addNumber(this, "stock", "shop_num_b_01.fnt", getItemNum(), engine::Vec2(557, 552));
  } else if (item.kind == ShopItemKinde_UraPot) {
    addSprite(this, numbered("shop_uranabe_namebig_%02d.png", item.index), "title", engine::Vec2(320, 763));
    addSprite(this, numbered("shop_uranabe_img_%02d.png", item.index), "picture", engine::Vec2(149, 600));
  }
  return true;
}
