/*
 * Connects font metrics, image codecs and a software renderer to the engine through its global
 * setters, and disconnects them again. install can be repeated and keeps the same renderer, whose
 * pointer stays valid until uninstall. The two image functions translate between the plain buffers
 * of Image and the PixelImage type of the codecs.
 */
#include "engine/backends/Backends.h"

#include <memory>

#include "engine/backends/image/JpegCodec.h"
#include "engine/backends/image/PngCodec.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/backends/text/FreeTypeFontMetrics.h"
#include "engine/director/Director.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/Image.h"

namespace engine {

namespace {

std::unique_ptr<SoftwareRenderer> sRenderer;

bool decodeImage(const unsigned char* data, size_t size, int* width, int* height,
                 std::vector<uint8_t>* rgba) {
  PixelImage image;
  // The format is chosen from the data itself, not from a file name; on failure the output
  // arguments stay untouched.
  bool ok = PngCodec::isPng(data, size)     ? PngCodec::decode(data, size, &image)
            : JpegCodec::isJpeg(data, size) ? JpegCodec::decode(data, size, &image)
                                            : false;
  if (!ok) return false;
  *width = image.width;
  *height = image.height;
  *rgba = std::move(image.rgba);
  return true;
}

bool encodeImage(const std::string& path, Image::Format format, const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  PixelImage image;
  image.width = width;
  image.height = height;
  // Four bytes per pixel. The cast comes first so that the product is computed in size_t: 40000 x
  // 40000 x 4 would overflow an int.
  image.rgba.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  switch (format) {
    case Image::Format::JPG:
      return JpegCodec::writeFile(image, path);
    case Image::Format::PNG:
      return PngCodec::writeFile(image, path);
    default:
      return false;
  }
}

}  // namespace

SoftwareRenderer* Backends::install() {
  // Static because its address is handed out and must outlive this call.
  static const FreeTypeFontMetrics metrics;
  FontMetrics::setInstance(&metrics);
  Image::setDecoder(decodeImage);
  Image::setEncoder(encodeImage);
  if (!sRenderer) sRenderer = std::make_unique<SoftwareRenderer>();
  Director::getInstance()->setRenderer(sRenderer.get());
  return sRenderer.get();
}

void Backends::uninstall() {
  FontMetrics::setInstance(nullptr);
  Image::setDecoder(nullptr);
  Image::setEncoder(nullptr);
  // Detaches only the renderer owned here, so one set by the host stays. This must precede the
  // reset, or the director would keep a dangling pointer.
  if (Director::getInstance()->getRenderer() == sRenderer.get())
    Director::getInstance()->setRenderer(nullptr);
  sRenderer.reset();
}

SoftwareRenderer* Backends::getRenderer() {
  return sRenderer.get();
}

}  // namespace engine
