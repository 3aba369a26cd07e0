/*
 * Passes the app list request straight on to android::AppInterface.
 */
#include "game/platform/AdCropsIF.h"

#include "game/platform/AppInterface.h"

namespace PlatformIF {

void AdCropsIF::showAppList() {
  android::AppInterface::showAdCrops();
}

}  // namespace PlatformIF
