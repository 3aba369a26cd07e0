/*
 * Draws small scenes into a software framebuffer and checks single pixels, pixel counts or whole
 * pictures against values worked out by hand. Shapes and images are drawn directly, while the last
 * test records layers in a draw list and composites them through a render pool. A pixel belongs to
 * a shape when its centre, at half coordinates, lies inside, and most expected counts follow from
 * that.
 */
#include "engine/backends/render/Framebuffer.h"

#include "engine/backends/render/DrawList.h"
#include "engine/backends/render/RenderPool.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using engine::Framebuffer;
using engine::PixelColor;
using engine::PixelSource;
using engine::PixelTransform;

// Pixels are four bytes in RGBA order, row after row from the top. The position is not checked, so
// it must lie inside the buffer.
const uint8_t* at(const Framebuffer& fb, int x, int y) {
  return &fb.pixels()[(y * fb.width() + x) * 4];
}

int countPixels(const Framebuffer& fb, uint8_t r, uint8_t g, uint8_t b) {
  int n = 0;
  for (int y = 0; y < fb.height(); ++y)
    for (int x = 0; x < fb.width(); ++x) {
      const uint8_t* p = at(fb, x, y);
      // The comparison adds 1 for a match and 0 otherwise; alpha is left out.
      n += p[0] == r && p[1] == g && p[2] == b;
    }
  return n;
}

// 2 x 2: red, green / blue, white (rows top first).
const uint8_t kQuad[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};

TEST(Framebuffer, SolidPolygonsAndLinesCoverPixelCentres) {
  Framebuffer fb(40, 40);
  fb.clear({0, 0, 0, 255});
  // Centres from 10.5 to 19.5 lie inside both ways, giving 10 x 10 = 100 pixels. Pixel (20, 20)
  // has its centre at 20.5 and stays black.
  const float square[] = {10, 10, 20, 10, 20, 20, 10, 20};
  fb.fillPolygon(square, 4, {255, 255, 255, 255});
  EXPECT_EQ(countPixels(fb, 255, 255, 255), 100);
  EXPECT_EQ(at(fb, 10, 10)[0], 255);
  EXPECT_EQ(at(fb, 20, 20)[0], 0);

  const float triangle[] = {0, 30, 10, 30, 0, 40};  // right triangle of 10 x 10
  fb.fillPolygon(triangle, 3, {0, 255, 0, 255});
  // The slanted edge runs exactly through 10 pixel centres. Leaving them all out gives 45 pixels
  // and taking them all gives 55, so either edge rule passes.
  EXPECT_NEAR(countPixels(fb, 0, 255, 0), 50, 5);

  fb.drawLine(25, 5, 35, 5, 2, {0, 0, 255, 255});
  // Ten long and two wide: columns 25 to 34 in rows 4 and 5.
  EXPECT_EQ(countPixels(fb, 0, 0, 255), 20);
}

