#pragma once

#include <functional>

#include "engine/base/Color3B.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

// The four ways a scene replaces the running one (only debug scenes push and pop), and the factory step
// every scene shares.
class SceneChange {
 public:
  static constexpr float kWipeDuration = 0.85f;
  static constexpr int kWipeZOrder = 5000;

  // A new scene holding layer as its only child; null when layer is null.
  static engine::Scene* sceneWith(engine::Layer* layer);
  // Plain replacement: no transition. Nothing for a null scene.
  static void replace(engine::Scene* scene);
  // Colour fade, used by the destination's factory: a window-sized layer of the colour at full opacity on
  // top of scene that fades out over duration and then removes itself, swallowing touches meanwhile when
  // asked. Returns scene, to be shown by a plain replacement.
  static engine::Scene* addColorFade(engine::Scene* scene, const engine::Color3B& color, float duration,
                                     int zOrder, bool swallowTouches);
  // Egg wipe, leaving side: a closing egg wipe over root; when it has closed, makeNext builds the
  // destination, which replaces the running scene plainly.
  static void wipeTo(engine::Node* root, const std::function<engine::Scene*()>& makeNext);
  // Egg wipe, arriving side: an opening egg wipe over root.
  static void addWipeIn(engine::Node* root);
  // Cross-fade over duration seconds.
  static void crossFade(engine::Scene* scene, float duration);
};
