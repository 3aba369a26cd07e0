/*
 * Plays the wallpaper gallery through taps and drags and checks its slots, its goods window, the
 * shop question and the two ways out. A test first puts the owned wallpapers into the shared
 * SaveData, then shows a new scene, and reads the result back from the node tree or from the
 * dialogs on the running scene. Checks on touches rely on frames being stepped between the input
 * and the look.
 */
#include "game/extras/GalleryScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/shop/GoodsDetailDialog.h"
#include "game/ui/GenericDialog.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::Node;

class GallerySceneTest : public ExtrasFixture {
 protected:
  // Nothing is cleared here: the walls are added to what the save already holds, in the order
  // given, and that order is the one the slots are compared with.
  GalleryScene* open(const std::vector<int>& walls) {
    for (int wall : walls) SaveData::getInstance()->setGalleryWall(static_cast<EItemWall>(wall));
    return show<GalleryScene>(GalleryScene::createScene());
  }
  // The wallpaper numbers the slots show, -1 for an empty slot.
  static std::vector<int> shown(GalleryScene* gallery) {
    std::vector<int> walls;
    for (int i = 0; i < GalleryScene::kSlots; ++i) {
      Node* slot = gallery->getSlot(i);
      int wall = -1;
      for (Node* child : slot->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->getTexture()) continue;
        const std::string path = sprite->getTexture()->getPath();
        // The prefix is 15 characters long, so the two characters after it are the number:
        // "shop_goods_img_07" gives 7. Sprites with another path leave wall as it was.
        const size_t at = path.rfind("shop_goods_img_");
        if (at != std::string::npos) wall = std::stoi(path.substr(at + 15, 2));
      }
      // Reading a slot also checks that its "empty" mark and its button agree with the picture
      // found, so a caller of shown() gets both checks for free.
      EXPECT_EQ(slot->getChildByName("empty")->isVisible(), wall < 0) << "slot " << i;
      EXPECT_EQ(
          static_cast<engine::ui::Widget*>(slot->getChildByName(GalleryScene::kSlotButton))->isEnabled(),
          wall >= 0)
          << "slot " << i;
      walls.push_back(wall);
    }
    return walls;
  }
  template <class T>
  T* dialogOnTop() const {
    // A dialog that is already closing doesn't count, so null means none is open or the last one
    // is on its way out. With several matches the last in child order wins.
    T* found = nullptr;
    for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (auto* dialog = dynamic_cast<T*>(child); dialog && !dialog->isClosing()) found = dialog;
    return found;
  }
  // Taps slot i's button, scrolled into view.
  bool tapSlot(GalleryScene* gallery, int i) {
    // A slot at x = 700 gives -700 + 100 = -600, which shifts the row left until the slot stands
    // at 100.
    gallery->getFrame().getScroll().setInnerPosition(
        engine::Vec2(-gallery->getSlot(i)->getPositionX() + 100, 0));
    step();
    return tap("goods_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "/" +
               GalleryScene::kSlotButton);
  }
};

TEST_F(GallerySceneTest, SlotsShowTheOwnedWallpapersInPurchaseOrderAndTheRestAreEmpty) {
  // The last case owns fourteen wallpapers for twelve slots, so the two bought last, 5 and 4, have
  // no slot.
  const struct {
    std::vector<int> owned;
    std::vector<int> shown;
  } cases[] = {
      {{}, std::vector<int>(12, -1)},
      {{7, 2, 11}, {7, 2, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {{17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}, {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned.size());
    // Without the reset the third case would start with 7, 2 and 11 from the second.
    SaveData::resetForTest();
    GalleryScene* gallery = open(c.owned);
    ASSERT_TRUE(gallery);
    EXPECT_EQ(shown(gallery), c.shown);
    if (c.owned.size() == 3) screenshot("gallery");
    if (c.owned.empty()) screenshot("gallery_empty");
  }
}

TEST_F(GallerySceneTest, AnOwnedSlotOpensItsGoodsWindowAndItsBackClosesIt) {
  GalleryScene* gallery = open({7, 2});
  ASSERT_TRUE(gallery);
  ASSERT_TRUE(tapSlot(gallery, 1));
  stepSeconds(0.25f);
  GoodsDetailDialog* goods = dialogOnTop<GoodsDetailDialog>();
  ASSERT_TRUE(goods);
  // Slot 1 holds the second purchase, so the window must show wallpaper 2 and not 7.
  EXPECT_EQ(goods->getItem().index, 2);
  screenshot("gallery_goods");
  // The window has no callback; its back button must close it all the same.
  ASSERT_TRUE(tap("back", goods));
  stepSeconds(0.25f);
  EXPECT_FALSE(dialogOnTop<GoodsDetailDialog>());
  EXPECT_EQ(runningLayer<GalleryScene>(), gallery);
  // An empty slot takes no touch.
  EXPECT_EQ(driver().tapNode("goods_05/shop_itembg"), "\"goods_05/shop_itembg\" is disabled");
}

TEST_F(GallerySceneTest, ADragAlongTheRowOpensNoWindow) {
  GalleryScene* gallery = open({7});
  ASSERT_TRUE(gallery);
  // The finger ends 50 to the left of where it went down, which must count as moving the row and
  // not as a tap on the slot.
  ASSERT_TRUE(drag("goods_00/shop_itembg", {{-10, 0}, {-20, 0}, {-30, 0}, {-40, 0}, {-50, 0}}));
  stepSeconds(0.25f);
  EXPECT_FALSE(dialogOnTop<GoodsDetailDialog>());
  EXPECT_TRUE(gallery->getFrame().isMoved());
}

TEST_F(GallerySceneTest, TheShopQuestionAnsweredNoChangesNothingAndYesFadesToWhiteOnce) {
  GalleryScene* gallery = open({});
  ASSERT_TRUE(gallery);
  ASSERT_TRUE(tap(GalleryScene::kShopButton));
  step(2);
  GenericDialog* question = dialogOnTop<GenericDialog>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->getMessage(), "お店の売り場に移動する？");
  EXPECT_EQ(takeEffects().front(), kSeDecide);
  question->onClickNo();
  stepSeconds(0.25f);
  // Counted once the first question is gone, so that the layer added by Yes is the only
  // difference.
  const size_t children = gallery->getChildrenCount();
  EXPECT_EQ(runningLayer<GalleryScene>(), gallery);

  ASSERT_TRUE(tap(GalleryScene::kShopButton));
  step(2);
  dialogOnTop<GenericDialog>()->onClickYes();
  stepSeconds(0.25f);
  EXPECT_EQ(gallery->getChildrenCount(), children + 1);
  // The button no longer asks while the screen fades.
  ASSERT_TRUE(tap(GalleryScene::kShopButton));
  step(2);
  EXPECT_FALSE(dialogOnTop<GenericDialog>());
}

TEST_F(GallerySceneTest, BackSavesAndLeavesForTheExtrasMenuAsDoesTheOverlay) {
  for (const char* way : {"back", ExtrasFrame::kOverlayName}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(open({3}));
    SaveData::getInstance()->SaveSetFlag();
    ASSERT_TRUE(tap(way));
    step(2);
    EXPECT_TRUE(atOther());
    // Only the back button writes the save and so clears the flag set above; the overlay leaves it
    // dirty.
    EXPECT_EQ(SaveData::getInstance()->isDirty(), std::string(way) != "back");
  }
}

}  // namespace
