#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/renderer/Image.h"

namespace engine {

// An offscreen picture: begin(), visit() of what should be in it, end(). saveToFile queues a write of the
// picture as it was at end(); the director writes queued files after the draw of the same tick. A file is
// written under a temporary name and renamed, so a failed write leaves no file and a good one replaces
// the old one.
class RenderTexture : public Node {
 public:
  // width x height pixels (one per design point); null for an empty size.
  static RenderTexture* create(int width, int height);

  // Starts drawing into the texture, cleared to transparent black.
  void begin();
  void beginWithClear(float r, float g, float b, float a);
  // Stops, keeping the pixels.
  void end();
  // Queues the write to the writable directory + fileName. False when nothing was drawn yet.
  bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                  const std::function<void(RenderTexture*, const std::string&)>& callback = nullptr);

  const std::vector<uint8_t>& getPixels() const { return mPixels; }
  int getPixelsWide() const { return mWidth; }
  int getPixelsHigh() const { return mHeight; }

  // Used by the director: writes (or drops) every queued file.
  static void writePendingSaves();
  static void discardPendingSaves();

 private:
  RenderTexture() = default;
  int mWidth = 0;
  int mHeight = 0;
  bool mDrawing = false;
  bool mHasPixels = false;
  std::vector<uint8_t> mPixels;
};

}  // namespace engine
