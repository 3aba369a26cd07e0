#include "game/pot/KaramukiScene.h"

#include "engine/base/Log.h"

engine::Scene* KaramukiScene::createScene(SaveDataBoilEgg*) {
  engine::log("KaramukiScene", "the peeling screen is not available yet");
  return nullptr;
}
