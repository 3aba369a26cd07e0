#pragma once

namespace PlatformIF {

// Receives the offer wall's closing and its points answer.
class TapjoyCallback {
 public:
  virtual ~TapjoyCallback() = default;
  virtual void tapjoyFinished() = 0;
  virtual void onTapjoyFinished(int points) = 0;
};

}  // namespace PlatformIF
