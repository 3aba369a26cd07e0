/*
 * Tests the banner module against a view whose frame size each test can choose. Calls on
 * NendModule go out to the Java recording services, whose log shows the values sent, while ad
 * events come back through the director's event dispatcher into the fixture's list. The module,
 * director and dispatcher are shared by the process, so SetUp and TearDown reset what a test
 * changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/NendModule.h"
#include "engine/director/Director.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GLView.h"
#include "tests/platform/JvmHarness.h"

using engine::NendModule;

namespace {

class NendModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    NendModule::resetForTest();
    view = engine::GLView::create("test");
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        NendModule::kDelegateEvent, [this](engine::EventCustom* e) {
          // Copies the event value, so the list does not depend on the sender's data after the
          // dispatch.
          events.push_back(*static_cast<NendModule::AdEvent*>(e->getUserData()));
        });
  }
  void TearDown() override {
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(
        NendModule::kDelegateEvent);
    // Hidden methods would otherwise stay missing for later tests.
    engine::JniHelper::clearHiddenMethodsForTest();
    NendModule::resetForTest();
  }
  void frame(float width, float height) {
    view->setFrameSize(width, height);
    // Set again after the frame size, so that scale and bars are worked out from the new frame.
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
  }
  engine::GLView* view = nullptr;
  std::vector<NendModule::AdEvent> events;
};

TEST_F(NendModuleTest, CentredPositionInFramePixels) {
  struct Case {
    float frameW, frameH, width, designY, x, y;
  };
  // Design y counts up from the bottom, the result down from the top. For 1080x1920 the scale is
  // min(1080/640, 1920/1136) = 1.6875, so the picture is 1917 px high and leaves 1.5 px bars.
  // Design y 0 gives 1920 - 1.5 = 1918.5, and x is (1080 - 600) / 2 = 240. The width is in frame
  // pixels and is not scaled.
  const Case cases[] = {
      {1080, 1920, 600, 0, 240, 1918.5f},  // bars of 1.5 px at top and bottom
      {1080, 1920, 600, 1136, 240, 1.5f},
      {768, 1024, 600, 568, 84, 512},  // bars at the sides
      {640, 1136, 600, 40, 20, 1096},
  };
  for (const Case& c : cases) {
    frame(c.frameW, c.frameH);
    engine::Vec2 at = NendModule::getCenterHolPosition(c.width, c.designY);
    EXPECT_NEAR(at.x, c.x, 0.01) << c.frameW << "x" << c.frameH << " y " << c.designY;
    EXPECT_NEAR(at.y, c.y, 0.01) << c.frameW << "x" << c.frameH << " y " << c.designY;
  }
}

TEST_F(NendModuleTest, BannerIsCreatedAndMovedThroughJava) {
  frame(1080, 1920);
  NendModule::createNADViewCenterHol("0123456789abcdef0123456789abcdef01234567", "123456", 600, 500, 0);
  NendModule::setPositionY(600, 1136);
  EXPECT_EQ(JvmHarness::takeLog(),
            "createAdView|0123456789abcdef0123456789abcdef01234567|123456|600.0|500.0|240.0|1918.5\n"
            "setAdPosition|240.0|1.5");
  const NendModule::State& state = NendModule::getState();
  EXPECT_TRUE(state.created);
  EXPECT_EQ(state.spotId, "123456");
  EXPECT_FLOAT_EQ(state.position.y, 1.5f);
  // Comparing the whole list also shows that moving the banner sends no event.
  EXPECT_EQ(events, std::vector<NendModule::AdEvent>{NendModule::AdEvent_FinishLoad});

  NendModule::notifyAdEvent(NendModule::AdEvent_ClickAd);
  EXPECT_EQ(events.back(), NendModule::AdEvent_ClickAd);
}

// If Java lacks the methods, the module must not record a banner as created.
TEST_F(NendModuleTest, MissingJavaMethodsChangeNothing) {
  engine::JniHelper::hideMethodForTest("createAdView");
  engine::JniHelper::hideMethodForTest("setPosition");
  NendModule::createNADViewCenterHol("k", "s", 600, 500, 40);
  NendModule::setPositionY(600, 40);
  EXPECT_EQ(JvmHarness::takeLog(), "");
  EXPECT_FALSE(NendModule::getState().created);
  EXPECT_TRUE(events.empty());
}

TEST_F(NendModuleTest, ModuleKeepsItsState) {
  NendModule::createNADViewCenterHol("k", "s", 600, 500, 40);
  NendModule::showNADView();
  NendModule::pause();
  // Pausing leaves the banner marked as shown; the two flags are independent.
  EXPECT_TRUE(NendModule::getState().shown);
  EXPECT_TRUE(NendModule::getState().paused);
  NendModule::resume();
  NendModule::hideNADView();
  EXPECT_FALSE(NendModule::getState().shown);
  EXPECT_FALSE(NendModule::getState().paused);
  NendModule::release();
  EXPECT_FALSE(NendModule::getState().created);
}

}  // namespace
