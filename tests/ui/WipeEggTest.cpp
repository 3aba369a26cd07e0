/*
 * Steps the egg-shaped screen wipe frame by frame and checks its state, the egg's scale, the four
 * quads around it and, in two tests, the rendered pixels. An opening wipe grows the egg from scale
 * 0 and then hides every piece; a closing one shrinks it to 0 and stays white. The callback comes
 * one frame after the scale ends, so the final picture has been drawn by the time it runs. Frame
 * numbers count from the first step after the wipe is added.
 */
#include "game/ui/WipeEgg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backends/Backends.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/director/Director.h"
#include "engine/node/DrawNode.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

constexpr float kW = 640, kH = 1136;
constexpr float kDuration = 0.85f;
// The wipe enters between frames: frame 1 prepares, frame 2 starts the scale, whose first step (frame 3)
// adds no time; 0.85 s later, at frame 54, the scale ends and the callback follows at frame 55.
constexpr int kScaleEndFrame = 54;

class WipeEggTest : public UiFixture {
 protected:
  void TearDown() override {
    // Runs after each test of this class, including those that installed no backend, and before
    // the fixture lets go of the driver.
    engine::Backends::uninstall();
    UiFixture::TearDown();
  }

  // The callback counts into the fixture; a test may put its own in place with setCallback.
  WipeEgg* addWipe(EKindWipe kind) {
    WipeEgg* wipe = WipeEgg::create(kind, kDuration);
    wipe->setCallback([this] { ++callbacks; });
    scene->addChild(wipe, 5000);
    return wipe;
  }
  // The quads come in the order top, bottom, left, right.
  static std::vector<Vec2> quadPositions(WipeEgg* wipe) {
    std::vector<Vec2> at;
    for (int i = 0; i < 4; ++i) at.push_back(wipe->getQuad(i)->getPosition());
    return at;
  }
  // True if at least one of the five pieces shows, so false means that the egg and all quads are
  // hidden.
  static bool piecesVisible(WipeEgg* wipe) {
    bool any = wipe->getEgg()->isVisible();
    for (int i = 0; i < 4; ++i) any = any || wipe->getQuad(i)->isVisible();
    return any;
  }
  // A scene filled with one colour, made the running scene.
  engine::Scene* colouredScene(const engine::Color4B& colour) {
    // Only builds the scene; the caller passes it to the director.
    engine::Scene* s = engine::Scene::create();
    s->addChild(engine::LayerColor::create(colour));
    return s;
  }
  // The drawn colour at a design point (the frame is the design size).
  static engine::Color4B pixel(engine::SoftwareRenderer* renderer, float x, float y) {
    const engine::Framebuffer& frame = renderer->getFrame();
    // Design y counts up from the bottom while rows count down from the top: y = 2 in a frame 1136
    // high reads row 1133. The point must lie inside the frame.
    const int px = static_cast<int>(x), py = frame.height() - 1 - static_cast<int>(y);
    const uint8_t* p = &frame.pixels()[(static_cast<size_t>(py) * frame.width() + px) * 4];
    return engine::Color4B(p[0], p[1], p[2], p[3]);
  }
  static bool white(const engine::Color4B& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

  int callbacks = 0;
};

// Quad positions for a closed screen: the top one starts at half height, the right one at half
// width, and the other two at the origin, so opposite halves meet in the centre.
const std::vector<Vec2> kCover = {Vec2(0, kH / 2), Vec2(0, 0), Vec2(0, 0), Vec2(kW / 2, 0)};

TEST_F(WipeEggTest, OpenIsWhiteWhileTheEggIsSmallAndLeavesNothingAfterItsDuration) {
  WipeEgg* wipe = addWipe(EKindWipe_Open);
  EXPECT_FALSE(piecesVisible(wipe)) << "nothing shows before the first frame";
  driver->step();
  EXPECT_EQ(wipe->getState(), WipeEgg::kOpenRunning);
  EXPECT_TRUE(wipe->getEgg()->isVisible());
  EXPECT_FLOAT_EQ(wipe->getEgg()->getScale(), 0);
  EXPECT_EQ(quadPositions(wipe), kCover);
  driver->step();
  EXPECT_EQ(wipe->getState(), WipeEgg::kAnimating);
  for (int frame = 3; frame <= 5; ++frame) {  // scale below 0.16 for the first 2/60 s
    driver->step();
    // The scale grows by 2.8 / 51 a frame after frame 3: 0 at frame 3, about 0.055 at 4 and 0.11
    // at 5. Below the threshold the quads stay closed instead of following the egg.
    EXPECT_LT(wipe->getEgg()->getScale(), WipeEgg::kCoverBelowScale) << frame;
    EXPECT_EQ(quadPositions(wipe), kCover) << frame;
  }
  driver->step();  // frame 6: 3/60 s, the scene shows through the egg
  const float s = wipe->getEgg()->getScale();
  EXPECT_NEAR(s, 2.8f * 3 / 51, 1e-4);
  const engine::Size box = wipe->getEgg()->getBoundingBox().size;
  EXPECT_GT(box.width, 0);
  // Each quad now touches one side of the egg's box. The bottom and left ones are placed by their
  // far edge, hence the extra half screen taken off.
  const std::vector<Vec2> around = {
      Vec2(0, kH / 2 + box.height / 2), Vec2(0, kH / 2 - box.height / 2 - kH / 2),
      Vec2(kW / 2 - box.width / 2 - kW / 2, 0), Vec2(kW / 2 + box.width / 2, 0)};
  EXPECT_EQ(quadPositions(wipe), around);
  // 54 - 1 - 6 = 47 steps lead from frame 6 to frame 53, the last one with the wipe in view.
  driver->step(kScaleEndFrame - 1 - 6);
  EXPECT_TRUE(piecesVisible(wipe));
  driver->step();
  EXPECT_FLOAT_EQ(wipe->getEgg()->getScale(), WipeEgg::kOpenScale);
  EXPECT_FALSE(piecesVisible(wipe)) << "after 0.85 s nothing of the wipe is visible";
  EXPECT_EQ(callbacks, 0);
  driver->step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(wipe->getState(), WipeEgg::kDone);
  driver->step(30);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(wipe->getParent(), scene) << "the owner removes it";
}

TEST_F(WipeEggTest, CloseEndsFullyWhiteAndAReplacementInTheCallbackShowsNoBareOldFrame) {
  engine::SoftwareRenderer* renderer = engine::Backends::install();
  engine::Scene* old = colouredScene(engine::Color4B(0, 0, 255, 255));
  engine::Director::getInstance()->replaceScene(old);
  driver->step();
  // The fixture's own scene has been replaced, so the pointer follows the running one.
  scene = old;
  engine::Scene* next = colouredScene(engine::Color4B(255, 0, 0, 255));
  next->retain();  // until the callback hands it to the director
  WipeEgg* wipe = WipeEgg::create(EKindWipe_Close, kDuration);
  wipe->setCallback([&] {
    ++callbacks;
    engine::Director::getInstance()->replaceScene(next);
    next->release();
  });
  old->addChild(wipe, 5000);
  driver->step();
  EXPECT_EQ(wipe->getState(), WipeEgg::kCloseRunning);
  EXPECT_FLOAT_EQ(wipe->getEgg()->getScale(), WipeEgg::kOpenScale);
  EXPECT_EQ(quadPositions(wipe),
            (std::vector<Vec2>{Vec2(0, 1.5f * kH), Vec2(0, -kH / 2), Vec2(-kW / 2, 0), Vec2(1.5f * kW, 0)}));
  for (int frame = 2; frame < kScaleEndFrame; ++frame) {
    driver->step();
    ASSERT_EQ(driver->runningScene(), old);
    if (frame >= 3) {  // from the first scale step on, white frames the egg
      EXPECT_TRUE(white(pixel(renderer, 2, 2))) << frame;
      EXPECT_TRUE(white(pixel(renderer, kW - 3, kH - 3))) << frame;
    }
  }
  driver->step();
  EXPECT_FLOAT_EQ(wipe->getEgg()->getScale(), 0);
  EXPECT_EQ(quadPositions(wipe), kCover);
  for (Vec2 at : {Vec2(kW / 2, kH / 2), Vec2(2, 2), Vec2(kW - 3, kH / 2), Vec2(kW / 2, kH - 3)})
    EXPECT_TRUE(white(pixel(renderer, at.x, at.y))) << at.x << "," << at.y;
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(driver->runningScene(), old);
  // One step both runs the callback and draws the next scene, so the picture goes from white to
  // red with no blue frame between.
  driver->step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(driver->runningScene(), next);
  const engine::Color4B centre = pixel(renderer, kW / 2, kH / 2);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.b, 0);
  driver->step(5);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(WipeEggTest, WithoutACallbackItEndsSilentlyAndACallbackMayRemoveTheWipe) {
  WipeEgg* silent = WipeEgg::create(EKindWipe_Close, 0.1f);
  scene->addChild(silent);
  WipeEgg* selfRemoving = addWipe(EKindWipe_Open);
  // Takes the place of the counter set by addWipe, so one ending still counts once.
  selfRemoving->setCallback([&] {
    ++callbacks;
    selfRemoving->removeFromParent();
  });
  // 0.1 s is 6 frames, so the silent wipe is done well within 20 steps; the other needs 55 and
  // ends during the next 50.
  driver->step(20);
  EXPECT_EQ(silent->getState(), WipeEgg::kDone);
  EXPECT_TRUE(silent->getQuad(0)->isVisible()) << "a closed wipe keeps the screen white";
  driver->step(50);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Paints the egg window: white with a transparent egg in the middle.
engine::PixelImage eggWindow(int w, int h) {
  engine::PixelImage image;
  image.width = w;
  image.height = h;
  // Every byte at 255 gives opaque white; the loop then clears just the alpha inside the egg.
  image.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixel centres are mapped to -1..1 on both axes, which makes the egg an ellipse for any
      // size. At 200 wide, x = 0 gives -0.995, so a corner sums to nearly 2 and stays white.
      const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
      if (dx * dx + dy * dy < 0.95f) image.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = 0;
    }
  return image;
}

TEST_F(WipeEggTest, GalleryHalfClosedWipeShowsTheSceneOnlyThroughTheEgg) {
  // Written before the wipe is created, into the directory the fixture made searchable.
  ASSERT_TRUE(engine::PngCodec::writeFile(eggWindow(200, 260), res.path() + "wipe_egg.png"));
  engine::SoftwareRenderer* renderer = engine::Backends::install();
  engine::Scene* shown = colouredScene(engine::Color4B(40, 120, 200, 255));
  engine::Director::getInstance()->replaceScene(shown);
  driver->step();
  WipeEgg* wipe = WipeEgg::create(EKindWipe_Close, kDuration);
  shown->addChild(wipe, 5000);
  driver->step(28);  // 25/60 s into the scale: about half closed
  // Frame 28 is 25 steps after frame 3, so 26 / 51 of the full scale is left, about 1.43.
  EXPECT_NEAR(wipe->getEgg()->getScale(), 2.8f * (1 - 25.0f / 51), 1e-4);
  const engine::Color4B centre = pixel(renderer, kW / 2, kH / 2);
  EXPECT_EQ(centre.r, 40);
  EXPECT_EQ(centre.b, 200);
  const engine::Rect box = wipe->getEgg()->getBoundingBox();
  // This point is inside the egg's box but outside the ellipse, so its white comes from the
  // picture and not from a quad.
  EXPECT_TRUE(white(pixel(renderer, box.getMinX() + 3, box.getMinY() + 3)))
      << "the window's own white corner";
  EXPECT_TRUE(white(pixel(renderer, box.getMinX() - 3, kH / 2))) << "the left quad";
  EXPECT_TRUE(white(pixel(renderer, kW / 2, box.getMaxY() + 3))) << "the top quad";
  EXPECT_TRUE(white(pixel(renderer, 2, 2)));

  // The picture for people to look at, under the build folder when ctest runs it.
  const char* buildDir = std::getenv("BRINDO_BUILD_DIR");
  // All checks on the wipe are done by here; without the variable only the picture is skipped.
  if (!buildDir) return;
  const std::string dir = std::string(buildDir) + "/gallery";
  std::filesystem::create_directories(dir);
  engine::PixelImage shot;
  shot.width = renderer->getFrame().width();
  shot.height = renderer->getFrame().height();
  shot.rgba = renderer->getFrame().pixels();
  EXPECT_TRUE(engine::PngCodec::writeFile(shot, dir + "/wipe_egg_half_closed.png"));
}

}  // namespace
