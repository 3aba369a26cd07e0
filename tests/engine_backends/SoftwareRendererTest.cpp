#include "engine/backends/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/backends/Backends.h"
#include "engine/backends/image/JpegCodec.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/backends/text/FreeTypeText.h"
#include "engine/director/Director.h"
#include "engine/node/DrawNode.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/RenderTexture.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/node/TransitionCrossFade.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/renderer/Texture2D.h"
#include "engine/testing/SceneTestDriver.h"
#include "engine/ui/ContainerScrollView.h"
#include "engine/ui/ScrollView.h"
#include "engine/webview/WebView.h"
#include "game/app/DesignSize.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;

// A 32 x 32 egg-ish picture: a red disc with a yellow band on transparency.
PixelImage eggPicture() {
  PixelImage image;
  image.width = image.height = 32;
  image.rgba.assign(32 * 32 * 4, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dx = x - 15.5f, dy = y - 15.5f;
      if (dx * dx + dy * dy > 15.5f * 15.5f) continue;
      uint8_t* p = &image.rgba[(y * 32 + x) * 4];
      const bool band = y >= 12 && y < 20;
      p[0] = 230, p[1] = band ? 220 : 40, p[2] = 40, p[3] = 255;
    }
  return image;
}

class SoftwareRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<SceneTestDriver>(kDesignSize, engine::Size(320, 568));
    renderer = Backends::install();
    renderer->setThreadCount(1);  // tests that want more ask for them
    ASSERT_TRUE(PngCodec::writeFile(eggPicture(), tmp.path() + "egg.png"));
    FileUtils::getInstance()->setSearchPaths({tmp.path()});
    FileUtils::getInstance()->setWritablePath(tmp.path() + "writable");
  }
  void TearDown() override {
    driver.reset();
    Backends::uninstall();
    FileUtils::getInstance()->setSearchPaths({});
  }

  // Background, translucent panel, tinted rotated sprite, mirrored aliased sprite, polygon and line,
  // Japanese and Latin labels, and a placeholder for a missing image.
  Scene* buildScene() {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 60, 90, 255)));
    LayerColor* panel = LayerColor::create(Color4B(255, 255, 255, 96), 300, 200);
    panel->setPosition(40, 760);
    scene->addChild(panel);
    Sprite* egg = Sprite::create("egg.png");
    egg->setPosition(180, 300);
    egg->setScale(4);
    egg->setRotation(30);
    egg->setColor(Color3B(255, 200, 200));
    egg->setOpacity(200);
    scene->addChild(egg);
    Sprite* mirrored = Sprite::create("egg.png");
    mirrored->getTexture()->setAliasTexParameters();
    mirrored->setPosition(480, 300);
    mirrored->setScale(-3, 3);
    scene->addChild(mirrored);
    DrawNode* shapes = DrawNode::create();
    const Vec2 triangle[] = {Vec2(400, 700), Vec2(600, 700), Vec2(500, 900)};
    shapes->drawPolygon(triangle, 3, Color4B(60, 200, 80, 255), 0, Color4B());
    shapes->drawSegment(Vec2(20, 100), Vec2(620, 140), 4, Color4B(255, 255, 255, 255));
    scene->addChild(shapes);
    Label* title = Label::createWithSystemFont("むっぼたまご", "HiraKakuProN-W6", 56);
    title->setPosition(320, 1040);
    scene->addChild(title);
    Label* score = Label::createWithSystemFont("Score 120", "Arial", 40);
    score->setColor(Color3B(255, 255, 0));
    score->setPosition(320, 960);
    scene->addChild(score);
    Sprite* missing = Sprite::create("missing_egg.png");
    missing->setPosition(320, 560);
    missing->setScale(2);
    scene->addChild(missing);
    return scene;
  }

  TempDir tmp;
  std::unique_ptr<SceneTestDriver> driver;
  SoftwareRenderer* renderer = nullptr;
};

