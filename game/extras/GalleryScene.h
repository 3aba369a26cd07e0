#pragma once

#include "game/app/BaseLayer.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Scene;
namespace ui {
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace engine

// The wallpaper gallery: the owned wallpapers in a sideways row of 12 slots, in the order they were
// bought; a tap on one opens its goods window (save to the device, share). The shop button asks, then
// opens the shop on its goods tab behind a white fade.
class GalleryScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/shop/menu/brindo2_gallery.json";
  static constexpr const char* kList = "ScrollView_10_0";
  static constexpr const char* kSlot = "goods_%02d";
  static constexpr const char* kSlotButton = "shop_itembg";
  static constexpr const char* kShopButton = "gallery_shop_button";
  static constexpr int kSlots = 12;
  static constexpr float kShopFadeTime = 0.4f;

  static engine::Scene* createScene();
  // Null when the layout or the menu bar cannot be loaded.
  static GalleryScene* create();
  using BaseLayer::init;
  bool init() override;
  void update(float dt) override;

  // The slot's layout, or null.
  engine::Node* getSlot(int slot) const;
  ExtrasFrame& getFrame() { return mFrame; }

 protected:
  GalleryScene() = default;

 private:
  void addSlots(engine::ui::ScrollView* list);
  void askShop();

  ExtrasFrame mFrame;
  engine::ui::ScrollView* mList = nullptr;
};
