/*
 * Loads layouts, sends touches through the dispatcher and checks which widget hears what, then
 * covers scroll ranges, text sizes and lookups by name. The fixture puts a touch layout into the
 * scene, with a panel of buttons and a scroll view, and adds a listener behind them. Widget
 * callbacks and that listener append to one list of events, so its order shows who got a touch
 * first and whether it was swallowed. Each touch has an id, and a fresh id starts a separate touch
 * even if an earlier one was never ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/editor/GUIReader.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::Widget;
using Type = ui::Widget::TouchEventType;

// Turns a touch phase into the word that the expected event lists use.
const char* typeName(Type type) {
  switch (type) {
    case Type::BEGAN:
      return "began";
    case Type::MOVED:
      return "moved";
    case Type::ENDED:
      return "ended";
    case Type::CANCELED:
      return "canceled";
  }
  // Reached only by a value outside the four phases.
  return "?";
}

// Shares the touch layout and one event list among the tests, so a missing or extra "scene began"
// tells whether a widget took the touch.
class WidgetTest : public UiTestFixture {
 protected:
  void SetUp() override {
    // The base comes first, as it creates the scene and sets the path that the layout is read
    // from.
    UiTestFixture::SetUp();
    mRoot = GUIReader::getInstance()->widgetFromJsonFile("Scene/test/touch_layout.json");
    ASSERT_NE(mRoot, nullptr) << logText();
    mScene->addChild(mRoot);
    mPanel = static_cast<Widget*>(mRoot->getChildByName("panel"));
    mList = static_cast<ui::ScrollView*>(mRoot->getChildByName("list"));
    // Records every touch that reaches the scene, behind all widgets.
    auto* behind = EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [this](Touch*, Event*) {
      mEvents.push_back("scene began");
      // The listener does not claim the touch, so it hears no later phase and leaves just its
      // "scene began".
      return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(behind, mScene);
  }

  // Logs "name type" for every touch event of the widget.
  void record(Widget* widget) {
    // A failed check leaves this helper but not the calling test.
    ASSERT_NE(widget, nullptr);
    // Copied, so the callback does not have to ask the widget for its name later.
    std::string name = widget->getName();
    widget->addTouchEventListener(
        [this, name](Ref*, Type type) { mEvents.push_back(name + " " + typeName(type)); });
  }

  Widget* mRoot = nullptr;
  Widget* mPanel = nullptr;
  ui::ScrollView* mList = nullptr;
  std::vector<std::string> mEvents;
};

TEST_F(WidgetTest, LooksUpNamesAmongDirectChildrenOnly) {
  ASSERT_NE(mPanel, nullptr);
  // The cast also checks the kind: a widget of another class would give null.
  auto* button = dynamic_cast<ui::Button*>(mPanel->getChildByName("btn"));
  ASSERT_NE(button, nullptr);
  // The button is a grandchild of the root, and this lookup does not go down to it.
  EXPECT_EQ(mRoot->getChildByName("btn"), nullptr);
  EXPECT_NE(mPanel->getChildByName("hidden_parent")->getChildByName("btn_hidden"), nullptr);
  // A scroll view's children sit in its inner container and are found through the view too.
  ASSERT_NE(mList, nullptr);
  Node* row = mList->getChildByName("row_btn");
  ASSERT_NE(row, nullptr);
  // Code that walks up from a row meets the inner container before the view.
  EXPECT_EQ(row->getParent(), mList->getInnerContainer());

  // Defaults and read properties.
  EXPECT_TRUE(button->isTouchEnabled());
  // Unlike a button, an image takes touches only when told to, so touches pass through it by
  // default.
  EXPECT_FALSE(dynamic_cast<ui::ImageView*>(mPanel->getChildByName("cover"))->isTouchEnabled());
  // The anchors differ by kind: a button is placed by its centre, a layout by its bottom-left
  // corner.
  EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(mPanel->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(button->getContentSize(), Size(100, 100));
  EXPECT_FALSE(static_cast<Widget*>(mPanel->getChildByName("btn_disabled"))->isEnabled());

  // Two siblings with one name: the first in file order is found, and the layout still loads.
  Widget* twins = GUIReader::getInstance()->widgetFromJsonString(
      R"({"version": 1, "root": {"kind": "Layout", "children": [
           {"kind": "Widget", "name": "twin", "tag": 1}, {"kind": "Widget", "name": "twin", "tag": 2}]}})",
      "twins.json");
  ASSERT_NE(twins, nullptr) << logText();
  EXPECT_EQ(twins->getChildByName("twin")->getTag(), 1);
  // The duplicate is reported in the log but is no reason to refuse the layout.
  EXPECT_NE(logText().find("duplicate name \"twin\""), std::string::npos) << logText();
}

TEST_F(WidgetTest, ReadsEveryPropertyOfTheSampleLayout) {
  Widget* root = GUIReader::getInstance()->widgetFromJsonFile("Scene/sample/sample_layout.json");
  ASSERT_NE(root, nullptr) << logText();
  Node* panel = root->getChildByName("panel");
  // The values below are those written in the layout file, so editing the sample means editing
  // them too.
  EXPECT_EQ(panel->getTag(), 7);
  EXPECT_EQ(panel->getPosition(), Vec2(100, 200));
  EXPECT_EQ(static_cast<ui::Layout*>(panel)->getBackGroundColor(), Color4B(0, 0, 0, 128));
  auto* icon = dynamic_cast<ui::ImageView*>(panel->getChildByName("icon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getTextureFile(), "icon.png");
  EXPECT_EQ(icon->getOpacity(), 200);
  EXPECT_EQ(icon->getColor(), Color3B(255, 0, 0));
  EXPECT_EQ(icon->getContentSize(), Size(64, 64));
  EXPECT_EQ(panel->getChildByName("btn_ok")->getLocalZOrder(), 2);
  auto* label = dynamic_cast<ui::Text*>(panel->getChildByName("label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "こんにちは");
  EXPECT_EQ(label->getFontName(), "HiraKakuProN-W6");
  EXPECT_FLOAT_EQ(label->getFontSize(), 28);
  EXPECT_EQ(label->getTextHorizontalAlignment(), TextHAlignment::CENTER);
  // The width depends on font metrics, so it is only required to be positive.
  EXPECT_GT(label->getContentSize().width, 0);
  auto* list = dynamic_cast<ui::ScrollView*>(root->getChildByName("list"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isBounceEnabled());
  // The file's inner size is smaller than the view: clamped up to it.
  EXPECT_EQ(list->getInnerContainerSize(), Size(640, 400));
  auto* count = dynamic_cast<ui::TextBMFont*>(list->getChildByName("count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "12");
}

TEST_F(WidgetTest, MalformedOrMissingLayoutsGiveNullAndALogLine) {
  EXPECT_EQ(GUIReader::getInstance()->widgetFromJsonFile("Scene/test/broken_layout.json"), nullptr);
  // The message gives the path to the bad value: the second number (index 1) in the size of the
  // root's first child.
  EXPECT_NE(logText().find("Scene/test/broken_layout.json: /root/children/0/size/1: expected a number"),
            std::string::npos)
      << logText();
  EXPECT_EQ(GUIReader::getInstance()->widgetFromJsonFile("Scene/test/no_such_layout.json"), nullptr);
  EXPECT_NE(logText().find("Scene/test/no_such_layout.json: layout file not found"), std::string::npos);
  // The text breaks off in the middle of an object, so parsing fails before the layout can be
  // read.
  EXPECT_EQ(
      GUIReader::getInstance()->widgetFromJsonString("{\"version\": 1, \"root\": {\"kind\"", "cut.json"),
      nullptr);
  // A syntax error is reported by its byte position, as there is no finished document to give a
  // path in.
  EXPECT_NE(logText().find("cut.json: byte"), std::string::npos);
}

// What a release reports depends on where the finger is at that moment, not on where it has been.
TEST_F(WidgetTest, TouchPhasesArriveInOrderThroughTheDispatcher) {
  Widget* button = static_cast<Widget*>(mPanel->getChildByName("btn"));
  record(button);

  touchBegan(Vec2(300, 300));
  touchMoved(Vec2(310, 305));
  // The highlight follows the finger: on while it is over the button, off when it leaves.
  EXPECT_TRUE(button->isHighlighted());
  touchMoved(Vec2(400, 400));  // outside: still ours, no longer pressed
  EXPECT_FALSE(button->isHighlighted());
  touchEnded(Vec2(320, 320));  // released inside again
  touchBegan(Vec2(300, 300), 1);
  // The same engine call as above, but outside the button the widget reports "canceled" instead of
  // "ended".
  touchEnded(Vec2(600, 300), 1);  // released outside
  touchBegan(Vec2(300, 300), 2);
  // A cancelled touch stays "canceled" even though its point is inside the button.
  touchCancelled(Vec2(300, 300), 2);

  // The move outside is reported like the one inside, so there are two "btn moved". No "scene
  // began" appears, because the button swallowed all three touches.
  std::vector<std::string> expected = {"btn began", "btn moved",    "btn moved", "btn ended",
                                       "btn began", "btn canceled", "btn began", "btn canceled"};
  EXPECT_EQ(mEvents, expected);
}

TEST_F(WidgetTest, WidgetsThatCannotTakeATouchLetItThrough) {
  Widget* hidden =
      static_cast<Widget*>(mPanel->getChildByName("hidden_parent")->getChildByName("btn_hidden"));
  Widget* disabled = static_cast<Widget*>(mPanel->getChildByName("btn_disabled"));
  Widget* button = static_cast<Widget*>(mPanel->getChildByName("btn"));
  // All three are recorded, so if one took a touch by mistake its name would show up in the list.
  record(hidden);
  record(disabled);
  record(button);

  touchBegan(Vec2(150, 450));     // on the button whose parent is hidden
  touchBegan(Vec2(450, 150), 1);  // on the disabled button
  touchBegan(Vec2(150, 150), 2);  // on the image, whose touches are off
  // Turning touches off at run time has the same effect as the states set in the layout.
  button->setTouchEnabled(false);
  touchBegan(Vec2(300, 300), 3);
  // Four touches, four entries from the scene: no widget stopped one.
  std::vector<std::string> expected = {"scene began", "scene began", "scene began", "scene began"};
  EXPECT_EQ(mEvents, expected);

  button->setTouchEnabled(true);
  // Removes the four entries, so the next check covers just the new touch.
  mEvents.clear();
  touchBegan(Vec2(300, 300), 4);
  EXPECT_EQ(mEvents, std::vector<std::string>{"btn began"});  // swallowed: the scene sees nothing
}

// A child's touch area is cut to the scroll view's area, as its picture is. Otherwise rows
// scrolled out of sight would take touches meant for what lies there.
TEST_F(WidgetTest, AWidgetInsideAScrollViewTakesTouchesOnlyInsideTheView) {
  Widget* row = static_cast<Widget*>(mList->getChildByName("row_btn"));
  Widget* low = static_cast<Widget*>(mList->getChildByName("row_btn_low"));
  Widget* button = static_cast<Widget*>(mPanel->getChildByName("btn"));
  record(row);
  record(low);
  record(button);
  // A point within the view, so the row takes the touch as usual.
  touchBegan(Vec2(320, 700));
  touchEnded(Vec2(320, 700));
  // row_btn_low lies at (320, 300) in the world, outside the view, over the panel's button.
  touchBegan(Vec2(320, 300), 1);
  // The last touch goes to the panel's button, not to the row under the same point, and is
  // swallowed before the scene.
  std::vector<std::string> expected = {"row_btn began", "row_btn ended", "btn began"};
  EXPECT_EQ(mEvents, expected);
}

// The widget has to stay usable until its own callback returns, although the callback takes it out
// of the tree.
TEST_F(WidgetTest, AButtonMayRemoveItselfInItsOwnCallback) {
  Widget* button = static_cast<Widget*>(mPanel->getChildByName("btn"));
  int calls = 0;
  button->addTouchEventListener([&calls](Ref* sender, Type type) {
    ++calls;
    // Removed in the last phase, so the callback has run twice by then: once for the start and
    // once for the end.
    if (type == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
  });
  touchBegan(Vec2(300, 300));
  touchEnded(Vec2(300, 300));
  // Later ticks must not reach the removed button either.
  step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mPanel->getChildByName("btn"), nullptr);
  // The same point now belongs to nobody in front, so the scene hears it.
  touchBegan(Vec2(300, 300), 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mEvents, std::vector<std::string>{"scene began"});
}

TEST_F(WidgetTest, AButtonMayTurnItsOwnTouchesOffInItsCallback) {
  Widget* button = static_cast<Widget*>(mPanel->getChildByName("btn"));
  std::vector<Type> types;
  button->addTouchEventListener([&types](Ref* sender, Type type) {
    types.push_back(type);
    // Done in whichever phase arrives first, so it takes effect in the middle of a touch.
    static_cast<Widget*>(sender)->setTouchEnabled(false);
  });
  touchBegan(Vec2(300, 300));
  touchEnded(Vec2(300, 300));
  step(2);
  // The touch was dropped with the setting: its end is not delivered, not even as a cancel.
  EXPECT_EQ(types, std::vector<Type>{Type::BEGAN});
  // Works again for one touch, whose start turns it off once more.
  button->setTouchEnabled(true);
  touchBegan(Vec2(300, 300), 1);
  touchEnded(Vec2(300, 300), 1);
  // The button is off by now, which makes this the one touch that the scene gets.
  touchBegan(Vec2(300, 300), 2);
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(types, (std::vector<Type>{Type::BEGAN, Type::BEGAN}));
  EXPECT_EQ(mEvents, std::vector<std::string>{"scene began"});
}

TEST_F(WidgetTest, AForwardedTouchOnAScrollViewWithItsTouchesOffOnlyRecordsIt) {
  mList->setTouchEnabled(false);
  record(mList);
  Node* inner = mList->getInnerContainer();
  Vec2 before = inner->getPosition();
  // Built by hand and passed straight to the view, as a game does when it forwards a touch; the
  // dispatcher never learns of it.
  Touch touch;
  touch.setTouchInfo(0, Vec2(100, 650), true);
  // False means not claimed, so no later phases are owed to the view.
  EXPECT_FALSE(mList->onTouchBegan(&touch, nullptr));
  // No touch with this id began in the dispatcher, so the move and the end find no receiver.
  touchMoved(Vec2(100, 750));
  touchEnded(Vec2(100, 750));
  step(10);
  EXPECT_EQ(inner->getPosition(), before);
  EXPECT_FALSE(mList->isHighlighted());
  // The widget's callback stays silent too. The scene is missing as well, because the start did
  // not go through the dispatcher.
  EXPECT_TRUE(mEvents.empty());
}

TEST_F(WidgetTest, ScrollViewKeepsItsInnerContainerAtLeastTheViewSize) {
  ui::ScrollView* view = ui::ScrollView::create();
  view->setContentSize(Size(300, 400));
  struct Case {
    Size requested, expected;
  };
  // Width and height are raised separately: in a view of 300 by 400, a request of 500 by 200 keeps
  // its width and becomes 500 by 400.
  const Case cases[] = {{Size(100, 100), Size(300, 400)},
                        {Size(500, 200), Size(500, 400)},
                        {Size(200, 900), Size(300, 900)},
                        {Size(0, 0), Size(300, 400)}};
  for (const Case& c : cases) {
    view->setInnerContainerSize(c.requested);
    EXPECT_EQ(view->getInnerContainerSize(), c.expected);
  }
  // Growing the view re-clamps the container; positions set by the game are kept as given.
  view->setInnerContainerSize(Size(300, 500));
  // The container was 500 high and the view is now 600, so it grows along.
  view->setContentSize(Size(300, 600));
  EXPECT_EQ(view->getInnerContainerSize(), Size(300, 600));
  view->getInnerContainer()->setPosition(0, 250);
  EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(0, 250));
  view->setContentSize(Size(300, 500));  // the container need not grow: it stays where the game put it
  EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(0, 250));
  // Children go to the inner container and are removed from it.
  view->addChild(Node::create());
  view->addChild(Node::create());
  EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 2u);
  // Must empty the container without taking out the container itself, or later additions would
  // have no place to go.
  view->removeAllChildrenWithCleanup(false);
  EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
  EXPECT_EQ(view->getChildrenCount(), 1u);  // the inner container itself
  view->addChild(Node::create());
  // The other spelling of the call has to follow the same route.
  view->removeAllChildren(false);
  EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
  EXPECT_EQ(view->getChildrenCount(), 1u);
}

TEST_F(WidgetTest, ScrollViewDragsWithinItsRangeOnlyWhenItsOwnTouchesAreOn) {
  Node* inner = mList->getInnerContainer();
  // Checked first because every position below is counted from it; -400 is also the low end of the
  // range.
  ASSERT_EQ(inner->getPosition(), Vec2(0, -400));  // top of the container at the top of the view
  // Own touches on: drags move the container vertically, kept within [-400, 0].
  touchBegan(Vec2(100, 650));
  // The finger goes up by 100, so -400 becomes -300. The 30 points sideways do nothing in a
  // vertical view.
  touchMoved(Vec2(130, 750));
  EXPECT_EQ(inner->getPosition(), Vec2(0, -300));
  // Another 350 points would give 50, past the end, so the container stops at 0.
  touchMoved(Vec2(130, 1100));
  EXPECT_EQ(inner->getPosition(), Vec2(0, 0));
  touchEnded(Vec2(130, 1100));
  // Half a second of ticks shows that the container stays at the end after the release.
  step(30);
  EXPECT_EQ(inner->getPosition(), Vec2(0, 0));

  // Own touches off: a touch forwarded by the game only records it; nothing moves by itself.
  mList->setTouchEnabled(false);
  inner->setPosition(0, 120);  // out of range, as a controller may set it
  touchBegan(Vec2(100, 650), 1);
  touchMoved(Vec2(100, 700), 1);
  touchEnded(Vec2(100, 700), 1);
  // With the view's own touches on, a position of 120 could not be reached by dragging. With them
  // off, nothing pulls it back either.
  step(30);
  EXPECT_EQ(inner->getPosition(), Vec2(0, 120));
}

// With bouncing on, the range may be left while the finger is down and is restored only after it
// lifts.
TEST_F(WidgetTest, BouncingScrollViewReturnsIntoRangeAfterRelease) {
  mList->setBounceEnabled(true);
  Node* inner = mList->getInnerContainer();
  touchBegan(Vec2(100, 650));
  // 100 points down from -400 gives -500, which is not cut to the range here.
  touchMoved(Vec2(100, 550));
  EXPECT_EQ(inner->getPosition(), Vec2(0, -500));  // pulled past the end while held
  touchEnded(Vec2(100, 550));
  // One second is enough for the way back to -400.
  step(60);
  EXPECT_EQ(inner->getPosition(), Vec2(0, -400));
}

// By default the size comes from the elements; once that is turned off, the size set by the caller
// holds.
TEST_F(WidgetTest, RichTextSizesFollowItsElementsUnlessFixed) {
  ui::RichText* text = ui::RichText::create();
  text->pushBackElement(ui::RichElementText::create(0, Color3B::RED, 255, "ab", "Arial", 20));
  text->pushBackElement(ui::RichElementText::create(1, Color3B::BLACK, 255, "cde", "Arial", 30));
  Size measured = text->getTextSize();
  EXPECT_GT(measured.width, 0);
  // Adding elements has already updated the size, with no step in between.
  EXPECT_EQ(text->getContentSize(), measured);
  text->ignoreContentAdaptWithSize(false);
  text->setContentSize(Size(500, 40));
  EXPECT_EQ(text->getContentSize(), Size(500, 40));
  // A third element would widen a text that adapts; here the fixed size must not change.
  text->pushBackElement(ui::RichElementText::create(2, Color3B::BLUE, 128, "f", "Arial", 20));
  EXPECT_EQ(text->getContentSize(), Size(500, 40));
  // A fixed size does not keep elements out: the new one is stored after the others.
  EXPECT_EQ(text->getElements().size(), 3u);
  EXPECT_EQ(text->getElements()[2]->getTag(), 2);
}

// Setting a size switches between two modes: a real area fixes the size, a zero one returns to
// measuring the text.
TEST_F(WidgetTest, TextSizeFollowsTheTextUnlessAnAreaIsSet) {
  ui::Text* text = ui::Text::create("ab", "Arial", 20);
  Size two = text->getContentSize();
  EXPECT_GT(two.width, 0);
  text->setString("abcd\nab");
  EXPECT_GT(text->getContentSize().width, two.width);
  // The line break makes two lines, so the height doubles, while the width follows the longer
  // line.
  EXPECT_FLOAT_EQ(text->getContentSize().height, two.height * 2);
  text->setContentSize(Size(300, 40));
  text->setString("a much longer line than before");
  EXPECT_EQ(text->getContentSize(), Size(300, 40));
  // Zero does not make the text vanish. It ends the fixed area, and the next text is measured as
  // at the start.
  text->setContentSize(Size::ZERO);
  text->setString("ab");
  EXPECT_EQ(text->getContentSize(), two);
}

TEST_F(WidgetTest, AGameListenerOnATouchWidgetSeesEachPhaseBeforeTheWidgetSwallows) {
  Widget* button = static_cast<Widget*>(mPanel->getChildByName("btn"));
  record(button);
  // Like a list row: a non-swallowing listener that claims touches inside the button.
  auto* game = EventListenerTouchOneByOne::create();
  // If it swallowed, the widget's own listener would never hear the touch.
  game->setSwallowTouches(false);
  game->onTouchBegan = [this, button](Touch* touch, Event*) {
    // Logged before the hit test, so touches that miss the button appear in the list as well.
    mEvents.push_back("game began");
    // The answer decides whether the later phases arrive, so only touches on the button bring
    // "game moved" or "game ended".
    return button->hitTest(touch->getLocation());
  };
  game->onTouchMoved = [this](Touch*, Event*) { mEvents.push_back("game moved"); };
  game->onTouchEnded = [this](Touch*, Event*) { mEvents.push_back("game ended"); };
  game->onTouchCancelled = [this](Touch*, Event*) { mEvents.push_back("game cancelled"); };
  // Attached to the same node as the widget's own listener, which was there before, yet this one
  // has to hear each phase first.
  button->getEventDispatcher()->addEventListenerWithSceneGraphPriority(game, button);

  touchBegan(Vec2(300, 300));
  touchMoved(Vec2(310, 305));
  touchEnded(Vec2(310, 305));
  touchBegan(Vec2(10, 10), 1);  // outside the button: neither claims, the scene behind gets it
  touchEnded(Vec2(10, 10), 1);
  // Turning the widget's touches off and on again keeps its own listener after the game's.
  button->setTouchEnabled(false);
  button->setTouchEnabled(true);
  touchBegan(Vec2(300, 300), 2);
  touchCancelled(Vec2(300, 300), 2);

  // The second touch gives "game began" and "scene began" with no ending, since neither claimed
  // it. The spellings differ on purpose in the last pair: "cancelled" is logged by the game's
  // listener, "canceled" by the widget's callback.
  std::vector<std::string> expected = {"game began", "btn began", "game moved",     "btn moved",
                                       "game ended", "btn ended", "game began",     "scene began",
                                       "game began", "btn began", "game cancelled", "btn canceled"};
  EXPECT_EQ(mEvents, expected);
}

// Unlike getChildByName(), this search goes through all levels, including hidden widgets and the
// content of a scroll view.
TEST_F(WidgetTest, SeeksWidgetsByNameThroughTheWholeTreeParentFirst) {
  Node* hidden = mPanel->getChildByName("hidden_parent")->getChildByName("btn_hidden");
  EXPECT_EQ(ui::Helper::seekWidgetByName(mRoot, "btn_hidden"), hidden);
  EXPECT_EQ(ui::Helper::seekWidgetByName(mRoot, "row_btn_low"), mList->getChildByName("row_btn_low"));
  // The start itself is a candidate, not just what lies below it.
  EXPECT_EQ(ui::Helper::seekWidgetByName(mRoot, "root"), mRoot);
  EXPECT_EQ(ui::Helper::seekWidgetByName(mPanel, "list"), nullptr);  // not below the panel
  EXPECT_EQ(ui::Helper::seekWidgetByName(mRoot, "no_such_widget"), nullptr);
  // An empty name gives null, and so does a missing start on the next line, so callers can pass on
  // a failed lookup.
  EXPECT_EQ(ui::Helper::seekWidgetByName(mRoot, ""), nullptr);
  EXPECT_EQ(ui::Helper::seekWidgetByName(nullptr, "btn"), nullptr);

  // Depth first: a child of the first sibling comes before a later sibling of the same name.
  Widget* tree = GUIReader::getInstance()->widgetFromJsonString(
      R"({"version": 1, "root": {"kind": "Layout", "children": [
           {"kind": "Widget", "name": "a", "children": [{"kind": "Widget", "name": "x", "tag": 1}]},
           {"kind": "Widget", "name": "x", "tag": 2}]}})",
      "seek.json");
  ASSERT_NE(tree, nullptr) << logText();
  // The first child is not called "x" itself, but the one it holds is met before the second child.
  EXPECT_EQ(ui::Helper::seekWidgetByName(tree, "x")->getTag(), 1);
}

TEST_F(WidgetTest, ScrollViewTakesItsDirectionAsANumberAndFindsTagsInItsContainer) {
  using Direction = ui::ScrollView::Direction;
  struct Case {
    int number;
    Direction expected;
  };
  // 0 to 3 are the known directions. Other numbers, negative ones too, become BOTH, so the view
  // still scrolls.
  const Case cases[] = {{1, Direction::VERTICAL}, {2, Direction::HORIZONTAL}, {0, Direction::NONE},
                        {3, Direction::BOTH},     {7, Direction::BOTH},       {-1, Direction::BOTH}};
  for (const Case& c : cases) {
    mList->setDirection(c.number);
    EXPECT_EQ(mList->getDirection(), c.expected) << c.number;
  }
  // The fallback leaves a log line that names the number it was given.
  EXPECT_NE(logText().find("setDirection: 7 is not a direction"), std::string::npos) << logText();

  Node* row = mList->getChildByName("row_btn");
  row->setTag(42);
  // The row is a child of the container, so the view has to search there for tags as it does for
  // names.
  EXPECT_EQ(mList->getChildByTag(42), row);
  mList->removeChildByTag(42);
  EXPECT_EQ(mList->getChildByName("row_btn"), nullptr);
  // Just the tagged row is gone; its neighbour stays.
  EXPECT_NE(mList->getChildByName("row_btn_low"), nullptr);
}

TEST_F(WidgetTest, TextWithAFixedAreaWrapsItsLinesLikeALabel) {
  const std::string words = "one two three four five six";
  ui::Text* text = ui::Text::create(words, "Arial", 20);
  // Without an area nothing limits the width, so the words stay on one line.
  EXPECT_EQ(text->getLines(), std::vector<std::string>{words});
  text->setTextAreaSize(Size(100, 200));
  EXPECT_EQ(text->getContentSize(), Size(100, 200));
  std::vector<std::string> lines = text->getLines();
  ASSERT_GT(lines.size(), 1u);
  const FontMetrics* metrics = FontMetrics::getInstance();
  // Wrapping is checked by measuring each line rather than by fixed texts, so the test does not
  // depend on where exactly the breaks fall.
  for (const std::string& line : lines) EXPECT_LE(metrics->lineWidth("Arial", 20, line), 100) << line;
  // The label gets the same width but no fixed height, and both must break the words into equally
  // many lines.
  Label* label = Label::createWithSystemFont(words, "Arial", 20, Size(100, 0));
  EXPECT_EQ(lines.size(), label->getStringNumLines());

  // Adapting to the content again gives one line; turning it off keeps the size it has then.
  text->ignoreContentAdaptWithSize(true);
  EXPECT_EQ(text->getLines().size(), 1u);
  Size oneLine = text->getContentSize();
  text->ignoreContentAdaptWithSize(false);
  EXPECT_EQ(text->getContentSize(), oneLine);
  // The kept width is just right for the old words, so the extra one no longer fits and the text
  // wraps within the same size.
  text->setString(words + " seven");
  EXPECT_EQ(text->getContentSize(), oneLine);
  EXPECT_GT(text->getLines().size(), 1u);
}

}  // namespace
}  // namespace engine
