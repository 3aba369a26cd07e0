/*
 * Checks that SceneTestDriver sends touches to nodes chosen by name or path, and refuses with a
 * reason when a real touch could not reach them. An empty string from tapNode(), pressNode() or
 * dragNode() means success; otherwise the string is the fault. The fixture shows a bar of buttons
 * whose touch listeners write lines such as "btn_ok began @2", with frames counted from the start
 * of the test. These lines show which button got a touch, in which phase and when.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/editor/GUIReader.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/testing/SceneTestDriver.h"
#include "engine/ui/Widget.h"
#include "game/app/DesignSize.h"

namespace engine {
namespace {

// A menu bar of two buttons that each hold an on-state child of the same name, and a plain button.
const char* const kBar = R"({ "version": 1, "root": { "kind": "Layout", "name": "bar", "size": [640, 200],
  "children": [
    { "kind": "Layout", "name": "btn_shop", "position": [0, 0], "size": [200, 200],
      "children": [ { "kind": "Button", "name": "btn_on", "position": [100, 100], "size": [120, 120] } ] },
    { "kind": "Layout", "name": "btn_farm", "position": [300, 0], "size": [200, 200],
      "children": [ { "kind": "Button", "name": "btn_on", "position": [100, 100], "size": [120, 120] } ] },
    { "kind": "Button", "name": "btn_ok", "position": [560, 100], "size": [100, 100] } ] } })";

class TouchByNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the first step, so the step in showBar() is frame 1 and the first touch of a
    // test begins at frame 2.
    firstFrame = Director::getInstance()->getTotalFrames();
    showBar();
  }

  // A new scene holding the bar, running from the next step.
  void showBar() {
    scene = Scene::create();
    bar = GUIReader::getInstance()->widgetFromJsonString(kBar, "bar.json");
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    // The listeners are attached before the scene runs, so watch() has to search this scene
    // explicitly.
    for (const char* path : {"btn_shop/btn_on", "btn_farm/btn_on", "btn_ok"}) watch(path);
    // The first call of a test starts the director with a scene, while later calls, made when one
    // is already running, replace it.
    if (driver.runningScene())
      Director::getInstance()->replaceScene(scene);
    else
      Director::getInstance()->runWithScene(scene);
    driver.step();
    // Drops events from an earlier bar, so a test sees only what happens after this point.
    events.clear();
  }

  // Searches the running scene, so it finds the current bar only after showBar() has made its
  // step.
  ui::Widget* widget(const std::string& path) { return static_cast<ui::Widget*>(driver.findByPath(path)); }
  void watch(const std::string& path) {
    ui::Widget* w = static_cast<ui::Widget*>(driver.findByPath(path, scene));
    w->addTouchEventListener([this, path](Ref*, ui::Widget::TouchEventType type) {
      // Indexed by the numeric value of the event type, so the order of the names must match the
      // order of the enum. The path is captured by value because the callback outlives this call.
      const char* names[] = {"began", "moved", "ended", "canceled"};
      events.push_back(path + " " + names[static_cast<int>(type)] + " @" +
                       std::to_string(Director::getInstance()->getTotalFrames() - firstFrame));
    });
  }
  // A full-screen layer above everything that claims every touch; swallowing, as a modal dialog does.
  void coverWithDialog(bool swallow = true) {
    LayerColor* dialog = LayerColor::create(Color4B(0, 0, 0, 128));
    dialog->setName("dialog");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // Returning true claims the touch wherever it lands. Whether nodes behind still get it depends
    // on the swallow flag alone.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
    // The z order of 10 puts the dialog in front of the bar, which was added with the default
    // order, so it is offered touches first.
    scene->addChild(dialog, 10);
  }

  SceneTestDriver driver{kDesignSize};
  Scene* scene = nullptr;
  ui::Widget* bar = nullptr;
  std::vector<std::string> events;
  unsigned long firstFrame = 0;  // frames are counted from the test's start
};

TEST_F(TouchByNameTest, ATapReachesTheNodeAtItsCentreAndAPathPicksAmongSameNamedChildren) {
  // A tap takes two frames: the touch begins in one and ends in the next. With frame 1 spent in
  // showBar(), that gives 2 and 3, and the second tap below gives 4 and 5.
  EXPECT_EQ(driver.tapNode("btn_farm/btn_on"), "");
  EXPECT_EQ(events, (std::vector<std::string>{"btn_farm/btn_on began @2", "btn_farm/btn_on ended @3"}));
  events.clear();
  EXPECT_EQ(driver.tapNode("btn_on"), "") << "a bare name is the first in the tree";
  EXPECT_EQ(events, (std::vector<std::string>{"btn_shop/btn_on began @4", "btn_shop/btn_on ended @5"}));

  Vec2 point;
  // The aim point is the centre of the button in screen coordinates: btn_farm starts at x 300 and
  // its child sits at 100 within it, so x is 400.
  EXPECT_EQ(driver.aimAt("btn_farm/btn_on", nullptr, &point), "");
  EXPECT_FLOAT_EQ(point.x, 400);
  EXPECT_FLOAT_EQ(point.y, 100);
  // The fault names the part of the path that failed and the last part that was found.
  EXPECT_EQ(driver.tapNode("btn_farm/btn_off"),
            "\"btn_farm/btn_off\": no node named \"btn_off\" below \"btn_farm\"");
}

TEST_F(TouchByNameTest, ATapOrPressIsRefusedWithTheReasonAndNothingReachesTheNode) {
  struct Case {
    const char* path;
    // Runs after a new bar is shown, so it looks up its widget afresh and spoils that bar only.
    std::function<void()> arrange;
    const char* fault;
  };
  // Each case breaks one condition for a touch. The button moved to x 700 lies beyond the 640 wide
  // screen, and a hidden parent is named by its own path, not by that of the button.
  const std::vector<Case> cases = {
      {"btn_ok", [&] { widget("btn_ok")->setVisible(false); }, "\"btn_ok\" is hidden"},
      {"btn_shop/btn_on", [&] { widget("btn_shop")->setVisible(false); },
       "\"btn_shop/btn_on\" is inside hidden \"bar/btn_shop\""},
      {"btn_ok", [&] { widget("btn_ok")->setEnabled(false); }, "\"btn_ok\" is disabled"},
      {"btn_ok", [&] { widget("btn_ok")->setTouchEnabled(false); }, "\"btn_ok\" does not take touches"},
      {"btn_ok", [&] { widget("btn_ok")->setPositionX(700); }, "\"btn_ok\" is off screen at (700.0, 100.0)"},
      {"btn_ok", [&] { coverWithDialog(); }, "\"btn_ok\" at (560.0, 100.0) is covered by \"dialog\""},
      {"btn_cancel", [] {}, "\"btn_cancel\": no node named \"btn_cancel\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // A new scene undoes what the previous case changed, including a dialog laid over the bar.
    showBar();
    c.arrange();
    EXPECT_EQ(driver.tapNode(c.path), c.fault);
    // Pressing goes through the same refusal as tapping, and the empty event list shows that
    // neither call let the button see a touch.
    EXPECT_EQ(driver.pressNode(c.path), c.fault);
    EXPECT_EQ(events, std::vector<std::string>{});
  }
}

TEST_F(TouchByNameTest, OnlyASwallowingClaimantCoversAndItsTouchIsCancelledSoItHoldsNothing) {
  coverWithDialog(false);
  EXPECT_EQ(driver.pressNode("btn_ok"), "")
      << "a claimant in front that lets the touch through covers nothing";
  // While the touch is held, both the dialog and the button have claimed it, so it must be checked
  // before the release.
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getClaimingNodes(0).size(), 2u);
  driver.release();
  EXPECT_EQ(events, (std::vector<std::string>{"btn_ok began @2", "btn_ok ended @3"}));

  coverWithDialog(true);
  EXPECT_NE(driver.tapNode("btn_ok"), "");
  // Finding out what covers the button involves a touch that the dialog claims. That touch must be
  // cancelled, or the dialog would still hold it here.
  EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->getClaimingNodes(0).empty());
}

TEST_F(TouchByNameTest, MenuItemsAreTappedThroughTheirMenuAndADisabledOneIsRefused) {
  int activated = 0;
  MenuItemLabel* item =
      MenuItemLabel::create(Label::createWithSystemFont("OK", "", 40), [&](Ref*) { ++activated; });
  item->setName("menu_ok");
  Menu* menu = Menu::create(item, nullptr);
  menu->setPosition(Vec2(320, 800));
  scene->addChild(menu);
  // Runs a frame with the menu in the scene before anything is tapped.
  driver.step();

  EXPECT_EQ(driver.tapNode("menu_ok"), "");
  EXPECT_EQ(activated, 1);
  item->setEnabled(false);
  EXPECT_EQ(driver.tapNode("menu_ok"), "\"menu_ok\" is disabled");
  // The item is enabled again first, so that the disabled menu is the one remaining reason for the
  // refusal.
  item->setEnabled(true);
  menu->setEnabled(false);
  EXPECT_EQ(driver.tapNode("menu_ok"), "\"menu_ok\" is in a disabled menu");
  // Still 1 from the first tap, so neither refused tap ran the callback.
  EXPECT_EQ(activated, 1);
}

TEST_F(TouchByNameTest, APressHoldsUntilReleasedAndADragMovesAtTheGivenFrames) {
  // The touch begins at frame 2 and is held for 30 more frames, up to 32. The release then takes
  // frame 33.
  EXPECT_EQ(driver.pressNode("btn_ok", 30), "");
  EXPECT_EQ(events, (std::vector<std::string>{"btn_ok began @2"}));
  EXPECT_TRUE(widget("btn_ok")->isHighlighted());
  driver.release();
  EXPECT_EQ(events.back(), "btn_ok ended @33");
  events.clear();

  // The drag starts at frame 34 and acts every 3 frames: two moves at 37 and 40, one for each
  // point, and the end at 43.
  EXPECT_EQ(driver.dragNode("btn_ok", {Vec2(0, 10), Vec2(0, 20)}, 3), "");
  EXPECT_EQ(events, (std::vector<std::string>{"btn_ok began @34", "btn_ok moved @37", "btn_ok moved @40",
                                              "btn_ok ended @43"}));
}

}  // namespace
}  // namespace engine
