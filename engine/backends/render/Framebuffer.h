#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
class RenderPool;

// x' = a x + c y + tx, y' = b x + d y + ty, into pixel space (origin top-left, y down).
struct PixelTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;
};

// Pixels to draw from: RGBA (straight alpha) or a one-channel coverage mask, rows top first.
struct PixelSource {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  bool coverageOnly = false;  // one byte per pixel, drawn in the tint colour
};

// A straight-alpha RGBA colour, 0-255 each.
struct PixelColor {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// An RGBA raster that everything on screen is drawn into, in software. Pixels are kept premultiplied;
// sampling is at pixel centres, blending is source-over. Drawing is limited to the clip rectangle. The
// drawing calls composite at once; a frame records a DrawList and composites it in bands instead.
class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(int width, int height);

  // Resizes (contents cleared to transparent black) and resets the clip.
  void resize(int width, int height);
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  // Premultiplied RGBA, rows top first.
  const std::vector<uint8_t>& pixels() const { return mPixels; }

  void clear(PixelColor color);
  // Pixel rectangle [x0, x1) x [y0, y1), cut to the raster.
  void setClip(int x0, int y0, int x1, int y1);
  void setClip(const PixelRect& clip) { setClip(clip.x0, clip.y0, clip.x1, clip.y1); }
  void resetClip();
  PixelRect getClip() const { return PixelRect{mClipX0, mClipY0, mClipX1, mClipY1}; }

  // Draws source pixels [sx, sx+sw) x [sy, sy+sh) mapped by `toPixel` (texel space -> pixel space),
  // colour-multiplied by tint (rgb) and its alpha. nearest picks texels; otherwise bilinear within the rect.
  void drawImage(const PixelSource& source, int sx, int sy, int sw, int sh, const PixelTransform& toPixel,
                 PixelColor tint, bool nearest);
  // A filled polygon (non-zero winding), points as x, y pairs in pixel space.
  void fillPolygon(const float* xy, int count, PixelColor color);
  // A line `width` pixels wide (at least one).
  void drawLine(float x0, float y0, float x1, float y1, float width, PixelColor color);

  // Composites `list` (recorded for this size; the clip here does not apply) in horizontal bands shared out
  // over the pool's threads: more bands than threads, so uneven bands leave no thread idle.
  void composite(const DrawList& list, RenderPool& pool);

  // Straight-alpha RGBA copy, rows top first.
  std::vector<uint8_t> toStraightRgba() const;

 private:
  // An empty list of this size under the clip.
  DrawList clippedList() const;

  int mWidth = 0;
  int mHeight = 0;
  int mClipX0 = 0, mClipY0 = 0, mClipX1 = 0, mClipY1 = 0;
  std::vector<uint8_t> mPixels;
};

}  // namespace engine
