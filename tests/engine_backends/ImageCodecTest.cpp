/*
 * Checks the PNG and JPEG codecs by writing a generated two-colour picture to a temporary
 * directory, reading the bytes back through FileUtils and decoding them. PNG has to return
 * identical pixels, while JPEG is held only to the size and approximate colours. Damaged input
 * must be refused with the output image left empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/image/JpegCodec.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::JpegCodec;
using engine::PixelImage;
using engine::PngCodec;

// Left half red, right half translucent blue.
PixelImage twoTone(int w, int h) {
  PixelImage image;
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixels are row-major, four bytes each: with w = 6, pixel (2, 1) starts at byte (6 + 2) * 4
      // = 32.
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool left = x < w / 2;
      p[0] = left ? 255 : 0;
      p[1] = 0;
      p[2] = left ? 0 : 255;
      p[3] = left ? 255 : 128;
    }
  }
  return image;
}

std::vector<unsigned char> readAll(const std::string& path) {
  return engine::FileUtils::getInstance()->getDataFromFile(path);
}

TEST(PngCodec, RoundTripsPixelsAndRefusesDamagedData) {
  TempDir tmp;
  const PixelImage original = twoTone(6, 4);
  ASSERT_TRUE(PngCodec::writeFile(original, tmp.path() + "a.png"));
  std::vector<unsigned char> bytes = readAll(tmp.path() + "a.png");
  PixelImage decoded;
  ASSERT_TRUE(PngCodec::decode(bytes.data(), bytes.size(), &decoded));
  EXPECT_EQ(decoded.width, 6);
  EXPECT_EQ(decoded.height, 4);
  // Exact equality also covers the translucent half, so losing or premultiplying its alpha of 128
  // would fail here.
  EXPECT_EQ(decoded.rgba, original.rgba);

  PixelImage untouched;
  // The first half still starts with a valid PNG signature, so this fails later in decoding than
  // the plain text below. Both attempts share one output image, and a single check covers both.
  const std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
  EXPECT_FALSE(PngCodec::decode(truncated.data(), truncated.size(), &untouched));
  const std::string text = "not an image";
  EXPECT_FALSE(
      PngCodec::decode(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &untouched));
  EXPECT_TRUE(untouched.empty());
}

TEST(JpegCodec, WritesRgbThatDecodesToTheSameSizeAndColours) {
  TempDir tmp;
  const std::string path = tmp.path() + "shot.jpg";
  ASSERT_TRUE(JpegCodec::writeFile(twoTone(64, 48), path));
  std::vector<unsigned char> bytes = readAll(path);
  PixelImage decoded;
  ASSERT_TRUE(JpegCodec::decode(bytes.data(), bytes.size(), &decoded));
  EXPECT_EQ(decoded.width, 64);
  EXPECT_EQ(decoded.height, 48);
  // Columns 5 and 60 lie far from the colour edge at column 32, where lossy compression may blend
  // the halves.
  const uint8_t* left = &decoded.rgba[(10 * 64 + 5) * 4];
  const uint8_t* right = &decoded.rgba[(10 * 64 + 60) * 4];
  EXPECT_GT(left[0], 230);
  EXPECT_LT(left[2], 25);
  EXPECT_GT(right[2], 230);  // alpha dropped, colour kept
  EXPECT_EQ(right[3], 255);

  // Twenty bytes end among the leading header segments, before any picture data.
  const std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + 20);
  PixelImage untouched;
  EXPECT_FALSE(JpegCodec::decode(truncated.data(), truncated.size(), &untouched));
  EXPECT_TRUE(untouched.empty());
  EXPECT_FALSE(JpegCodec::writeFile(PixelImage(), tmp.path() + "empty.jpg"));
  EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(tmp.path() + "empty.jpg"));
}

// A 517-byte progressive JPEG whose header claims 60000 x 60000 pixels: refused from the header, before
// the decoder buffers gigabytes of coefficients for it.
TEST(JpegCodec, RefusesOversizedImagesFromTheHeader) {
  std::vector<unsigned char> bytes = readAll(std::string(BRINDO_TEST_DATA_DIR) + "/huge_progressive.jpg");
  // Pinning the size first stops a missing or altered fixture from passing as a refusal.
  ASSERT_EQ(bytes.size(), 517u);
  PixelImage untouched;
  EXPECT_FALSE(JpegCodec::decode(bytes.data(), bytes.size(), &untouched));
  EXPECT_TRUE(untouched.empty());
}

}  // namespace
