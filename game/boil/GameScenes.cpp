#include "game/boil/GameScenes.h"

#include "game/boil/MiniGameScenes.h"
#include "game/minigames/miniGameTamagoScene.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
  MiniGameScenes::set([] { return miniGameTamagoScene::createScene(); });
}
