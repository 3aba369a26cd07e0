/*
 * Keeps a premultiplied RGBA raster in one byte vector and gets everything but a clear into it
 * through a DrawList. An immediate draw call builds a temporary list that carries the raster's
 * size and clip, records one operation and composites it at once on the calling thread. A recorded
 * list arrives whole instead and is split into row bands that the pool's threads write side by
 * side, each to rows of its own.
 */
#include "engine/backends/render/Framebuffer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/backends/render/DrawList.h"
#include "engine/backends/render/RenderPool.h"

namespace engine {

namespace {

constexpr int kBandsPerThread = 4;

// Divides by 255 with rounding but no division, for products of two bytes: 255 * 255 = 65025
// becomes 65153, then 65153 + 254 = 65407, and 65407 >> 8 = 255.
inline uint32_t div255(uint32_t v) {
  return (v + 128 + ((v + 128) >> 8)) >> 8;
}

}  // namespace

Framebuffer::Framebuffer(int width, int height) {
  resize(width, height);
}

void Framebuffer::resize(int width, int height) {
  mWidth = std::max(0, width);
  mHeight = std::max(0, height);
  mPixels.assign(static_cast<size_t>(mWidth) * mHeight * 4, 0);
  resetClip();
}

void Framebuffer::clear(PixelColor c) {
  const uint8_t px[4] = {static_cast<uint8_t>(div255(c.r * c.a)), static_cast<uint8_t>(div255(c.g * c.a)),
                         static_cast<uint8_t>(div255(c.b * c.a)), c.a};
  for (size_t i = 0; i < mPixels.size(); i += 4) std::copy(px, px + 4, &mPixels[i]);
}

void Framebuffer::setClip(int x0, int y0, int x1, int y1) {
  mClipX0 = std::clamp(x0, 0, mWidth);
  mClipY0 = std::clamp(y0, 0, mHeight);
  // The lower limit is the clip's own start, so a reversed rectangle turns into an empty clip
  // instead of one with a negative size.
  mClipX1 = std::clamp(x1, mClipX0, mWidth);
  mClipY1 = std::clamp(y1, mClipY0, mHeight);
}

void Framebuffer::resetClip() {
  setClip(0, 0, mWidth, mHeight);
}

DrawList Framebuffer::clippedList() const {
  DrawList list;
  list.reset(mWidth, mHeight);
  list.setClip(getClip());
  return list;
}

void Framebuffer::drawImage(const PixelSource& source, int sx, int sy, int sw, int sh,
                            const PixelTransform& t, PixelColor tint, bool nearest) {
  if (!source.pixels || source.width <= 0 || source.height <= 0) return;
  const size_t size = size_t(source.width) * source.height * (source.coverageOnly ? 1 : 4);
  std::shared_ptr<const SourceImage> image =
      source.coverageOnly ? SourceImage::fromCoverage(source.pixels, size, source.width, source.height)
                          : SourceImage::fromRgba(source.pixels, size, source.width, source.height);
  DrawList list = clippedList();
  list.drawImage(std::move(image), sx, sy, sw, sh, t, tint, nearest);
  list.composite(mPixels.data(), mClipY0, mClipY1);
}

void Framebuffer::fillPolygon(const float* xy, int count, PixelColor color) {
  DrawList list = clippedList();
  list.fillPolygon(xy, count, color);
  list.composite(mPixels.data(), mClipY0, mClipY1);
}

void Framebuffer::drawLine(float x0, float y0, float x1, float y1, float width, PixelColor color) {
  DrawList list = clippedList();
  list.drawLine(x0, y0, x1, y1, width, color);
  list.composite(mPixels.data(), mClipY0, mClipY1);
}

void Framebuffer::composite(const DrawList& list, RenderPool& pool) {
  if (list.width() != mWidth || list.height() != mHeight || list.size() == 0) return;
  const int threads = pool.getThreadCount();
  const int bands = threads == 1 ? 1 : std::min(mHeight, threads * kBandsPerThread);
  if (bands <= 0) return;
  // Rounded up so the bands reach the last row: 10 rows in 4 bands give 3 rows each, and the
  // minimum below cuts the last band to row 9 alone.
  const int rows = (mHeight + bands - 1) / bands;
  pool.run(bands, [&](int band) {
    list.composite(mPixels.data(), band * rows, std::min(mHeight, (band + 1) * rows));
  });
}

std::vector<uint8_t> Framebuffer::toStraightRgba() const {
  std::vector<uint8_t> out(mPixels.size());
  for (size_t i = 0; i < mPixels.size(); i += 4) {
    const uint32_t a = mPixels[i + 3];
    out[i + 3] = static_cast<uint8_t>(a);
    for (int k = 0; k < 3; ++k) {
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      out[i + k] =
          a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (mPixels[i + k] * 255 + a / 2) / a));
    }
  }
  return out;
}

}  // namespace engine
