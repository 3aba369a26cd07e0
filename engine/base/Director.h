#pragma once

namespace engine {

// The one director: owns the running scene and the frame loop.
class Director {
public:
  static Director* getInstance();

  bool isDisplayStats() const { return mDisplayStats; }
  void setDisplayStats(bool show) { mDisplayStats = show; }

private:
  Director() = default;
  bool mDisplayStats = false;
};

}  // namespace engine
