/*
 * Hands the menu table, the quest dialog and the mini-game table a function for each screen
 * instead of a finished scene, so a scene can be built when it is opened. The arguments fixed
 * here, such as wheel and pot types or fade flags, apply to openings through these tables.
 */
#include "game/boil/GameScenes.h"

#include "game/boil/BoilScene.h"
#include "game/boil/MiniGameScenes.h"
#include "game/extras/OtherScene.h"
#include "game/extras/QuestScene.h"
#include "game/farm/YokeijoScene.h"
#include "game/minigames/miniGameTamagoScene.h"
#include "game/pot/PotScene.h"
#include "game/shop/ShopScene.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuScenes.h"

void GameScenes::install() {
  TopMenuScenes::set(ETopMenuLayerStatus_Yokeijo, [] { return YokeijoScene::createScene(false); });
  TopMenuScenes::set(ETopMenuLayerStatus_Shop, [] { return ShopScene::createScene(0); });
  TopMenuScenes::set(ETopMenuLayerStatus_Boil, [] { return BoilScene::createScene(0, false); });
  TopMenuScenes::set(ETopMenuLayerStatus_Pot, [] { return PotScene::createScene(EPotType_Omote); });
  TopMenuScenes::set(ETopMenuLayerStatus_Etc, [] { return OtherScene::createScene(false); });
  QuestDialog::setQuestSceneFactory([] { return QuestScene::createFadeScene(false); });
  MiniGameScenes::set([] { return miniGameTamagoScene::createScene(); });
}
