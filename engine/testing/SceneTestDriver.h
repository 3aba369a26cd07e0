#pragma once

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/event/EventKeyboard.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node;
class Scene;

// Drives the engine in tests: a 640 x 1136 show-all view (unless sizes are given), the null renderer, and
// explicit frames. Touches and keys are queued as the window would queue them and are delivered in phase 1
// of the next step. The destructor purges the director, so each test starts clean.
class SceneTestDriver {
 public:
  explicit SceneTestDriver(float designWidth = 640, float designHeight = 1136, float frameWidth = 0,
                           float frameHeight = 0);
  ~SceneTestDriver();
  SceneTestDriver(const SceneTestDriver&) = delete;
  SceneTestDriver& operator=(const SceneTestDriver&) = delete;

  // Runs `frames` ticks of `dt` seconds each.
  void step(int frames = 1, float dt = 1.0f / 60);

  // Queue one phase of touch `id` at a design point (origin bottom-left).
  void touchDown(const Vec2& point, int id = 0);
  void touchMove(const Vec2& point, int id = 0);
  void touchUp(const Vec2& point, int id = 0);
  void touchCancel(const Vec2& point, int id = 0);
  // Down, one step, up, one step.
  void tap(const Vec2& point, int id = 0);
  void keyRelease(EventKeyboard::KeyCode code);

  Scene* runningScene() const;
  // Pre-order, first match, below `root` (the running scene when null); null when none.
  Node* findByName(const std::string& name, Node* root = nullptr) const;
  Node* findByTag(int tag, Node* root = nullptr) const;

  // What the director was asked to do, in order.
  const std::vector<Director::SceneChange>& sceneChanges() const;
  bool ended() const;
};

}  // namespace engine
