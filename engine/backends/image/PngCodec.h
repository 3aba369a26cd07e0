#pragma once

#include <cstddef>
#include <string>

#include "engine/backends/image/PixelImage.h"

namespace engine {

// PNG through libpng. Any PNG colour type comes out as RGBA.
class PngCodec {
 public:
  // Images larger than this on either side are refused rather than allocated.
  static constexpr int kMaxSide = 8192;

  static bool isPng(const unsigned char* data, size_t size);
  // Fills `out` and returns true; on a damaged or oversized file returns false and logs why.
  static bool decode(const unsigned char* data, size_t size, PixelImage* out);
  // Writes atomically; returns false (no file left) when encoding or writing fails.
  static bool writeFile(const PixelImage& image, const std::string& path);
};

}  // namespace engine
