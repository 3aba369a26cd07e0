/*
 * Keeps one scene factory in slot 0 of a table built on first use, so registering works even
 * during static initialisation.
 */
#include "game/boil/MiniGameScenes.h"

#include "game/ui/SceneFactoryTable.h"

namespace {

SceneFactoryTable<1>& table() {
  static SceneFactoryTable<1> factories("MiniGameScenes");
  return factories;
}

}  // namespace

void MiniGameScenes::set(const Factory& factory) {
  table().set(0, factory);
}

bool MiniGameScenes::has() {
  return table().has(0);
}

engine::Scene* MiniGameScenes::create() {
  return table().create(0);
}
