/*
 * Shows the wallpapers listed in the save as pictures in a horizontal row of layout slots. init()
 * builds the shared frame, loads the layout, fills the slots and binds the row, which then scrolls
 * through the frame's update. Touching a filled slot opens its goods dialog, the back button
 * returns to the extras menu, and the shop button asks first and then fades to white. Both ways
 * out claim the frame's leaving flag, so only one scene change starts.
 */
#include "game/extras/GalleryScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/shop/GoodsDetailDialog.h"
#include "game/shop/ShopItemDetail.h"
#include "game/shop/ShopScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Util.h"

using namespace engine;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr const char* kBack = "back";
constexpr const char* kSlotImage = "shop_goods_img_%02d";
// The slot index names the placeholder node, the wallpaper's value names the file. Wallpaper 7 in
// slot 0 hides node "shop_goods_img_00" and loads "shop_goods_img_07.png".
constexpr const char* kWallImage = "shop_goods_img_%02d.png";
constexpr const char* kEmpty = "empty";
constexpr int kShopFadeZOrder = 5000;

// The shop on its goods tab behind a white fade.
Scene* shopGoodsScene() {
  return ShopScene::createColorFadeScene(Color3B::WHITE, 1.0f, ShopItemKinde_Goods);
}
}  // namespace

Scene* GalleryScene::createScene() {
  return SceneChange::sceneWith(create());
}

GalleryScene* GalleryScene::create() {
  return createInit(new GalleryScene());
}

bool GalleryScene::init() {
  if (!BaseLayer::init(true)) return false;
  // The second argument makes the menu bar's own scene changes write the save; the exits below do
  // not pass through that hook.
  if (!mFrame.build(this, true)) return false;
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, 0);
  if (auto* back = dynamic_cast<ui::Widget*>(layout->getChildByName(kBack))) {
    back->addTouchEventListener([this](Ref*, TouchType type) {
      if (type != TouchType::ENDED) return;
      // leaveToOther() does not save, so this button does it before leaving.
      SaveData::getInstance()->SaveDataDoIfFlag();
      mFrame.leaveToOther(kSeCancel);
    });
  }
  if (auto* shop = dynamic_cast<ui::Widget*>(layout->getChildByName(kShopButton))) {
    shop->addTouchEventListener([this](Ref*, TouchType type) {
      if (type == TouchType::ENDED) askShop();
    });
  }
  mList = dynamic_cast<ui::ScrollView*>(layout->getChildByName(kList));
  // The list is required, while a layout without the back or shop button still loads.
  if (!mList) return false;
  addSlots(mList);
  mFrame.bindRow(layout, mList);
  scheduleUpdate();
  return true;
}

void GalleryScene::addSlots(ui::ScrollView* list) {
  swutil::Util* util = swutil::Util::getInstance();
  const std::vector<EItemWall>& walls = SaveData::getInstance()->getGalleryWall();
  for (int i = 0; i < kSlots; ++i) {
    Node* slot = list->getChildByName(util->sprintfString(kSlot, i));
    if (!slot) continue;
    auto* button = dynamic_cast<ui::Widget*>(slot->getChildByName(kSlotButton));
    Node* image = slot->getChildByName(util->sprintfString(kSlotImage, i));
    if (image) image->setVisible(false);
    // Slots past the end of the list keep their "empty" node and get a disabled button: with three
    // wallpapers, slots 0 to 2 are filled and the rest stay empty.
    if (i >= static_cast<int>(walls.size())) {
      if (button) button->setEnabled(false);
      continue;
    }
    const EItemWall wall = walls[static_cast<size_t>(i)];
    Sprite* picture = Sprite::create(util->sprintfString(kWallImage, wall));
    // The hidden placeholder supplies the position; without one the picture stays at its default
    // place in the slot.
    if (image) picture->setPosition(image->getPosition());
    slot->addChild(picture);
    if (Node* empty = slot->getChildByName(kEmpty)) empty->setVisible(false);
    if (!button) continue;
    // The wallpaper is copied, so the handler does not index the save's list again at a later
    // touch.
    button->addTouchEventListener([this, wall](Ref*, TouchType type) {
      // A release that ends a drag of the row must not open a dialog, nor may one that comes once
      // the screen is leaving.
      if (type != TouchType::ENDED || mFrame.isMoved() || mFrame.isLeaving()) return;
      const ItemData* item = ShopItemDetail::getShopItem(ShopItemKinde_Goods, wall);
      if (!item) return;
      if (GoodsDetailDialog* dialog = GoodsDetailDialog::create(*item)) dialog->show();
    });
  }
}

void GalleryScene::askShop() {
  // Only checks the flag and does not claim it, because the player may still answer no and stay
  // here; the claim is made on yes.
  if (mFrame.isLeaving()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  GenericDialog* dialog = GenericDialog::create(DialogContent::kGoToShopAsk);
  if (!dialog) return;
  dialog->setCallback([this](DialogButton button) {
    // One fade to the shop, however often the question was answered yes.
    if (button != DialogButton_Yes || !mFrame.claimLeave()) return;
    const Size win = Director::getInstance()->getWinSize();
    // Starts fully transparent and ends opaque, so the screen is already white when the shop,
    // which opens from a white fade, takes over.
    LayerColor* white = LayerColor::create(Color4B(255, 255, 255, 0), win.width, win.height);
    addChild(white, kShopFadeZOrder);
    // Calls replaceNow() and not leave(), since the claim was made above and leave() would return
    // without changing the scene.
    white->runAction(Sequence::create(FadeTo::create(kShopFadeTime, 255),
                                      CallFunc::create([] { ExtrasFrame::replaceNow(&shopGoodsScene); })));
  });
  dialog->show();
}

Node* GalleryScene::getSlot(int slot) const {
  // Gives null when init() found no list, or when the list has no slot of that number.
  return mList ? mList->getChildByName(swutil::Util::getInstance()->sprintfString(kSlot, slot)) : nullptr;
}

void GalleryScene::update(float dt) {
  mFrame.update(dt);
}
