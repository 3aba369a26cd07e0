#pragma once

#include <functional>

namespace engine {
class Scene;
}

// The egg memory game's scene as the entrance window reaches it, registered by the game's own folder so that
// the boiling screen needs none of its headers. Without a registration the window's enter button does
// nothing.
class MiniGameScenes {
 public:
  using Factory = std::function<engine::Scene*()>;

  // Registers (or with an empty factory, removes) the memory game's scene.
  static void set(const Factory& factory);
  static bool has();
  // A new scene; null, with a log line, when none is registered or the factory fails.
  static engine::Scene* create();
};
