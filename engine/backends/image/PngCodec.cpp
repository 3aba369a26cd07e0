/*
 * Converts between PNG data and RGBA pixels through libpng's simplified png_image API, whose calls
 * report errors by return value and message, so no setjmp is needed here. Decoding reads the
 * header, checks the size and only then allocates pixels; writing encodes fully in memory before
 * the file is touched.
 */
#include "engine/backends/image/PngCodec.h"

#include <png.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

bool PngCodec::isPng(const unsigned char* data, size_t size) {
  return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool PngCodec::decode(const unsigned char* data, size_t size, PixelImage* out) {
  if (!isPng(data, size)) {
    log("image", "not a PNG image (%zu bytes)", size);
    return false;
  }
  png_image image;
  // libpng requires a zeroed structure with its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    log("image", "unreadable PNG: %s", image.message);
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    log("image", "PNG of %ux%u refused", image.width, image.height);
    // A begun read holds libpng state that must be released when it is abandoned.
    png_image_free(&image);
    return false;
  }
  // Set after the header read, which stores the file's own format here, and before PNG_IMAGE_SIZE,
  // which depends on it: 3x2 pixels give 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  PixelImage result;
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  result.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr)) {
    log("image", "damaged PNG: %s", image.message);
    png_image_free(&image);
    return false;
  }
  *out = std::move(result);
  return true;
}

bool PngCodec::writeFile(const PixelImage& source, const std::string& path) {
  if (source.empty() || source.rgba.size() != static_cast<size_t>(source.width) * source.height * 4) {
    log("image", "no PNG written to %s: empty image", path.c_str());
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(source.width);
  image.height = static_cast<png_uint_32>(source.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t bytes = 0;
  // With a null buffer this only measures the encoded size into `bytes`; the second call does the
  // writing.
  if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, source.rgba.data(), 0, nullptr)) {
    log("image", "PNG encoding failed: %s", image.message);
    return false;
  }
  std::vector<unsigned char> encoded(bytes);
  if (!png_image_write_to_memory(&image, encoded.data(), &bytes, 0, source.rgba.data(), 0, nullptr)) {
    log("image", "PNG encoding failed: %s", image.message);
    return false;
  }
  // Uses `bytes`, which the second call set to the length actually written.
  return FileUtils::writeFileAtomically(path, encoded.data(), bytes);
}

}  // namespace engine
