#pragma once

namespace engine {
class Scene;
}
class SaveDataBoilEgg;

// The peeling screen: a done egg from the pot is peeled by touch to reveal its character.
class KaramukiScene {
 public:
  // A new peeling scene for the egg record; null, with a log line, when it cannot be made.
  static engine::Scene* createScene(SaveDataBoilEgg* egg);
};
