/*
 * Looks a start name up in one fixed table and calls the factory function stored beside it.
 * isKnown tests the name without building anything, while create also builds the scene, logging
 * and returning null when the name is absent or the factory yields nothing.
 */
#include "host/StartScene.h"

#include "engine/base/Log.h"
#include "engine/node/Scene.h"
#include "game/minigames/miniGameMoguraScene.h"
#include "game/minigames/miniGameYokeijoScene.h"
#if BRINDO_DEBUG_SCREENS
#include "game/debug/DebugDataScene.h"
#endif

namespace {
struct Entry {
  const char* name;
  engine::Scene* (*create)();
};

engine::Scene* debugMenu() {
#if BRINDO_DEBUG_SCREENS
  return DebugDataScene::createScene();
#else
  engine::log("host", "the debug screens are not part of this build (BRINDO_DEBUG_SCREENS=OFF)");
  return nullptr;
#endif
}

// StartScene::kNames spells out the same names by hand, so a row added here needs adding there
// too.
const Entry kEntries[] = {
    {"debug", &debugMenu},
    {"mole", &miniGameMoguraScene::createScene},
    {"catch", &miniGameYokeijoScene::createScene},
};
}  // namespace

bool StartScene::isKnown(const std::string& name) {
  for (const Entry& entry : kEntries)
    if (name == entry.name) return true;
  return false;
}

engine::Scene* StartScene::create(const std::string& name) {
  for (const Entry& entry : kEntries) {
    if (name != entry.name) continue;
    engine::Scene* scene = entry.create();
    if (!scene) engine::log("host", "the scene \"%s\" could not be made", name.c_str());
    return scene;
  }
  engine::log("host", "no scene is called \"%s\"", name.c_str());
  return nullptr;
}
