#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Pixels ready to composite from, made once per picture: premultiplied RGBA (bytes R, G, B, A) or a
// one-byte coverage mask, rows padded to whole 32-bit words. Immutable once made, so any number of
// threads may read it at the same time.
class SourceImage {
 public:
  // Premultiplies straight-alpha RGBA, rows top first; null for an empty or short buffer.
  static std::shared_ptr<const SourceImage> fromRgba(const uint8_t* rgba, size_t size, int width, int height);
  // Copies a coverage mask, one byte a pixel; null for an empty or short buffer.
  static std::shared_ptr<const SourceImage> fromCoverage(const uint8_t* coverage, size_t size, int width,
                                                         int height);

  int width() const { return mWidth; }
  int height() const { return mHeight; }
  bool isCoverage() const { return mCoverage; }
  // Every pixel has full alpha.
  bool isOpaque() const { return mOpaque; }
  // The smallest rectangle [x0, x1) x [y0, y1) holding every pixel with some alpha; empty when none has.
  int inkX0() const { return mInkX0; }
  int inkY0() const { return mInkY0; }
  int inkX1() const { return mInkX1; }
  int inkY1() const { return mInkY1; }
  // Bytes from one row to the next, a multiple of four.
  int stride() const { return mStride; }
  const uint8_t* row(int y) const {
    return reinterpret_cast<const uint8_t*>(mWords.data()) + size_t(y) * mStride;
  }

 private:
  SourceImage() = default;
  // Zeroed pixels of the given size and depth (4: RGBA, 1: coverage).
  static std::shared_ptr<SourceImage> blank(int width, int height, int bytesPerPixel);
  // Measures the ink rectangle from the alpha (or coverage) byte of every pixel.
  void findInk(int bytesPerPixel, int alphaOffset);

  int mWidth = 0;
  int mHeight = 0;
  int mStride = 0;
  bool mCoverage = false;
  bool mOpaque = false;
  int mInkX0 = 0, mInkY0 = 0, mInkX1 = 0, mInkY1 = 0;
  std::vector<uint32_t> mWords;
};

}  // namespace engine
