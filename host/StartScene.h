#pragma once

#include <string>

namespace engine {
class Scene;
}

// The scenes the host can start in place of the boot sequence, for the people who need screens that no
// screen of the game opens: "debug" (the debug menu, in builds that carry it), "mole" and "catch" (the
// farm's mini-games).
class StartScene {
 public:
  static constexpr const char* kNames = "debug|mole|catch";

  // True for one of the names above.
  static bool isKnown(const std::string& name);
  // A new scene for the name; null (with a log line) when it is unknown, not in this build or fails.
  static engine::Scene* create(const std::string& name);
};
