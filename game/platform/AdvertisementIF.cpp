/*
 * Opens one of two ad walls on each call through GameFeatIF or AdCropsIF, keeping whose turn it is
 * in two file-level variables.
 */
#include "game/platform/AdvertisementIF.h"

#include "game/platform/AdCropsIF.h"
#include "game/platform/GameFeatIF.h"
#include "game/util/Random.h"

namespace PlatformIF {

namespace {
int sNextWall = 0;  // 0 GameFeat, 1 AdCrops
bool sChosen = false;
}  // namespace

void AdvertisementIF::showAdvertisement() {
  if (!sChosen) {
    sNextWall = static_cast<int>(Random::arc4random() & 1u);
    sChosen = true;
  }
  if (sNextWall == 0) {
    // The turn passes on before the wall opens: a first draw of 1 gives AdCrops, then GameFeat,
    // then AdCrops.
    sNextWall = 1;
    GameFeatIF::actGameFeat();
  } else {
    sNextWall = 0;
    AdCropsIF::showAppList();
  }
}

void AdvertisementIF::resetForTest() {
  sChosen = false;
  sNextWall = 0;
}

}  // namespace PlatformIF
