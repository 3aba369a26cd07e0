#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "engine/base/Log.h"

namespace engine {
class Scene;
}

// Scene factories in numbered slots, registered by the screens' own folders so that a caller needs none of
// their headers. `what` names the table in log lines.
template <std::size_t N>
class SceneFactoryTable {
 public:
  using Factory = std::function<engine::Scene*()>;

  explicit constexpr SceneFactoryTable(const char* what) : mWhat(what) {}

  // Registers (or with an empty factory, removes) a slot's scene; a slot out of range is ignored.
  void set(int slot, const Factory& factory) {
    if (inRange(slot)) mFactories[static_cast<std::size_t>(slot)] = factory;
  }
  bool has(int slot) const { return inRange(slot) && mFactories[static_cast<std::size_t>(slot)]; }
  // A new scene; null, with a log line, when none is registered or the factory fails.
  engine::Scene* create(int slot) const {
    if (!has(slot)) {
      engine::log(mWhat, "no scene registered for slot %d", slot);
      return nullptr;
    }
    engine::Scene* scene = mFactories[static_cast<std::size_t>(slot)]();
    if (!scene) engine::log(mWhat, "the scene of slot %d could not be made", slot);
    return scene;
  }
  void clear() {
    for (Factory& factory : mFactories) factory = nullptr;
  }

 private:
  static bool inRange(int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < N; }

  const char* mWhat;
  std::array<Factory, N> mFactories;
};
