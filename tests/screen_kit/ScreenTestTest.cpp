/*
 * Tests the ScreenTest fixture itself: text measuring, the failures raised by touch and text
 * helpers, and screenshots. The fixture shows an opaque colour layer with a title near one edge,
 * which gives the screenshot test a known colour at the centre. A separate test without the
 * fixture covers the case where no scene is running.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/image/PngCodec.h"
#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "game/app/DesignSize.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/Screenshot.h"

namespace engine {
namespace {

class ScreenKitTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(200, 30, 40, 255)));
    Label* title = Label::createWithSystemFont("Screen kit", "", 48);
    // At y 1000 the title stays clear of the centre, at y 568, whose pixel is compared later.
    title->setPosition(Vec2(320, 1000));
    scene->addChild(title);
    Director::getInstance()->runWithScene(scene);
    step();
  }
  Scene* scene = nullptr;
};

// Both strings have four characters, so a fixed advance would give them equal widths. Only real
// glyph widths make the second one wider.
TEST_F(ScreenKitTest, LabelsAreMeasuredWithTheRealFontNotTheFixedAdvance) {
  Label* narrow = Label::createWithSystemFont("iiii", "", 40);
  Label* wide = Label::createWithSystemFont("WWWW", "", 40);
  EXPECT_LT(narrow->getContentSize().width, 80.0f);
  EXPECT_GT(wide->getContentSize().width, narrow->getContentSize().width);
}

TEST_F(ScreenKitTest, ATouchOrTextThatCannotReachItsNodeFailsTheTestNamingIt) {
  // The helpers report a problem by failing the running test, so the macro has to catch that
  // failure and match its text.
  EXPECT_NONFATAL_FAILURE(tap("btn_close"), "\"btn_close\": no node named \"btn_close\"");
  EXPECT_NONFATAL_FAILURE(textOf("lbl_coins"), "\"lbl_coins\" is no label on screen");
}

TEST_F(ScreenKitTest, AScreenshotIsAWindowSizedPngOfTheRunningScene) {
  const std::string path = galleryPath("screen_kit_sample");
  // Removes a picture left by an earlier run, so the one decoded below must come from this call. A
  // missing file is no error here.
  std::filesystem::remove(path);
  const unsigned long frames = Director::getInstance()->getTotalFrames();
  ASSERT_TRUE(screenshot("screen_kit_sample"));
  std::vector<unsigned char> data = FileUtils::getInstance()->getDataFromFile(path);
  PixelImage image;
  ASSERT_TRUE(PngCodec::decode(data.data(), data.size(), &image));
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 1136);
  // Index of the first byte of the pixel at column 320, row 568, with 640 pixels to a row and four
  // bytes to a pixel: (363520 + 320) * 4 = 1455360. Red, green and blue follow in that order.
  const size_t middle = (568u * 640u + 320u) * 4u;
  EXPECT_EQ(image.rgba[middle], 200);
  EXPECT_EQ(image.rgba[middle + 1], 30);
  EXPECT_EQ(image.rgba[middle + 2], 40);
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames) << "a screenshot steps no frame";
}

// Uses a bare driver, so no fixture has started a scene. The call must return false and leave no
// empty file behind.
TEST(Screenshot, WithoutARunningSceneNothingIsWritten) {
  SceneTestDriver driver(kDesignSize);
  const std::string path = FileUtils::getInstance()->getWritablePath() + "none.png";
  EXPECT_FALSE(saveScreenshot(path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
