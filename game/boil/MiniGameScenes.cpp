#include "game/boil/MiniGameScenes.h"

#include "engine/base/Log.h"

namespace {

MiniGameScenes::Factory& factory() {
  static MiniGameScenes::Factory registered;
  return registered;
}

}  // namespace

void MiniGameScenes::set(const Factory& made) {
  factory() = made;
}

bool MiniGameScenes::has() {
  return static_cast<bool>(factory());
}

engine::Scene* MiniGameScenes::create() {
  if (!has()) {
    engine::log("MiniGameScenes", "no memory game scene registered");
    return nullptr;
  }
  engine::Scene* scene = factory()();
  if (!scene) engine::log("MiniGameScenes", "the memory game scene could not be made");
  return scene;
}
