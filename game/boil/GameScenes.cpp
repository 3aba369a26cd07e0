#include "game/boil/GameScenes.h"

#include "game/farm/YokeijoScene.h"
#include "game/ui/TopMenuScenes.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
  TopMenuScenes::set(ETopMenuLayerStatus_Yokeijo, [] { return YokeijoScene::createScene(false); });
}
