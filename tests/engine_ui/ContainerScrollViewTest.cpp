/*
 * Sends touches to a scroll view 1136 high whose container is a menu 2000 high, and checks how far
 * the menu moves and when its item gets the touch instead. The fixture places the menu at y = 1136
 * - 2000 = -864, its lower limit; 0 is the upper one.
 */
#include "engine/ui/ContainerScrollView.h"

#include <gtest/gtest.h>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

class ContainerScrollViewTest : public UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    mMenu = Menu::create();
    mMenu->setPosition(0, 1136 - 2000);  // the top of the content at the top of the view
    Label* label = Label::createWithSystemFont("item", "Arial", 60);
    MenuItemLabel* item = MenuItemLabel::create(label, [this](Ref*) { ++mActivations; });
    // On screen the item lies at 1900 - 864 = 1036, where the tap test touches.
    item->setPosition(100, 1900);
    mMenu->addChild(item);
    mView = ContainerScrollView::create(Size(640, 1136), mMenu);
    mView->setContentSize(Size(640, 2000));
    mScene->addChild(mView);
  }

  void drag(const Vec2& from, const Vec2& to) {
    touchBegan(from);
    touchMoved(to);
    touchEnded(to);
  }

  Menu* mMenu = nullptr;
  ContainerScrollView* mView = nullptr;
  int mActivations = 0;
};

TEST_F(ContainerScrollViewTest, DragsMoveTheContainerWithinTheContent) {
  EXPECT_EQ(mMenu->getContentSize(), Size(640, 2000));
  drag(Vec2(400, 500), Vec2(410, 800));
  EXPECT_EQ(mMenu->getPosition(), Vec2(0, -864 + 300));  // vertical only
  // From -564 a drag of 1000 would give 436; it stops at 0, where the bottom of the content meets
  // the bottom of the view.
  drag(Vec2(400, 100), Vec2(400, 1100));
  EXPECT_EQ(mMenu->getPosition(), Vec2(0, 0));
  drag(Vec2(400, 1100), Vec2(400, 10));
  drag(Vec2(400, 1100), Vec2(400, 10));
  EXPECT_EQ(mMenu->getPosition(), Vec2(0, 1136 - 2000));
}

TEST_F(ContainerScrollViewTest, TapsOnMenuItemsGoToTheItems) {
  touchBegan(Vec2(100, 1036));
  // Four points are too little to count as a drag: the item still fires and the menu stays.
  touchMoved(Vec2(100, 1040));
  touchEnded(Vec2(100, 1040));
  EXPECT_EQ(mActivations, 1);
  EXPECT_EQ(mMenu->getPosition(), Vec2(0, 1136 - 2000));
}

TEST_F(ContainerScrollViewTest, ContentNoLargerThanTheViewStaysPut) {
  mView->setContentSize(Size(640, 1136));
  mMenu->setPosition(0, 0);
  drag(Vec2(400, 500), Vec2(400, 900));
  EXPECT_EQ(mMenu->getPosition(), Vec2(0, 0));
  // Hidden, it takes no touches at all.
  mView->setContentSize(Size(640, 2000));
  mView->setVisible(false);
  // From 0 the tall content could follow this downward drag, so only the hiding keeps it in place.
  drag(Vec2(400, 500), Vec2(400, 300));
  EXPECT_EQ(mMenu->getPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
