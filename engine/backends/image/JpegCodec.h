#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/backends/image/PixelImage.h"

namespace engine {

// Baseline JPEG through libjpeg-turbo: 24-bit RGB out (alpha dropped), RGB or grey in.
class JpegCodec {
 public:
  static constexpr int kQuality = 90;
  static constexpr int kMaxSide = 8192;

  static bool isJpeg(const unsigned char* data, size_t size);
  // Returns false and logs why on damaged data; `out` is then untouched.
  static bool decode(const unsigned char* data, size_t size, PixelImage* out);
  static bool encode(const PixelImage& image, std::vector<unsigned char>* out);
  // Encodes and writes atomically, replacing an older file; a failure leaves no new file.
  static bool writeFile(const PixelImage& image, const std::string& path);
};

}  // namespace engine
