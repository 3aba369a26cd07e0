/*
 * Fills an image with a size and, where available, RGBA pixels, from a file, from bytes in memory
 * or from raw pixels. The file route resolves the name, reads the bytes and hands them to
 * initWithImageData, which uses the installed decoder or else the PNG and JPEG header readers.
 * Saving needs both an installed encoder and actual pixels. The hooks are shared by all images.
 */
#include "engine/renderer/Image.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// A static inside a function is built on first use, so a hook can be installed even during static
// initialisation.
Image::Decoder& decoder() {
  static Image::Decoder sDecoder;
  return sDecoder;
}
Image::Encoder& encoder() {
  static Image::Encoder sEncoder;
  return sEncoder;
}

// Each byte is widened before shifting, since shifting a high byte by 24 as an int could overflow.
// 00 00 02 80 gives 640.
uint32_t be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// PNG: signature, then the IHDR chunk with width and height.
bool pngSize(const unsigned char* d, size_t n, int* w, int* h) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the 8-byte signature, the chunk's length and type (4 each), and the width and
  // height at offsets 16 and 20.
  if (n < 24 || std::equal(kSig, kSig + 8, d) == false) return false;
  if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return false;
  uint32_t width = be32(d + 16), height = be32(d + 20);
  // Sides above 32768 are refused, which also keeps the casts to int in range.
  if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15) return false;
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  return true;
}

// JPEG: walk the markers to the first start-of-frame.
bool jpegSize(const unsigned char* d, size_t n, int* w, int* h) {
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 4 <= n) {
    if (d[i] != 0xFF) return false;
    unsigned char marker = d[i + 1];
    // Extra 0xFF bytes may pad the space before a marker; stepping by one lands on the real one.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    size_t len = (size_t(d[i + 2]) << 8) | d[i + 3];
    if (len < 2) return false;
    // C4, C8 and CC lie within the start-of-frame range but do not begin a frame, so their bytes
    // hold no picture size.
    bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      // The height is at i + 5 and the width at i + 7, so nine bytes are needed where the loop has
      // checked only four.
      if (i + 9 > n) return false;
      int height = (d[i + 5] << 8) | d[i + 6];
      int width = (d[i + 7] << 8) | d[i + 8];
      if (width == 0 || height == 0) return false;
      *w = width;
      *h = height;
      return true;
    }
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
    // leads to the next marker at 20.
    i += 2 + len;
  }
  return false;
}
}  // namespace

void Image::setDecoder(Decoder d) {
  decoder() = std::move(d);
}
void Image::setEncoder(Encoder e) {
  encoder() = std::move(e);
}

bool Image::initWithImageFile(const std::string& filename) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
  if (path.empty()) {
    log("Image", "image not found: %s", filename.c_str());
    return false;
  }
  std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
  if (!initWithImageData(bytes.data(), bytes.size())) {
    log("Image", "not a readable image: %s", path.c_str());
    return false;
  }
  mFilePath = path;
  return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
  if (!data || size == 0) return false;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (decoder()) {
    if (!decoder()(data, size, &w, &h, &rgba) || w <= 0 || h <= 0) return false;
    // A decoder may give a size with no pixels, but pixels it does give must be four bytes each:
    // 2x3 needs 24.
    if (!rgba.empty() && rgba.size() != size_t(w) * size_t(h) * 4) return false;
  } else if (!pngSize(data, size, &w, &h) && !jpegSize(data, size, &w, &h)) {
    return false;
  }
  // Members change only after every check has passed, so failed data leaves the previous picture
  // intact. The swap also removes old pixels when only a size was read.
  mWidth = w;
  mHeight = h;
  mData.swap(rgba);
  return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  mWidth = width;
  mHeight = height;
  // Copies the pixels, so the caller must supply width * height * 4 readable bytes and may free
  // them afterwards.
  mData.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
  return true;
}

bool Image::saveToFile(const std::string& path, Format format) const {
  if (!encoder()) {
    log("Image", "no image encoder installed; %s not written", path.c_str());
    return false;
  }
  // An image that has only a size fails here, because its pixel buffer is empty.
  if (mWidth <= 0 || mHeight <= 0 || mData.size() != size_t(mWidth) * size_t(mHeight) * 4) return false;
  return encoder()(path, format, mData.data(), mWidth, mHeight);
}

}  // namespace engine
