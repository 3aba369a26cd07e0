/*
 * Simulates fingers on menus and checks which item is selected and whose callback runs. The
 * fixture starts an empty scene, and `item` builds image items that append their name to
 * `activated`, the list the touch tests read after stepping the driver. Menus under touch are
 * moved to the origin so that item positions and touch points share the same coordinates. Other
 * tests cover cascading colour, toggles and label items, some without any touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemToggle.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    driver.step();
  }
  // A 64 x 64 item (placeholder images) centred at `at` in a menu at the origin.
  MenuItemImage* item(const std::string& name, const Vec2& at) {
    // The callback copies `name` but writes through `this`, so it must not run after the fixture
    // is gone.
    MenuItemImage* i = MenuItemImage::create(name + "_off.png", name + "_on.png",
                                             [this, name](Ref*) { activated.push_back(name); });
    i->setPosition(at);
    return i;
  }
  SceneTestDriver driver{kDesignSize};
  Scene* scene = nullptr;
  std::vector<std::string> activated;
};

TEST_F(MenuTest, TapActivatesTheItemUnderTheFingerAndHoldKeepsItSelected) {
  MenuItemImage* a = item("a", Vec2(100, 100));
  MenuItemImage* b = item("b", Vec2(300, 100));
  // The item list is variadic and ends at the `nullptr`; leaving it out would make the call read
  // past its arguments.
  Menu* menu = Menu::create(a, b, nullptr);
  menu->setPosition(Vec2::ZERO);
  scene->addChild(menu);
  driver.touchDown(Vec2(100, 100));
  driver.step();
  EXPECT_TRUE(a->isSelected());
  EXPECT_TRUE(a->getSelectedImage()->isVisible());
  EXPECT_FALSE(a->getNormalImage()->isVisible());
  // Five frames without input must not drop the selection.
  driver.step(5);
  EXPECT_TRUE(a->isSelected());
  // Item b covers x 268 to 332 and y 68 to 132, so (300, 110) is inside it and the selection moves
  // over while the finger stays down.
  driver.touchMove(Vec2(300, 110));
  driver.step();
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  driver.touchUp(Vec2(300, 110));
  driver.step();
  // The item under the finger at release is activated, not the one first pressed.
  EXPECT_EQ(activated, std::vector<std::string>{"b"});
  EXPECT_FALSE(b->isSelected());
}

TEST_F(MenuTest, ClaimsOnlyWhenShownEnabledAndOverAVisibleEnabledItem) {
  MenuItemImage* a = item("a", Vec2(100, 100));
  Menu* menu = Menu::create(a, nullptr);
  menu->setPosition(Vec2::ZERO);
  Node* holder = Node::create();
  holder->addChild(menu);
  scene->addChild(holder, 1);
  std::vector<std::string> behind;
  auto* back = EventListenerTouchOneByOne::create();
  back->onTouchBegan = [&](Touch*, Event*) {
    behind.push_back("began");
    return true;
  };
  // Attached to the scene itself, which is drawn behind its child `holder`, so this listener hears
  // a touch only when the menu does not swallow it.
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(back, scene);

  struct Case {
    const char* what;
    // `set(true)` puts the obstacle in place and `set(false)` takes it away, which is why the
    // setters receive `!on`. The "miss" case changes nothing and relies on its position alone.
    std::function<void(bool)> set;
    Vec2 at;
  } cases[] = {
      {"miss", [](bool) {}, Vec2(500, 500)},
      {"ancestor hidden", [&](bool on) { holder->setVisible(!on); }, Vec2(100, 100)},
      {"menu disabled", [&](bool on) { menu->setEnabled(!on); }, Vec2(100, 100)},
      {"item disabled", [&](bool on) { a->setEnabled(!on); }, Vec2(100, 100)},
      {"item hidden", [&](bool on) { a->setVisible(!on); }, Vec2(100, 100)},
  };
  for (const Case& c : cases) {
    behind.clear();
    c.set(true);
    driver.tap(c.at);
    c.set(false);
    // One entry means the menu let the touch through. Restoring the state before checking keeps
    // the cases independent of each other.
    EXPECT_EQ(behind.size(), 1u) << c.what;
    EXPECT_TRUE(activated.empty()) << c.what;
  }
  behind.clear();
  // Same tap with every obstacle lifted, showing that the cases above failed because of their
  // obstacle and not because of the position.
  driver.tap(Vec2(100, 100));
  EXPECT_TRUE(behind.empty());  // the menu swallows
  EXPECT_EQ(activated, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, CancelUnselectsAndAnItemRemovedByItsOwnCallbackIsSafe) {
  MenuItemImage* a = item("a", Vec2(100, 100));
  Menu* menu = Menu::create(a, nullptr);
  menu->setPosition(Vec2::ZERO);
  scene->addChild(menu);
  driver.touchDown(Vec2(100, 100));
  // A cancel ends the touch without a release on the item, so the selection is cleared and no
  // callback runs.
  driver.touchCancel(Vec2(100, 100));
  driver.step();
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(activated.empty());
  a->setCallback([&](Ref* sender) {
    EXPECT_EQ(sender, a);
    // The menu leaves the scene while its own item's callback is still running. The entry pushed
    // afterwards shows that the callback ran to its end.
    menu->removeFromParent();
    activated.push_back("removed");
  });
  driver.tap(Vec2(100, 100));
  EXPECT_EQ(activated, std::vector<std::string>{"removed"});
}

TEST_F(MenuTest, ASecondDownWithoutAnUpCancelsTheFirstTouch) {
  MenuItemImage* a = item("a", Vec2(100, 100));
  Menu* menu = Menu::create(a, nullptr);
  menu->setPosition(Vec2::ZERO);
  scene->addChild(menu);
  driver.touchDown(Vec2(100, 100));
  // Same finger, with no up in between. The menu must let go of the first touch and take the
  // second, so the single up gives one activation, not two or none.
  driver.touchDown(Vec2(100, 100));
  driver.touchUp(Vec2(100, 100));
  driver.step();
  EXPECT_EQ(activated, std::vector<std::string>{"a"});
  EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, ASecondFingerIsNotTrackedWhileTheFirstIsDown) {
  MenuItemImage* a = item("a", Vec2(100, 100));
  MenuItemImage* b = item("b", Vec2(300, 100));
  Menu* menu = Menu::create(a, b, nullptr);
  menu->setPosition(Vec2::ZERO);
  scene->addChild(menu);
  driver.touchDown(Vec2(100, 100), 0);
  // Finger 1 lands on b while finger 0 holds a. The menu follows one touch at a time, so lifting
  // finger 1 activates nothing, and finger 0 can still finish its tap on a.
  driver.touchDown(Vec2(300, 100), 1);
  driver.touchUp(Vec2(300, 100), 1);
  driver.step();
  EXPECT_TRUE(activated.empty());
  EXPECT_FALSE(b->isSelected());
  driver.touchUp(Vec2(100, 100), 0);
  driver.step();
  EXPECT_EQ(activated, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, ItemsCascadeColourAndOpacityToTheirImages) {
  MenuItemImage* a = item("a", Vec2(100, 100));
  a->setColor(Color3B::GRAY);
  a->setOpacity(128);
  // The images were not given a colour or opacity of their own, so they show the item's values
  // unchanged, even before the item has a menu.
  EXPECT_EQ(a->getNormalImage()->getDisplayedColor(), Color3B::GRAY);
  EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 128);
  // The menu passes its own on: displayed = own x parent / 255 at every level.
  Menu* menu = Menu::create(a, nullptr);
  menu->setOpacity(128);
  menu->setColor(Color3B(255, 0, 255));
  // 128 * 128 / 255 is about 64. The images are fully opaque themselves, so they show 64 as well.
  EXPECT_EQ(a->getDisplayedOpacity(), 64);
  EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 64);
  // Per channel: 166 * 255 / 255 = 166 for red and blue, and 166 * 0 / 255 = 0 for green.
  EXPECT_EQ(a->getSelectedImage()->getDisplayedColor(), Color3B(166, 0, 166));
}

TEST_F(MenuTest, ToggleStepsThroughItsStatesAndLabelItemsChangeText) {
  int calls = 0;
  // The two items serve as the toggle's states, index 0 and 1. The toggle is the menu's item here
  // and has its own callback.
  MenuItemToggle* toggle = MenuItemToggle::createWithCallback([&](Ref*) { ++calls; }, item("on", Vec2::ZERO),
                                                              item("off", Vec2::ZERO), nullptr);
  toggle->setPosition(200, 200);
  Menu* menu = Menu::create(toggle, nullptr);
  menu->setPosition(Vec2::ZERO);
  scene->addChild(menu);
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  driver.tap(Vec2(200, 200));
  EXPECT_EQ(toggle->getSelectedIndex(), 1u);
  EXPECT_EQ(calls, 1);
  toggle->setSelectedIndex(0);
  // With two states, 7 is out of range and is ignored, leaving index 0 from the line before.
  toggle->setSelectedIndex(7);
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);

  MenuItemLabel* label = MenuItemLabel::create(Label::createWithSystemFont("Back", "Arial", 40));
  label->setString("Return");
  EXPECT_EQ(static_cast<Label*>(label->getLabel())->getString(), "Return");
  // The item's own content size must follow the new text, since the width measured for "Back"
  // would no longer match "Return".
  EXPECT_FLOAT_EQ(label->getContentSize().width, 120);
}

TEST_F(MenuTest, AnItemOutsideAnyMenuTakesNoTouches) {
  MenuItemImage* loose = item("heart", Vec2(100, 100));
  // Added straight to the scene. Touch handling lives in the menu, so an item alone never sees the
  // tap.
  scene->addChild(loose);
  driver.tap(Vec2(100, 100));
  EXPECT_TRUE(activated.empty());
}

}  // namespace
