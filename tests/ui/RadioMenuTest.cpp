/*
 * Drives a RadioMenu of three items with simulated touches and checks three outcomes: which items
 * activate, which item shows as selected, and how many touches pass through to the scene behind.
 * The fixture records these in activated, shownSelected() and sceneTouches, and the tests send
 * touches through the driver that UiFixture supplies. The table test runs its cases against one
 * menu, so it resets the selection and both records before each case.
 */
#include "game/ui/RadioMenu.h"

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/menu/MenuItem.h"
#include "engine/node/Layer.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::MenuItem;
using engine::Vec2;

// Three 100 x 100 items at x 0, 200 and 400 (y 0 to 100) of a radio menu at the origin, above a
// layer that records the touches reaching the scene.
class RadioMenuTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Layer* catcher = engine::Layer::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++sceneTouches;
      return true;
    };
    // The listener takes its place from the catcher's position in the drawing order, so it counts
    // a touch only when the menu in front, added with z-order 1, lets that touch go.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  catcher);
    scene->addChild(catcher, 0);
    menu = RadioMenu::create();
    menu->setPosition(Vec2::ZERO);
    for (int i = 0; i < 3; ++i) {
      MenuItem* item = MenuItem::create([this, i](engine::Ref*) { activated.push_back(i); });
      item->setContentSize(engine::Size(100, 100));
      item->setAnchorPoint(Vec2(0, 0));
      item->setPosition(Vec2(200.0f * i, 0));
      menu->addChild(item);
      items.push_back(item);
    }
    scene->addChild(menu, 1);
  }

  // The centre of item i: on(2) is x 200 * 2 + 50 = 450, inside that item's span of 400 to 500.
  static Vec2 on(int i) { return Vec2(200.0f * i + 50, 50); }
  std::vector<bool> shownSelected() const {
    std::vector<bool> shown;
    for (MenuItem* item : items) shown.push_back(item->isSelected());
    return shown;
  }

  RadioMenu* menu = nullptr;
  std::vector<MenuItem*> items;
  std::vector<int> activated;
  int sceneTouches = 0;
};

TEST_F(RadioMenuTest, TouchesAgainstTheSelection) {
  // x 150 lies in the gap between item 0, which ends at 100, and item 1, which starts at 200.
  const Vec2 beside(150, 50);
  struct Case {
    const char* name;
    int selection;  // -1: none
    std::function<void(engine::SceneTestDriver&)> touches;
    std::vector<int> activated;
    std::vector<bool> shown;
    int sceneTouches;
  };
  const Case cases[] = {
      {"FirstTapSelectsAndActivates", -1, [](auto& d) { d.tap(on(1)); }, {1}, {false, true, false}, 0},
      {"TapOnTheSelectionActivatesNothing", 0, [](auto& d) { d.tap(on(0)); }, {}, {true, false, false}, 0},
      {"TapOnAnotherItemMovesTheSelection", 0, [](auto& d) { d.tap(on(2)); }, {2}, {false, false, true}, 0},
      {"EndOnTheItemSlidTo",
       0,
       [](auto& d) {
         // The finger lands on item 1 and lifts on item 2 while item 0 is selected. Only item 2
         // activates, so the item under the lift decides, not the one touched first.
         d.touchDown(on(1));
         d.step();
         d.touchMove(on(2));
         d.step();
         d.touchUp(on(2));
         d.step();
       },
       {2},
       {false, false, true},
       0},
      {"EndBesideEveryItemKeepsTheSelection",
       0,
       [beside](auto& d) {
         d.touchDown(on(1));
         d.step();
         d.touchMove(beside);
         d.step();
         d.touchUp(beside);
         d.step();
       },
       {},
       {true, false, false},
       0},
      {"CancelRestoresTheSelection",
       0,
       [](auto& d) {
         d.touchDown(on(1));
         d.step();
         d.touchCancel(on(1));
         d.step();
       },
       {},
       {true, false, false},
       0},
      {"CancelOnTheSelectionKeepsItShown",
       0,
       [](auto& d) {
         d.touchDown(on(0));
         d.step();
         d.touchCancel(on(0));
         d.step();
       },
       {},
       {true, false, false},
       0},
      {"TapBesideEveryItemFallsThroughToTheScene",
       0,
       [beside](auto& d) { d.tap(beside); },
       {},
       {true, false, false},
       1},
      {"TapBesideWithNoSelectionFallsThroughToo",
       -1,
       [](auto& d) { d.tap(Vec2(50, 500)); },
       {},
       {false, false, false},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one menu, so the look left by the previous case is cleared item by item
    // before the selection itself. The cast picks the overload that takes an item rather than an
    // index.
    for (MenuItem* item : items) item->unselected();
    menu->setSelection(static_cast<MenuItem*>(nullptr));
    if (c.selection >= 0) menu->setSelection(c.selection);
    // Cleared after the starting selection is set, so the comparison covers only what the touches
    // cause.
    activated.clear();
    sceneTouches = 0;
    c.touches(*driver);
    EXPECT_EQ(activated, c.activated);
    EXPECT_EQ(shownSelected(), c.shown);
    EXPECT_EQ(sceneTouches, c.sceneTouches);
  }
}

TEST_F(RadioMenuTest, SetSelectionByIndexIgnoresIndexesWithoutAnItem) {
  menu->setSelection(1);
  EXPECT_EQ(menu->getSelection(), items[1]);
  // The items have indexes 0 to 2, so 3 is just past the end and -1 just below the start. Both
  // calls leave item 1 selected.
  menu->setSelection(3);
  menu->setSelection(-1);
  EXPECT_EQ(menu->getSelection(), items[1]);
  EXPECT_EQ(shownSelected(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(activated.empty());
}

TEST_F(RadioMenuTest, AHiddenAncestorOrADisabledMenuLetsTouchesThrough) {
  menu->setSelection(0);
  engine::Node* holder = engine::Node::create();
  // Leaving the scene drops the scene's reference, so this extra one keeps the menu alive until
  // holder has taken its own.
  menu->retain();
  menu->removeFromParent();
  holder->addChild(menu);
  menu->release();
  scene->addChild(holder, 1);
  // Only the parent is hidden. The menu's own visible flag is untouched, so it has to look at its
  // ancestors to let the tap through.
  holder->setVisible(false);
  driver->tap(on(1));
  EXPECT_EQ(sceneTouches, 1);
  holder->setVisible(true);
  menu->setEnabled(false);
  driver->tap(on(1));
  // A running total: one tap passed the hidden parent and one passed the disabled menu.
  EXPECT_EQ(sceneTouches, 2);
  EXPECT_TRUE(activated.empty());
  EXPECT_EQ(shownSelected(), (std::vector<bool>{true, false, false}));
}

}  // namespace
