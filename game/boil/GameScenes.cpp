#include "game/boil/GameScenes.h"

#include "game/pot/PotScene.h"
#include "game/shop/ShopScene.h"
#include "game/ui/TopMenuScenes.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
  TopMenuScenes::set(ETopMenuLayerStatus_Shop, [] { return ShopScene::createScene(0); });
  TopMenuScenes::set(ETopMenuLayerStatus_Pot, [] { return PotScene::createScene(EPotType_Omote); });
}
