#include "game/boil/GameScenes.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
}
