/*
 * Passes the banner calls on to android::AppInterface and keeps no state of its own;
 * finishAdView() forwards nothing.
 */
#include "game/platform/AdMobIF.h"

#include "game/platform/AppInterface.h"

namespace PlatformIF {

void AdMobIF::hideAdView() {
  android::AppInterface::hideAd();
}
void AdMobIF::showAdView() {
  android::AppInterface::showAd();
}
void AdMobIF::finishAdView() {}
void AdMobIF::bringAdView() {
  android::AppInterface::moveAdLayoutUpper();
}

}  // namespace PlatformIF
