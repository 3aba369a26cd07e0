/*
 * Adds a bill picture and the price to the generic dialog, side by side around the middle of the
 * screen.
 */
#include "game/farm/AddFloorDialog.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"

namespace {
constexpr float kPriceY = 724, kPriceGap = 20;
}  // namespace

AddFloorDialog* AddFloorDialog::create(const DialogData& row, int price) {
  return engine::createWith(new AddFloorDialog(row, price), [](AddFloorDialog* d) { return d->init(); });
}

bool AddFloorDialog::init() {
  // The base dialog is built first; if that fails, nothing is added and create() gives null.
  if (!GenericDialog::init()) return false;
  // The bill is anchored at its right edge and the price at its left, so the gap stays centred
  // however many digits the price has. At a visible width of 640 the bill ends at 300 and the
  // price starts at 340.
  const float middle = engine::Director::getInstance()->getVisibleSize().width / 2;
  engine::Sprite* bill = engine::Sprite::create("buy_bill_00.png");
  bill->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
  bill->setPosition(middle - kPriceGap, kPriceY);
  addChild(bill, 5);
  engine::Label* price = engine::Label::createWithSystemFont(std::to_string(mPrice), "HiraKakuProN-W6", 28);
  price->setName("price");
  price->setColor(engine::Color3B(255, 0, 0));
  price->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
  price->setPosition(middle + kPriceGap, kPriceY);
  addChild(price, 5);
  return true;
}
