#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/renderer/PlaceholderHint.h"

namespace engine {

class Image;

// A picture that sprites draw from. Its size comes from the image; its pixels (RGBA, rows top first) are
// shared with the image's decoder output and may be empty when no decoder is installed.
// A placeholder texture stands for an image that was not found; it has no pixels, and the renderer draws it
// by its hint.
class Texture2D : public Ref {
 public:
  // Side of a placeholder texture in pixels when nothing gives its size.
  static const int kPlaceholderSize = 64;

  Texture2D() = default;
  // Takes size and pixels from the image (which the caller may release afterwards). False for an empty one.
  bool initWithImage(Image* image);
  // A placeholder labelled with the missing name, of the given size (sides below 1 count as 1).
  void initAsPlaceholder(const std::string& missingName, int width = kPlaceholderSize,
                         int height = kPlaceholderSize, const PlaceholderHint& hint = PlaceholderHint());

  int getPixelsWide() const { return mWidth; }
  int getPixelsHigh() const { return mHeight; }
  // In points (one point per pixel).
  Size getContentSize() const { return Size(float(mWidth), float(mHeight)); }
  // Nearest-neighbour sampling for this texture.
  void setAliasTexParameters() { mAliased = true; }
  void setAntiAliasTexParameters() { mAliased = false; }
  bool isAliased() const { return mAliased; }
  bool isPlaceholder() const { return mPlaceholder; }
  // How a placeholder is drawn; the default hint for a texture made from an image.
  const PlaceholderHint& getPlaceholderHint() const { return mHint; }
  // The file the texture came from, or the missing name for a placeholder.
  const std::string& getPath() const { return mPath; }
  void setPath(const std::string& path) { mPath = path; }
  const std::vector<uint8_t>& getPixels() const;
  // What a renderer made from the pixels once (a premultiplied copy, say), kept with the texture and
  // dropped when the pixels change.
  const std::shared_ptr<const void>& getRendererData() const { return mRendererData; }
  void setRendererData(std::shared_ptr<const void> data) const { mRendererData = std::move(data); }

 private:
  int mWidth = 0;
  int mHeight = 0;
  bool mAliased = false;
  bool mPlaceholder = false;
  PlaceholderHint mHint;
  std::string mPath;
  std::shared_ptr<const std::vector<uint8_t>> mPixels;
  mutable std::shared_ptr<const void> mRendererData;
};

}  // namespace engine
