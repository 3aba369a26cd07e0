#include "game/minigames/MiniGameFarmReturn.h"

#include "engine/base/Log.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"

void MiniGameFarmReturn::leave() {
  AudioManager::getInstance()->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
  // The farm scene lands with its own branch: then this releases the loaders (IFGUIReader::destroyInstance)
  // and replaces the running scene plainly by YokeijoScene::createScene(true).
  engine::log("minigames", "the farm scene is not part of this build; staying in the mini-game");
}
