#pragma once

namespace PlatformIF {

// Opens one of the two ad walls, alternating for the rest of the run; the first is picked at random.
class AdvertisementIF {
 public:
  static void showAdvertisement();
  // Test only: the next call picks the first wall at random again.
  static void resetForTest();
};

}  // namespace PlatformIF
