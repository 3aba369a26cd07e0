/*
 * Exercises the vertical and horizontal scroll controllers, which take over a ScrollView and move
 * its inner container themselves. Touches go from the driver to a listener on the owner layer,
 * which passes them to the controller; a scheduled call on the same layer then runs the
 * controller's update each frame, and the tests read the container's position back through
 * innerAxis(). Because movement happens in update, a touch needs a driver step before its effect
 * can be checked. Most checks are written along the scroll axis, so the same numbers serve both
 * directions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/Layer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/EIFUIHorizontalScrollView.h"
#include "game/ui/IFUIScrollView.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;
using engine::ui::ScrollView;

// Added at both ends of the container along the axis, which makes it 1200 + 2 * 218 = 1636 long.
constexpr float kMargin = 218;

// A 400 x 600 view at the origin over a 1200-long container (along the axis) holding one child at 100,
// driven by a controller that an owner layer feeds with its touches and a call per frame.
class ScrollControllerTest : public UiFixture {
 protected:
  enum class Kind { kVertical, kHorizontal };

  void build(Kind kind, int start) {
    // A test may build several times. An old owner left in the scene would keep feeding touches
    // and updates to whichever controller is current, so the new one would be driven twice a
    // frame.
    if (owner) owner->removeFromParent();  // with its listener and schedule
    mKind = kind;
    view = ScrollView::create();
    view->setContentSize(engine::Size(400, 600));
    view->setInnerContainerSize(vertical() ? engine::Size(400, 1200) : engine::Size(1200, 600));
    child = engine::Node::create();
    child->setPosition(Vec2(100, 100));
    view->addChild(child);
    if (vertical()) {
      auto c = std::make_unique<IFUIScrollView>();
      // The controller takes the view over after the child is in place, because it also shifts the
      // child by the margin.
      c->setScrollView(view, kMargin, static_cast<EIFUIScrollViewStartPosition>(start));
      controller = std::move(c);
    } else {
      auto c = std::make_unique<EIFUIHorizontalScrollView>();
      c->setScrollView(view, kMargin, static_cast<EIFUIHorizontalScrollViewStartPos>(start));
      controller = std::move(c);
    }
    owner = engine::Layer::create();
    owner->addChild(view);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch is claimed whatever the controller does with it, so the later moves and the lift
    // arrive here too.
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
      controller->onTouchBegan(t, e);
      return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { controller->onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { controller->onTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  owner);
    owner->schedule([this](float dt) { controller->update(dt); }, "scroll");
    scene->addChild(owner);
    driver->step();  // the first update places the container
  }
  void TearDown() override {
    // The controller is dropped before the base fixture takes down the scene that holds its view.
    controller.reset();
    UiFixture::TearDown();
  }

  bool vertical() const { return mKind == Kind::kVertical; }
  // A point `along` the axis, in the middle of the view across it.
  Vec2 at(float along) const { return vertical() ? Vec2(200, along) : Vec2(along, 300); }
  float innerAxis() const {
    const Vec2& p = view->getInnerContainer()->getPosition();
    return vertical() ? p.y : p.x;
  }
  // The resting position at the far end, with the margin kept out of sight. Vertically it is
  // -(1636 - 600 - 218) = -818, horizontally -(1636 - 400 - 218) = -1018. The other end rests at
  // -218.
  float lower() const { return -(1200 + 2 * kMargin - (vertical() ? 600 : 400) - kMargin); }
  // Five moves in one frame: the smoothed offset then equals the finger's distance from its start.
  void dragTo(float along) {
    for (int i = 0; i < 5; ++i) driver->touchMove(at(along));
    driver->step();
  }
  // Moves a frame apart, ending with the finger lifted on the last point.
  void flick(float from, float step, int moves, int stillFrames) {
    // For example, flick(300, 20, 3, 0) presses at 300, moves to 320, 340 and 360 in separate
    // frames and lifts at 360. A positive stillFrames holds the finger in place before the lift.
    driver->touchDown(at(from));
    driver->step();
    for (int i = 1; i <= moves; ++i) {
      driver->touchMove(at(from + i * step));
      driver->step();
    }
    driver->step(stillFrames);
    driver->touchUp(at(from + moves * step));
    driver->step();
  }

  Kind mKind = Kind::kVertical;
  engine::Layer* owner = nullptr;
  ScrollView* view = nullptr;
  engine::Node* child = nullptr;
  std::unique_ptr<ScrollController> controller;
};

TEST_F(ScrollControllerTest, SetUpTakesTheViewOverAndStartsAtTheChosenEnd) {
  struct Case {
    Kind kind;
    int start;
    bool startsAtLower;
  };
  const Case cases[] = {
      {Kind::kVertical, EIFUIScrollViewStartPosition_Top, true},
      {Kind::kVertical, EIFUIScrollViewStartPosition_Bottom, false},
      {Kind::kHorizontal, EIFUIHorizontalScrollViewStartPos_Left, false},
      {Kind::kHorizontal, EIFUIHorizontalScrollViewStartPos_Right, true},
  };
  for (const Case& c : cases) {
    // Joins kind and start into one number for the failure message: horizontal with start 1 reads
    // as 11.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.start);
    build(c.kind, c.start);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->isBounceEnabled());
    EXPECT_EQ(view->getDirection(),
              vertical() ? ScrollView::Direction::VERTICAL : ScrollView::Direction::HORIZONTAL);
    // The child moves by the margin along the scroll axis only, from 100 to 318, so it keeps its
    // place relative to the original content.
    EXPECT_EQ(child->getPosition(), vertical() ? Vec2(100, 100 + kMargin) : Vec2(100 + kMargin, 100));
    const engine::Size inner = view->getInnerContainerSize();
    EXPECT_EQ(vertical() ? inner.height : inner.width, 1200 + 2 * kMargin);
    // y grows upwards, so the top of a vertical list shows when its container is lowest. A
    // horizontal list shows its right end at its lowest x.
    const float expected = c.startsAtLower ? lower() : -kMargin;
    EXPECT_FLOAT_EQ(innerAxis(), expected);
    EXPECT_FLOAT_EQ(controller->getPosition(), expected);
    driver->step(10);
    EXPECT_FLOAT_EQ(innerAxis(), expected) << "resting at an end it stays";
  }
}

TEST_F(ScrollControllerTest, AQuickFlickCoastsAndSlowsBySixPercentAFrame) {
  for (Kind kind : {Kind::kVertical, Kind::kHorizontal}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The end with the lowest container position, so the flick moves away from it.
    build(kind, kind == Kind::kVertical ? static_cast<int>(EIFUIScrollViewStartPosition_Top)
                                        : static_cast<int>(EIFUIHorizontalScrollViewStartPos_Right));
    // Points 320, 340, 360 and the lift at 360: (320 - 360) x 1.3 / 4 = -13, so the list coasts at +13.
    flick(300, 20, 3, 0);
    EXPECT_FALSE(controller->isDragging());
    // The frame that handles the lift has already slowed the speed once, so 13 * 0.94 = 12.22 is
    // left.
    EXPECT_FLOAT_EQ(controller->getVelocity(), 13 * 0.94f);
    float last = innerAxis();
    // The next frame moves by 12.22, the one after by 11.49. Ten such steps add up to about 94,
    // well short of the 600 or more between the two ends, so no pull-back disturbs the numbers.
    float expectedStep = 13 * 0.94f;
    for (int frame = 0; frame < 10; ++frame) {
      driver->step();
      EXPECT_NEAR(innerAxis() - last, expectedStep, 1e-3) << frame;
      last = innerAxis();
      expectedStep *= 0.94f;
    }
  }
}

TEST_F(ScrollControllerTest, ASlowReleaseStopsWhereTheFingerLeftIt) {
  build(Kind::kVertical, EIFUIScrollViewStartPosition_Top);
  // The same movement as the quick flick, but the finger rests for three frames before it lifts,
  // which leaves no speed to coast with.
  flick(300, 20, 3, 3);
  const float released = innerAxis();
  EXPECT_GT(released, lower()) << "the drag moved the list";
  driver->step(10);
  EXPECT_FLOAT_EQ(innerAxis(), released);
  EXPECT_FLOAT_EQ(controller->getVelocity(), 0);
}

TEST_F(ScrollControllerTest, PastAnEndThirtyPercentShowsAndSeventyPercentIsPulledBackEachFrame) {
  struct Case {
    Kind kind;
    int start;
    float drag;  // along the axis, away from the list
  };
  const Case cases[] = {
      {Kind::kVertical, EIFUIScrollViewStartPosition_Bottom, +100},
      {Kind::kVertical, EIFUIScrollViewStartPosition_Top, -100},
      {Kind::kHorizontal, EIFUIHorizontalScrollViewStartPos_Left, +100},
      {Kind::kHorizontal, EIFUIHorizontalScrollViewStartPos_Right, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.start);
    build(c.kind, c.start);
    // The list starts at rest on an end, so the drag goes straight past it and end serves as the
    // zero for the overshoot.
    const float end = innerAxis();
    driver->touchDown(at(300));
    driver->step();
    dragTo(300 + c.drag);
    // A drag of 100 past the end shows as 30.
    EXPECT_NEAR(innerAxis() - end, 0.3f * c.drag, 1e-3);
    // The finger rests before it lifts, so only the pull-back moves the list afterwards, not
    // leftover speed.
    driver->step(3);
    driver->touchUp(at(300 + c.drag));
    driver->step();
    float overshoot = 0.3f * c.drag;
    for (int frame = 0; frame < 4; ++frame) {
      // From 30 the overshoot falls to 9, 2.7, 0.81 and 0.243. The first value is already reached
      // in the frame of the lift, so the check comes before the step.
      overshoot *= 0.3f;
      EXPECT_NEAR(innerAxis() - end, overshoot, 1e-3) << frame;
      driver->step();
    }
  }
}

TEST_F(ScrollControllerTest, TheStopFlagFreezesTheListWhateverTheTouches) {
  build(Kind::kVertical, EIFUIScrollViewStartPosition_Top);
  controller->setStopFlg(true);
  const float before = innerAxis();
  // Both a flick and a drag that stays down are tried while the flag is set. The second finger
  // press is left unlifted for the check after the flag is cleared.
  flick(300, 40, 3, 0);
  driver->touchDown(at(300));
  driver->step();
  dragTo(700);
  driver->step(5);
  EXPECT_FLOAT_EQ(innerAxis(), before);
  controller->setStopFlg(false);
  driver->step();
  EXPECT_GT(innerAxis(), before) << "released, it follows the finger still down";
}

TEST_F(ScrollControllerTest, SetInnerPositionIsTheNewRestingPlace) {
  build(Kind::kVertical, EIFUIScrollViewStartPosition_Top);
  // -500 lies between the ends at -818 and -218, so nothing pulls the list away from it.
  controller->setInnerPosition(Vec2(0, -500));
  EXPECT_FLOAT_EQ(controller->getPosition(), -500);
  driver->step(3);
  EXPECT_FLOAT_EQ(innerAxis(), -500);
  driver->touchDown(at(300));
  driver->step();
  dragTo(350);
  // The drag counts from the position that was set: -500 + 50 = -450.
  EXPECT_FLOAT_EQ(innerAxis(), -450);
}

}  // namespace
