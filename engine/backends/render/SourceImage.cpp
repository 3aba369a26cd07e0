/*
 * Turns caller pixels into read-only images. Both factories check the buffer, take a zeroed image
 * from blank(), fill it, run findInk() and hand it out as const. findInk() has to come after the
 * fill because it reads the stored alpha bytes.
 */
#include "engine/backends/render/SourceImage.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

inline uint8_t premultiply(uint32_t c, uint32_t a) {
  // Divides by 255 with rounding, without a division: c = 200, a = 128 gives v = 25728, then
  // (25728 + 100) >> 8 = 100, where 200 * 128 / 255 is 100.4.
  const uint32_t v = c * a + 128;
  return static_cast<uint8_t>((v + (v >> 8)) >> 8);
}

bool validSize(size_t size, int width, int height, int bytesPerPixel) {
  return width > 0 && height > 0 && size >= size_t(width) * size_t(height) * size_t(bytesPerPixel);
}

}  // namespace

std::shared_ptr<SourceImage> SourceImage::blank(int width, int height, int bytesPerPixel) {
  std::shared_ptr<SourceImage> image(new SourceImage);
  image->mWidth = width;
  image->mHeight = height;
  // Rounds the row up to whole words: a 5-pixel mask gets a stride of 8, an RGBA row is already a
  // multiple of four.
  image->mStride = (width * bytesPerPixel + 3) / 4 * 4;
  image->mCoverage = bytesPerPixel == 1;
  image->mWords.assign(size_t(image->mStride / 4) * height, 0);
  return image;
}

std::shared_ptr<const SourceImage> SourceImage::fromRgba(const uint8_t* rgba, size_t size, int width,
                                                         int height) {
  if (!rgba || !validSize(size, width, height, 4)) return nullptr;
  std::shared_ptr<SourceImage> image = blank(width, height, 4);
  uint8_t* out = reinterpret_cast<uint8_t*>(image->mWords.data());
  uint8_t opaque = 255;
  for (size_t i = 0, n = size_t(width) * height * 4; i < n; i += 4) {
    const uint32_t a = rgba[i + 3];
    // The AND stays 255 only while every alpha seen is 255.
    opaque &= static_cast<uint8_t>(a);
    out[i] = premultiply(rgba[i], a);
    out[i + 1] = premultiply(rgba[i + 1], a);
    out[i + 2] = premultiply(rgba[i + 2], a);
    out[i + 3] = static_cast<uint8_t>(a);
  }
  image->mOpaque = opaque == 255;
  image->findInk(4, 3);
  return image;
}

std::shared_ptr<const SourceImage> SourceImage::fromCoverage(const uint8_t* coverage, size_t size, int width,
                                                             int height) {
  if (!coverage || !validSize(size, width, height, 1)) return nullptr;
  std::shared_ptr<SourceImage> image = blank(width, height, 1);
  uint8_t* out = reinterpret_cast<uint8_t*>(image->mWords.data());
  // Row by row, since the source is tightly packed and the destination may be padded.
  for (int y = 0; y < height; ++y)
    std::memcpy(out + size_t(y) * image->mStride, coverage + size_t(y) * width, width);
  image->findInk(1, 0);
  return image;
}

void SourceImage::findInk(int bytesPerPixel, int alphaOffset) {
  int x0 = mWidth, y0 = mHeight, x1 = 0, y1 = 0;
  for (int y = 0; y < mHeight; ++y) {
    const uint8_t* p = row(y) + alphaOffset;
    int first = 0, last = mWidth - 1;
    while (first < mWidth && p[first * bytesPerPixel] == 0) ++first;
    // Skipping blank rows also guarantees that the backward scan below meets a nonzero byte and
    // stops.
    if (first == mWidth) continue;
    while (p[last * bytesPerPixel] == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y), y1 = y + 1;
  }
  if (x1 > x0) mInkX0 = x0, mInkY0 = y0, mInkX1 = x1, mInkY1 = y1;
}

}  // namespace engine
