#pragma once

namespace PlatformIF {

// Receives the end of a wallpaper save to the device's gallery.
class WallPaperSavedCallback {
 public:
  virtual ~WallPaperSavedCallback() = default;
  virtual void onFinishedWallPaperSave(bool success) = 0;
};

}  // namespace PlatformIF
