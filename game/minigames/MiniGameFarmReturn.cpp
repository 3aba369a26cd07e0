#include "game/minigames/MiniGameFarmReturn.h"

#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"

void MiniGameFarmReturn::leave() {
  AudioManager::getInstance()->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
  engine::Scene* farm = YokeijoScene::createScene(true);
  if (!farm) return;
  IFGUIReader::destroyInstance();
  SceneChange::replace(farm);
}
