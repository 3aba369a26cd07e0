/*
 * Forwards each call to one shared table of scene factories, indexed by status.
 */
#include "game/ui/TopMenuScenes.h"

#include "game/ui/SceneFactoryTable.h"

namespace {

// Built on first use, so screens can register even during static initialisation, whatever the
// order of the source files.
SceneFactoryTable<ETopMenuLayerStatus_Max>& table() {
  static SceneFactoryTable<ETopMenuLayerStatus_Max> factories("TopMenuScenes");
  return factories;
}

}  // namespace

void TopMenuScenes::set(ETopMenuLayerStatus status, const Factory& factory) {
  table().set(status, factory);
}

bool TopMenuScenes::has(ETopMenuLayerStatus status) {
  return table().has(status);
}

engine::Scene* TopMenuScenes::create(ETopMenuLayerStatus status) {
  return table().create(status);
}

void TopMenuScenes::clear() {
  table().clear();
}