TEST(Framebuffer, ImagesMapThroughTheirTransform) {
  const PixelSource source{kQuad, 2, 2, false};
  // A transform {a, b, c, d, tx, ty} maps x to a*x + c*y + tx and y to b*x + d*y + ty. In the
  // rotated case the centre (9.5, 1.5) of the pixel comes from source point (1.5, 0.5), which is
  // the green texel.
  struct Case {
    const char* name;
    PixelTransform t;
    int x, y;         // a pixel to look at
    uint8_t r, g, b;  // its expected colour
  } cases[] = {
      {"identity at (5, 6)", {1, 0, 0, 1, 5, 6}, 6, 6, 0, 255, 0},
      {"scaled by 4", {4, 0, 0, 4, 0, 0}, 2, 6, 0, 0, 255},
      {"rotated 90 degrees", {0, 1, -1, 0, 10, 0}, 9, 1, 0, 255, 0},
      {"mirrored", {-1, 0, 0, 1, 12, 0}, 10, 0, 0, 255, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Framebuffer fb(16, 16);
    fb.drawImage(source, 0, 0, 2, 2, c.t, {255, 255, 255, 255}, true);
    const uint8_t* p = at(fb, c.x, c.y);
    EXPECT_EQ(p[0], c.r);
    EXPECT_EQ(p[1], c.g);
    EXPECT_EQ(p[2], c.b);
    EXPECT_EQ(p[3], 255);
  }
  // A sub-rectangle draws only its own texels, even with bilinear sampling at the edges.
  Framebuffer fb(8, 8);
  fb.drawImage(source, 1, 0, 1, 2, {4, 0, 0, 4, 0, 0}, {255, 255, 255, 255}, false);
  // The right column is green above white, drawn 4 wide and 8 high. Rows 0 and 1 lie above the
  // centre of the green texel and stay pure, so 2 x 4 = 8 pixels match. Sampling the red neighbour
  // would spoil some of them.
  EXPECT_EQ(countPixels(fb, 0, 255, 0), 8);
  EXPECT_EQ(at(fb, 0, 0)[1], 255);
  EXPECT_EQ(at(fb, 4, 0)[3], 0);
}

TEST(Framebuffer, TintOpacityBlendingAndClip) {
  const uint8_t white[] = {255, 255, 255, 255};
  const uint8_t halfRed[] = {255, 0, 0, 128};
  Framebuffer fb(4, 1);
  fb.clear({0, 0, 255, 255});
  // A half-opaque yellow tint over blue: red and green become 128, and blue keeps 255 * 127 / 255
  // = 127.
  fb.drawImage({white, 1, 1, false}, 0, 0, 1, 1, {1, 0, 0, 1, 0, 0}, {255, 255, 0, 128}, true);
  fb.drawImage({halfRed, 1, 1, false}, 0, 0, 1, 1, {1, 0, 0, 1, 1, 0}, {255, 255, 255, 255}, true);
  const uint8_t mask[] = {255};
  // A mask source has one byte per pixel, used as coverage for the tint colour.
  fb.drawImage({mask, 1, 1, true}, 0, 0, 1, 1, {1, 0, 0, 1, 2, 0}, {0, 255, 0, 255}, true);
  // The clip covers columns 0 to 2, so the white pixel drawn next at column 3 must leave the blue
  // as it was.
  fb.setClip(0, 0, 3, 1);
  fb.drawImage({white, 1, 1, false}, 0, 0, 1, 1, {1, 0, 0, 1, 3, 0}, {255, 255, 255, 255}, true);

  const std::vector<uint8_t> rgba = fb.toStraightRgba();
  const uint8_t expected[] = {128, 128, 127, 255, 128, 0, 127, 255, 0, 255, 0, 255, 0, 0, 255, 255};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(rgba[i], expected[i], 1) << "byte " << i;
}

TEST(Framebuffer, DegenerateAndHugeGeometryDrawsNothingOrStaysInside) {
  Framebuffer fb(8, 8);
  const PixelSource source{kQuad, 2, 2, false};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In turn: a matrix that cannot be inverted, NaN in the scale, NaN in the offset, and a scale
  // far beyond the integer range.
  const PixelTransform transforms[] = {
      {0, 0, 0, 0, 1, 1}, {nan, 0, 0, 1, 0, 0}, {1, 0, 0, 1, nan, 0}, {1e30f, 0, 0, 1e30f, -1e30f, 0}};
  for (const PixelTransform& t : transforms) fb.drawImage(source, 0, 0, 2, 2, t, {255, 255, 255, 255}, false);
  const float huge[] = {-1e30f, -1e30f, 1e30f, -1e30f, 1e30f, 1e30f, nan, 4};
  fb.fillPolygon(huge, 4, {255, 0, 0, 255});
  fb.drawLine(nan, 0, 4, 4, 2, {255, 0, 0, 255});
  for (uint8_t byte : fb.pixels()) EXPECT_TRUE(byte == 0 || byte == 255);
}

// A big picture drawn small far from the origin still shows: scaled by 1/50, slightly skewed, at x = 1050.
TEST(Framebuffer, SmallPicturesFarOutStillDraw) {
  Framebuffer wide(1100, 10);
  const std::vector<uint8_t> white(1000 * 1000 * 4, 255);
  // 1000 texels at 0.02 make 20 pixels, so the picture spans x = 1050 to 1070. The skew lowers it
  // by about 2.6 rows at x = 1060, which still leaves row 5 covered.
  wide.drawImage({white.data(), 1000, 1000, false}, 0, 0, 1000, 1000, {0.02f, 0.005f, 0, 0.02f, 1050, 0},
                 {255, 255, 255, 255}, false);
  EXPECT_EQ(at(wide, 1060, 5)[0], 255);
  EXPECT_EQ(at(wide, 1040, 5)[0], 0);
}

// An opaque layer hides only what lies wholly under it; bands composited one by one give the whole picture.
TEST(Framebuffer, OpaqueLayersDropOnlyWhatTheyCoverAndBandsJoinUp) {
  engine::DrawList list;
  list.reset(8, 8);
  list.fill({0, 0, 0, 255});
  const float strip[] = {0, 0, 2, 0, 2, 8, 0, 8};
  list.fillPolygon(strip, 4, {0, 0, 255, 255});
  const float top[] = {0, 0, 8, 0, 8, 6, 0, 6};
  list.fillPolygon(top, 4, {0, 255, 0, 255});
  // The green ends at row 6, while the strip and the background both reach row 8, so neither may
  // be dropped.
  EXPECT_EQ(list.size(), 3u);  // nothing lies wholly under the green
  const float all[] = {0, 0, 8, 0, 8, 8, 0, 8};
  engine::DrawList covered;
  covered.reset(8, 8);
  covered.fill({0, 0, 0, 255});
  covered.fillPolygon(strip, 4, {0, 0, 255, 255});
  covered.fillPolygon(all, 4, {255, 0, 0, 255});
  // The red covers the full 8 x 8 area, so it alone is left.
  EXPECT_EQ(covered.size(), 1u);

  Framebuffer fb(8, 8);
  engine::RenderPool pool(3);  // eight one-row bands
  fb.composite(list, pool);
  std::string picture;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture += at(fb, x, y)[1] ? 'g' : at(fb, x, y)[2] ? 'b' : '.';
  // Six green rows give 48 letters; in each of the last two rows the strip shows for two pixels
  // and the rest is background.
  EXPECT_EQ(picture, std::string(48, 'g') + "bb......bb......");
}

}  // namespace