TEST_F(SoftwareRendererTest, SceneMatchesTheReferenceImage) {
  Director::getInstance()->runWithScene(buildScene());
  driver->step(2);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->readPixels(&rgba, &w, &h));
  ASSERT_EQ(w, 320);
  ASSERT_EQ(h, 568);
  PixelImage frame{w, h, rgba};

  const std::string reference = std::string(BRINDO_TEST_DATA_DIR) + "/reference/scene_320x568.png";
  if (std::getenv("BRINDO_UPDATE_REFERENCES")) {
    ASSERT_TRUE(PngCodec::writeFile(frame, reference));
  }
  std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(reference);
  PixelImage expected;
  ASSERT_TRUE(PngCodec::decode(bytes.data(), bytes.size(), &expected)) << reference;
  ASSERT_EQ(expected.width, w);
  ASSERT_EQ(expected.height, h);
  int off = 0;
  long total = 0;
  for (size_t i = 0; i < rgba.size(); ++i) {
    const int d = std::abs(int(rgba[i]) - int(expected.rgba[i]));
    total += d;
    off += d > 24;
  }
  // Small tolerances absorb rounding changes, not missing or misplaced shapes.
  EXPECT_LT(off, static_cast<int>(rgba.size() / 500)) << "channels far off";
  EXPECT_LT(double(total) / rgba.size(), 1.0) << "mean channel difference";

  // Japanese text drew visible glyphs: bright pixels around the title (design y 1040 = pixel row 48).
  int bright = 0;
  for (int y = 30; y < 70; ++y)
    for (int x = 60; x < 260; ++x) bright += rgba[(y * w + x) * 4] > 200 && rgba[(y * w + x) * 4 + 2] > 200;
  EXPECT_GT(bright, 300);
}

TEST_F(SoftwareRendererTest, ScreenshotIsWrittenAfterTheNextDrawWithoutLaterLayers) {
  Scene* scene = buildScene();
  Director::getInstance()->runWithScene(scene);
  driver->step(1);

  RenderTexture* shot = RenderTexture::create(640, 1136);
  shot->begin();
  scene->visit();
  shot->end();
  ASSERT_TRUE(shot->saveToFile("screenshot.jpg", Image::Format::JPG));
  scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)), 1000);  // the shutter, after the shot
  const std::string path = FileUtils::getInstance()->getWritablePath() + "screenshot.jpg";
  EXPECT_FALSE(FileUtils::getInstance()->isFileExist(path));
  driver->step(1);

  std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
  PixelImage picture;
  ASSERT_TRUE(JpegCodec::decode(bytes.data(), bytes.size(), &picture));
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 1136);
  const uint8_t* background = &picture.rgba[(600 * 640 + 40) * 4];  // design (40, 536)
  EXPECT_NEAR(background[0], 40, 6);
  EXPECT_NEAR(background[1], 60, 6);
  EXPECT_NEAR(background[2], 90, 6);
  // The live frame does show the shutter.
  const uint8_t* live = &renderer->getFrame().pixels()[(300 * 320 + 20) * 4];
  EXPECT_EQ(live[0], 255);
}

TEST_F(SoftwareRendererTest, ShowAllBarsStayBlackAndWebViewsDrawOnTop) {
  driver.reset();
  driver = std::make_unique<SceneTestDriver>(kDesignSize,
                                             engine::Size(400, 568));  // wider than the design: side bars
  renderer = Backends::install();
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
  Director::getInstance()->runWithScene(scene);
  WebView* web = WebView::create();
  web->setRect(100, 100, 200, 150);
  web->setVisibility(true);
  web->loadURL("http://example.invalid/update.html");
  driver->step(1);
  const Framebuffer& frame = renderer->getFrame();
  auto px = [&frame](int x, int y) { return &frame.pixels()[(y * frame.width() + x) * 4]; };
  EXPECT_EQ(px(10, 300)[0], 0);     // left bar
  EXPECT_EQ(px(390, 300)[0], 0);    // right bar
  EXPECT_EQ(px(200, 20)[0], 255);   // the design area
  EXPECT_GT(px(200, 200)[1], 200);  // panel over the red layer
  int ink = 0;
  for (int y = 105; y < 140; ++y)
    for (int x = 105; x < 295; ++x) ink += px(x, y)[2] > 80 && px(x, y)[0] < 120;
  EXPECT_GT(ink, 50);  // the address is written on the panel
  web->setVisibility(false);
  driver->step(1);
  EXPECT_EQ(px(200, 200)[1], 0);
  web->destroy();
}

