/*
 * Fills a texture either from a decoded image or as a placeholder without pixels. Both ways
 * replace size, path, hint and pixels and drop the renderer's data, which was made from the old
 * pixels.
 */
#include "engine/renderer/Texture2D.h"

#include <algorithm>

#include "engine/renderer/Image.h"

namespace engine {

bool Texture2D::initWithImage(Image* image) {
  // Rejected before anything is written, so a failed call keeps the previous contents.
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
  mWidth = image->getWidth();
  mHeight = image->getHeight();
  mPath = image->getFilePath();
  mPlaceholder = false;
  mHint = PlaceholderHint();
  mPixels = std::make_shared<const std::vector<uint8_t>>(image->getData());
  mRendererData.reset();
  return true;
}

void Texture2D::initAsPlaceholder(const std::string& missingName, int width, int height,
                                  const PlaceholderHint& hint) {
  mWidth = std::max(1, width);
  mHeight = std::max(1, height);
  mPath = missingName;
  mPlaceholder = true;
  mHint = hint;
  mPixels.reset();
  mRendererData.reset();
}

const std::vector<uint8_t>& Texture2D::getPixels() const {
  // Static, so the returned reference outlives the call.
  static const std::vector<uint8_t> kEmpty;
  return mPixels ? *mPixels : kEmpty;
}

}  // namespace engine
