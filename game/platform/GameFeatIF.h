#pragma once

namespace PlatformIF {

// The GameFeat ad wall.
class GameFeatIF {
 public:
  static void actGameFeat();
  static void showGameFeatePopup();
};

}  // namespace PlatformIF
