#include "game/boil/GameScenes.h"

#include "game/shop/ShopScene.h"
#include "game/ui/TopMenuScenes.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
  TopMenuScenes::set(ETopMenuLayerStatus_Shop, [] { return ShopScene::createScene(0); });
}