TEST_F(SoftwareRendererTest, CrossFadeBlendsTheTwoScenes) {
  auto solid = [](const Color4B& c) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(c));
    return scene;
  };
  Director::getInstance()->runWithScene(solid(Color4B(255, 0, 0, 255)));
  driver->step(1);
  Director::getInstance()->replaceScene(TransitionCrossFade::create(1.0f, solid(Color4B(0, 0, 255, 255))));
  driver->step(31);  // about half-way
  const uint8_t* mid = &renderer->getFrame().pixels()[(284 * 320 + 160) * 4];
  EXPECT_GT(mid[0], 40);  // both scenes show
  EXPECT_GT(mid[2], 80);
  driver->step(40);
  const uint8_t* end = &renderer->getFrame().pixels()[(284 * 320 + 160) * 4];
  EXPECT_EQ(end[0], 0);
  EXPECT_EQ(end[2], 255);
}

TEST_F(SoftwareRendererTest, BitmapFontGlyphsComeFromTheirPageRectangles) {
  PixelImage page;
  page.width = 20, page.height = 10;
  page.rgba.assign(20 * 10 * 4, 255);  // left glyph white, right glyph red
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) page.rgba[(y * 20 + x) * 4 + 1] = page.rgba[(y * 20 + x) * 4 + 2] = 0;
  ASSERT_TRUE(PngCodec::writeFile(page, tmp.path() + "digits.png"));
  tmp.write("digits.fnt",
            "common lineHeight=10\npage id=0 file=\"digits.png\"\n"
            "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n"
            "char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n");
  Scene* scene = Scene::create();
  Label* digits = Label::createWithBMFont("digits.fnt", "1221");
  digits->setPosition(320, 568);
  digits->setScale(4);  // 40 design points a glyph, 20 frame pixels
  scene->addChild(digits);
  Director::getInstance()->runWithScene(scene);
  driver->step(1);
  int white = 0, red = 0;
  const std::vector<uint8_t>& px = renderer->getFrame().pixels();
  for (size_t i = 0; i < px.size(); i += 4) {
    white += px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
    red += px[i] == 255 && px[i + 1] == 0 && px[i + 2] == 0;
  }
  EXPECT_NEAR(white, 2 * 20 * 20, 40);
  EXPECT_NEAR(red, 2 * 20 * 20, 40);
}

