/*
 * Builds the strip that offers the next floor: a background that sets the layer's size, a button
 * that forwards presses to the stored callback, and a price label. The price is read from the
 * saved floor count once, at creation, so the strip has to be created again after a floor is
 * added.
 */
#include "game/farm/YokeijoTop.h"

#include "engine/base/Color3B.h"
#include "engine/base/Create.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoUi.h"

namespace {
// Indexed by the number of floors already owned: with 2 floors the third costs 50, with 9 the
// tenth costs 600. The first two entries are free.
const int kFloorPrices[YokeijoTop::kMaxFloors] = {0, 0, 50, 100, 150, 200, 300, 400, 500, 600};
const engine::Vec2 kPricePosition(380, 85);
constexpr float kPriceScale = 0.75f;
}  // namespace

YokeijoTop* YokeijoTop::create(const Callback& onAddFloor) {
  return engine::createWith(new YokeijoTop(), [&](YokeijoTop* t) { return t->initWithCallback(onAddFloor); });
}

int YokeijoTop::getFloorPrice(int floors) {
  if (floors < 0 || floors >= kMaxFloors) return -1;
  return kFloorPrices[floors];
}

bool YokeijoTop::initWithCallback(const Callback& onAddFloor) {
  if (!Layer::init()) return false;
  mOnAddFloor = onAddFloor;
  engine::Sprite* bg =
      YokeijoUi::addSprite(this, "ykj_bg_00.png", {0, 0}, 0, engine::Vec2::ANCHOR_BOTTOM_LEFT);
  const engine::Size size = bg->getContentSize();
  setContentSize(size);

  auto* item = engine::MenuItemImage::create("ykj_tuika_00.png", "ykj_tuika_00.png", [this](engine::Ref*) {
    if (mOnAddFloor) mOnAddFloor();
  });
  item->setName("add_floor");
  item->setPosition(size.width / 2, size.height / 2);
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  menu->setName("menu");
  menu->setPosition(0, 0);
  addChild(menu, 10);

  const int price = getFloorPrice(static_cast<int>(SaveData::getInstance()->getYokeijo().size()));
  // With ten floors the price is -1: the strip is still created and its button still calls back,
  // but no label is added.
  if (price < 0) return true;
  engine::Label* label = nullptr;
  if (price > 0) {
    label = engine::Label::createWithBMFont("shopnumber_r_00.fnt", std::to_string(price));
  } else {
    label = engine::Label::createWithSystemFont("無料", "HiraKakuProN-W6", 42);
    label->setColor(engine::Color3B(255, 0, 0));
  }
  label->setName("price");
  label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
  label->setPosition(kPricePosition);
  label->setScale(kPriceScale);
  addChild(label, 100);
  return true;
}
