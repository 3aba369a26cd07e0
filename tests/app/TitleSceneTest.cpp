/*
 * Runs the title scene on scripted taps and stepped frames and checks the sound effects, the
 * white-out layer, the scene change, the start prompt and the history panel with its web view.
 * SetUp registers a maker for the boiling scene that counts its calls in made, then puts the title
 * on screen and clears the device's record. The tests therefore compare counts that start at zero
 * with the scene tree the director shows.
 */
#include "game/app/TitleScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/node/LayerColor.h"
#include "engine/webview/WebView.h"
#include "game/app/SceneChange.h"
#include "game/platform/CommonIF.h"
#include "game/ui/IFWebView.h"
#include "game/ui/ServerUrl.h"
#include "tests/app/StartupFixture.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

const engine::Vec2 kScreen(320, 600);

class TitleSceneTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // Has to follow the base SetUp, whose useDesktop installs the desktop services that these
    // replace.
    JvmHarness::useRecordingServices();
    engine::FileUtils::getInstance()->setSearchPaths(
        {sounds.path(), kResources + "/", kResources + "/common/ad/", kResources + "/Scene/title/json/"});
    TopMenuScenes::set(ETopMenuLayerStatus_Boil, [this] {
      ++made;
      return engine::Scene::create();
    });
    title = TitleScene::create();
    engine::Director::getInstance()->replaceScene(SceneChange::sceneWith(title));
    step();
    device()->clear();
  }
  int flashes() const {
    int n = 0;
    // Both tests are needed: a child counts as a flash when it is a colour layer and also sits at
    // the flash's z order.
    for (engine::Node* child : title->getChildren())
      n += dynamic_cast<engine::LayerColor*>(child) != nullptr &&
           child->getLocalZOrder() == TitleScene::kFlashZOrder;
    return n;
  }

  ServerSetting setting{"https://title.test"};
  TitleScene* title = nullptr;
  int made = 0;
};

TEST_F(TitleSceneTest, TwoQuickTapsGiveOneEffectOneFlashAndOneSceneChange) {
  driver().tap(kScreen);
  driver().tap(kScreen);
  EXPECT_EQ(plays(0), 1);
  EXPECT_EQ(flashes(), 1);
  step(40);
  EXPECT_EQ(made, 1);
  EXPECT_NE(running()->getChildren().front(), title);
}

TEST_F(TitleSceneTest, WithoutABoilingSceneTheTitleStays) {
  TopMenuScenes::clear();
  driver().tap(kScreen);
  // With no maker registered the flash has ended after 40 frames and the title takes taps again.
  step(40);
  EXPECT_EQ(running()->getChildren().front(), title);
  EXPECT_EQ(flashes(), 0);
  driver().tap(kScreen);  // a later touch tries again
  EXPECT_EQ(plays(0), 2);
}

TEST_F(TitleSceneTest, ThePromptAppearsFiveSecondsAfterEnter) {
  // Stops three frames short of the delay; the five frames stepped later carry it past.
  step(int(60 * TitleScene::kPromptDelay) - 3);
  EXPECT_EQ(textOf("Label_39"), "ver " + PlatformIF::CommonIF::getAppVersion());
  screenshot("title");
  EXPECT_FALSE(title->getChildren().front()->getChildByName("title_start")->isVisible());
  step(5);
  EXPECT_TRUE(title->getChildren().front()->getChildByName("title_start")->isVisible());
}

TEST_F(TitleSceneTest, TheHistoryPanelOpensOnceSwallowsTouchesAndReloadsWhenReopened) {
  step(60);  // the opening wipe is over
  ASSERT_TRUE(tap("title_histry"));
  ASSERT_TRUE(tap("title_histry"));  // while opening: ignored
  EXPECT_EQ(plays(1), 1);
  ASSERT_EQ(engine::WebView::getLiveViews().size(), 1u);
  EXPECT_EQ(title->getWebView()->getURL(), "https://title.test/Android_1_0_0/update/update.html");
  step(8);  // half way: the page follows the panel up
  screenshot("title_history_opening");
  step(22);
  EXPECT_EQ(title->getPanelState(), TitleScene::kPanelIdle);
  EXPECT_FLOAT_EQ(title->getPanel()->getPositionY(), 1136);
  screenshot("title_history");

  driver().tap(kScreen);
  EXPECT_EQ(plays(0), 0);  // the open panel took the touch
  EXPECT_EQ(made, 0);

  ASSERT_TRUE(tap("rireki_cancel", title->getPanel()));
  EXPECT_EQ(plays(3), 1);
  step(30);
  EXPECT_FLOAT_EQ(title->getPanel()->getPositionY(), 0);
  ASSERT_TRUE(tap("title_histry"));
  EXPECT_EQ(plays(1), 2);
  // One live view means that closing released the first, and one loaded URL that the second view
  // started empty.
  EXPECT_EQ(engine::WebView::getLiveViews().size(), 1u);
  EXPECT_EQ(title->getWebView()->getLoadedURLs().size(), 1u);  // a fresh view, loading again
}

}  // namespace
