#pragma once

namespace PlatformIF {

// The AdMob banner.
class AdMobIF {
 public:
  static void hideAdView();
  static void showAdView();
  // Does nothing: the banner lives as long as the app.
  static void finishAdView();
  // Moves the banner layout to the upper position.
  static void bringAdView();
};

}  // namespace PlatformIF
