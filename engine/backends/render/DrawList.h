#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/render/Framebuffer.h"
#include "engine/backends/render/SourceImage.h"

namespace engine {

// The drawing of one frame or render target, recorded in order and composited later, in any number of
// horizontal bands: every band gives the same pixels it would as part of the whole. Recording happens on
// one thread; composite() only reads the list, so bands may run on several threads at once.
// Pixel space has its origin top-left, y down; pixels are sampled at their centres.
class DrawList {
 public:
  DrawList();
  ~DrawList();
  DrawList(DrawList&&) noexcept;
  DrawList& operator=(DrawList&&) noexcept;

  // Empties the list for a width x height target and resets the clip to all of it.
  void reset(int width, int height);
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  size_t size() const;

  // Limits the operations recorded after it to [x0, x1) x [y0, y1), cut to the target.
  void setClip(const PixelRect& clip);
  const PixelRect& getClip() const { return mClip; }

  // Every pixel in the clip becomes `color`.
  void fill(PixelColor color);
  // Source pixels [sx, sx+sw) x [sy, sy+sh) mapped by `toPixel` (texel space -> pixel space), multiplied by
  // the tint (a coverage image draws in the tint colour). nearest picks texels; otherwise bilinear within
  // the rectangle. Unscaled axis-aligned rectangles snap to whole pixels and are copied unfiltered.
  void drawImage(std::shared_ptr<const SourceImage> image, int sx, int sy, int sw, int sh,
                 const PixelTransform& toPixel, PixelColor tint, bool nearest);
  // A filled polygon (non-zero winding) covering the pixels whose centres lie inside it.
  void fillPolygon(const float* xy, int count, PixelColor color);
  // A line `width` pixels wide (at least one).
  void drawLine(float x0, float y0, float x1, float y1, float width, PixelColor color);

  // Composites the list, source-over, into rows [rowBegin, rowEnd) of `pixels`: premultiplied RGBA of the
  // target's size, rows top first.
  void composite(uint8_t* pixels, int rowBegin, int rowEnd) const;

 private:
  struct Op;
  void add(Op&& op);
  void compositeImage(const Op& op, const PixelRect& box, void* dst, int rowBegin) const;
  void compositePolygon(const Op& op, const PixelRect& box, uint8_t* pixels) const;

  int mWidth = 0;
  int mHeight = 0;
  PixelRect mClip;
  std::vector<Op> mOps;
  std::vector<float> mPoints;  // polygon corners, x, y pairs
};

}  // namespace engine
