#include "game/ui/TopMenuScenes.h"

#include <array>

#include "engine/base/Log.h"

namespace {

std::array<TopMenuScenes::Factory, ETopMenuLayerStatus_Max>& factories() {
  static std::array<TopMenuScenes::Factory, ETopMenuLayerStatus_Max> table;
  return table;
}

bool inRange(ETopMenuLayerStatus status) {
  return status >= 0 && status < ETopMenuLayerStatus_Max;
}

}  // namespace

void TopMenuScenes::set(ETopMenuLayerStatus status, const Factory& factory) {
  if (inRange(status)) factories()[status] = factory;
}

bool TopMenuScenes::has(ETopMenuLayerStatus status) {
  return inRange(status) && factories()[status];
}

engine::Scene* TopMenuScenes::create(ETopMenuLayerStatus status) {
  if (!has(status)) {
    engine::log("TopMenuScenes", "no scene registered for menu button %d", static_cast<int>(status));
    return nullptr;
  }
  engine::Scene* scene = factories()[status]();
  if (!scene)
    engine::log("TopMenuScenes", "the scene of menu button %d could not be made", static_cast<int>(status));
  return scene;
}

void TopMenuScenes::clear() {
  for (Factory& factory : factories()) factory = nullptr;
}