// A blue scene with a 200 x 300 scroll view at (100, 200) whose red child spills over every side, and
// inside it a code-built scroll view at (200, 400) of 200 x 200 whose green content is larger still: the
// red shows only inside the outer view, the green only where both views overlap.
TEST_F(SoftwareRendererTest, ScrollViewsClipTheirContentAndNestedClipsIntersect) {
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
  ui::ScrollView* view = ui::ScrollView::create();
  view->setContentSize(Size(200, 300));
  view->setPosition(100, 200);
  LayerColor* spill = LayerColor::create(Color4B(255, 0, 0, 255), 400, 500);
  spill->setPosition(-50, -50);
  view->addChild(spill);
  ContainerScrollView* inner = ContainerScrollView::create(Size(200, 200), nullptr);
  inner->setPosition(100, 200);
  LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 1000, 1000);
  green->setPosition(-500, -500);
  inner->getContainer()->addChild(green);
  view->addChild(inner);
  scene->addChild(view);
  Director::getInstance()->runWithScene(scene);
  driver->step(1);

  enum Shade { BLUE, RED, GREEN };
  struct Probe {
    int x, y;  // design points
    Shade shade;
  };
  // Just either side of each edge of the outer view, and the corners of the overlap.
  const Probe probes[] = {
      {99, 350, BLUE}, {100, 350, RED}, {299, 350, RED},  {300, 350, BLUE},  {150, 199, BLUE},
      {150, 200, RED}, {150, 499, RED}, {150, 500, BLUE}, {200, 400, GREEN}, {299, 499, GREEN},
      {199, 450, RED}, {250, 399, RED}, {250, 500, BLUE}, {300, 450, BLUE},  {20, 1100, BLUE},
  };
  auto shadeOf = [](const uint8_t* p) { return p[0] == 255 ? RED : p[1] == 255 ? GREEN : BLUE; };
  auto expectShade = [&](const uint8_t* p, const Probe& probe, const char* where) {
    EXPECT_EQ(p[3], 255) << where << " " << probe.x << "," << probe.y;
    EXPECT_EQ(int(p[0] + p[1] + p[2]), 255) << where << " " << probe.x << "," << probe.y;
    EXPECT_EQ(shadeOf(p), probe.shade) << where << " " << probe.x << "," << probe.y;
  };

  // The frame is drawn at half scale (every edge above falls between frame pixels): the design point square
  // at (x, y) lies in pixel (x / 2, (1135 - y) / 2).
  const Framebuffer& frame = renderer->getFrame();
  for (const Probe& probe : probes) {
    const int px = probe.x / 2, py = (1135 - probe.y) / 2;
    expectShade(&frame.pixels()[(py * frame.width() + px) * 4], probe, "frame");
  }

  // A render target, one pixel per point, clips alike.
  RenderTexture* target = RenderTexture::create(640, 1136);
  ASSERT_NE(target, nullptr);
  target->begin();
  scene->visit();
  target->end();
  const std::vector<uint8_t>& pixels = target->getPixels();
  ASSERT_EQ(pixels.size(), size_t(640) * 1136 * 4);
  for (const Probe& probe : probes) {
    expectShade(&pixels[((1135 - probe.y) * 640 + probe.x) * 4], probe, "target");
  }
}

