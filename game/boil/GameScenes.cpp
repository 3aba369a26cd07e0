#include "game/boil/GameScenes.h"

#include "game/boil/BoilScene.h"
#include "game/ui/TopMenuScenes.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
  TopMenuScenes::set(ETopMenuLayerStatus_Boil, [] { return BoilScene::createScene(0, false); });
}
