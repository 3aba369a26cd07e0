#include "game/minigames/MiniGameFarmReturn.h"

#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"

void MiniGameFarmReturn::leave() {
  AudioManager::getInstance()->playBgm(static_cast<BgmType>(SaveData::getInstance()->getBGM()));
  // The loaders go before the farm is built: releasing them afterwards would take the farm's timelines.
  IFGUIReader::destroyInstance();
  SceneChange::replace(YokeijoScene::createScene(true));
}
