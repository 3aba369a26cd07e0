/*
 * Passes both GameFeat requests straight to AppInterface, keeping no state and reporting no
 * result.
 */
#include "game/platform/GameFeatIF.h"

#include "game/platform/AppInterface.h"

namespace PlatformIF {

void GameFeatIF::actGameFeat() {
  android::AppInterface::showGameFeat();
}
void GameFeatIF::showGameFeatePopup() {
  android::AppInterface::showGameFeatPopup();
}

}  // namespace PlatformIF
