#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Decoded picture: size and, when a decoder is installed, RGBA pixels (rows top first).
//
// Seam: the decoder and encoder hooks. Without a decoder, Image reads the width and height from PNG and
// JPEG headers itself and leaves the pixels empty, so sizes work headless. The backends install a
// decoder that fills the pixels (libpng) and an encoder that writes files (libjpeg). Hooks are called on
// the engine thread; a decoder returns false for data it cannot read.
class Image : public Ref {
 public:
  // JPEG is another name for JPG.
  enum class Format { PNG, JPG, JPEG = JPG, UNKNOWN };

  using Decoder = std::function<bool(const unsigned char* data, size_t size, int* width, int* height,
                                     std::vector<uint8_t>* rgba)>;
  // Writes width*height RGBA pixels (rows top first) to `path`; JPEG drops alpha. True when written.
  using Encoder =
      std::function<bool(const std::string& path, Format format, const uint8_t* rgba, int width, int height)>;
  // Null restores the built-in header reader / no encoder.
  static void setDecoder(Decoder decoder);
  static void setEncoder(Encoder encoder);

  // A new empty image (the caller holds the one reference).
  Image() = default;

  // Reads through the search paths. False (and logged) when absent or unreadable.
  bool initWithImageFile(const std::string& filename);
  // Bytes of a PNG or JPEG file, e.g. an HTTP body. False when they are not a picture.
  bool initWithImageData(const unsigned char* data, size_t size);
  // Takes raw RGBA pixels.
  bool initWithRawData(const uint8_t* rgba, int width, int height);
  // Writes through the encoder; false (and no file) when there is none or it fails.
  bool saveToFile(const std::string& path, Format format) const;

  int getWidth() const { return mWidth; }
  int getHeight() const { return mHeight; }
  // Empty when no decoder filled it.
  const std::vector<uint8_t>& getData() const { return mData; }
  const std::string& getFilePath() const { return mFilePath; }

 private:
  int mWidth = 0;
  int mHeight = 0;
  std::vector<uint8_t> mData;
  std::string mFilePath;
};

}  // namespace engine