TEST_F(SoftwareRendererTest, MissingImagesAreDrawnByTheirManifestHint) {
  ImageManifest::getInstance()->loadString(
      "box.png 160 200 #ff0000 box\n"
      "egg_nama_00.png 160 200 #00ff00 egg\n"
      "btn_ok.png 160 200 #0000ff button\n"
      "ad_empty_00.png 160 200 #ffffff empty\n",
      "m");
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
  const char* names[] = {"box.png", "egg_nama_00.png", "btn_ok.png", "ad_empty_00.png"};
  for (int i = 0; i < 4; ++i) {
    Sprite* sprite = Sprite::create(names[i]);
    sprite->setPosition(120 + 200 * (i % 3), 300 + 400 * (i / 3));
    scene->addChild(sprite);
  }
  Director::getInstance()->runWithScene(scene);
  driver->step(1);
  ImageManifest::getInstance()->clear();

  // Design points (fractions of sprite i's 160 x 200 box from its bottom left) to the half-scale frame.
  const Framebuffer& frame = renderer->getFrame();
  auto at = [&frame](int i, float fx, float fy) {
    const float x = 40 + 200 * (i % 3) + fx * 160, y = 200 + 400 * (i / 3) + fy * 200;
    const int px = static_cast<int>(x / 2), py = static_cast<int>((1136 - y) / 2);
    const uint8_t* p = &frame.pixels()[(py * frame.width() + px) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  const std::vector<int> black = {0, 0, 0};
  EXPECT_EQ(at(0, 0.5f, 0.2f), (std::vector<int>{150, 0, 0}));
  EXPECT_EQ(at(1, 0.5f, 0.2f), (std::vector<int>{0, 150, 0}));
  EXPECT_EQ(at(2, 0.5f, 0.2f), (std::vector<int>{0, 0, 150}));
  EXPECT_NE(at(0, 0.02f, 0.015f), black);  // a box fills its corners
  EXPECT_EQ(at(1, 0.02f, 0.015f), black);
  EXPECT_EQ(at(2, 0.02f, 0.015f), black);  // a panel's corners are rounded
  EXPECT_NE(at(2, 0.02f, 0.5f), black);    // and its sides straight
  // An egg is wider below its middle than above.
  EXPECT_EQ(at(1, 0.85f, 0.15f), (std::vector<int>{0, 150, 0}));
  EXPECT_EQ(at(1, 0.85f, 0.85f), black);
  // An empty picture draws nothing, not even its name.
  for (float f : {0.1f, 0.5f, 0.9f}) EXPECT_EQ(at(3, f, f), black);
}

// Bands split the frame across threads; any thread count gives the same bytes, in the frame and in render
// targets, with sprites, text, clips and translucency crossing band edges.
TEST_F(SoftwareRendererTest, FramesAreByteIdenticalForAnyThreadCount) {
  Scene* scene = buildScene();
  for (int i = 0; i < 40; ++i) {
    Sprite* egg = Sprite::create("egg.png");
    egg->setPosition(float(17 + i * 15), float(29 + i * 27));
    egg->setRotation(float(i * 23));
    egg->setScale(0.7f + 0.09f * float(i % 9));
    egg->setOpacity(static_cast<uint8_t>(120 + i * 3));
    scene->addChild(egg);
  }
  ui::ScrollView* view = ui::ScrollView::create();
  view->setContentSize(Size(300, 333));
  view->setPosition(101, 203);
  view->addChild(LayerColor::create(Color4B(255, 0, 0, 140), 400, 500));
  scene->addChild(view);
  Director::getInstance()->runWithScene(scene);

  auto draw = [&](int threads, std::vector<uint8_t>* target) {
    renderer->setThreadCount(threads);
    driver->step(1);
    RenderTexture* texture = RenderTexture::create(640, 1136);
    texture->begin();
    scene->visit();
    texture->end();
    *target = texture->getPixels();
    return renderer->getFrame().pixels();
  };
  std::vector<uint8_t> oneTarget, target;
  const std::vector<uint8_t> one = draw(1, &oneTarget);
  for (int threads : {2, 8}) {
    SCOPED_TRACE(threads);
    EXPECT_TRUE(draw(threads, &target) == one);
    EXPECT_TRUE(target == oneTarget);
  }
}

// An unscaled axis-aligned label lands on whole pixels whatever its position: white text on black shows
// exactly the glyph bitmap's coverage.
TEST_F(SoftwareRendererTest, AxisAlignedTextEqualsItsGlyphBitmap) {
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
  Label* label = Label::createWithSystemFont("Score 120", "Arial", 40);  // 20 pixels in the half-size frame
  label->setPosition(301.3f, 600.7f);
  scene->addChild(label);
  Director::getInstance()->runWithScene(scene);
  driver->step(1);
  const TextBitmap bitmap = FreeTypeText::getInstance()->rasterize("Score 120", "Arial", 20, TextAlign::Left);
  ASSERT_GT(bitmap.width, 0);

  // Align the inked boxes of the bitmap and the frame, then compare every pixel of the bitmap.
  struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    void add(int x, int y) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  };
  Box ink, shown;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      if (bitmap.coverage[y * bitmap.width + x]) ink.add(x, y);
  const Framebuffer& frame = renderer->getFrame();
  auto red = [&frame](int x, int y) { return frame.pixels()[(size_t(y) * frame.width() + x) * 4]; };
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (red(x, y)) shown.add(x, y);
  ASSERT_EQ(shown.x1 - shown.x0, ink.x1 - ink.x0);
  ASSERT_EQ(shown.y1 - shown.y0, ink.y1 - ink.y0);
  int differ = 0;
  for (int y = ink.y0; y <= ink.y1; ++y)
    for (int x = ink.x0; x <= ink.x1; ++x)
      differ += red(x - ink.x0 + shown.x0, y - ink.y0 + shown.y0) != bitmap.coverage[y * bitmap.width + x];
  EXPECT_EQ(differ, 0);
}

}  // namespace
