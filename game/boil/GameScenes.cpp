#include "game/boil/GameScenes.h"

#include "game/extras/OtherScene.h"
#include "game/extras/QuestScene.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuScenes.h"

void GameScenes::install() {
  // Each screen folder adds the line that registers its scene here.
  TopMenuScenes::set(ETopMenuLayerStatus_Etc, [] { return OtherScene::createScene(false); });
  QuestDialog::setQuestSceneFactory([] { return QuestScene::createFadeScene(false); });
}
