#pragma once

namespace PlatformIF {

// The AdCrops app list.
class AdCropsIF {
 public:
  static void showAppList();
};

}  // namespace PlatformIF
