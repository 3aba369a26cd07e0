#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/event/EventKeyboard.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node;
class Scene;

// Drives the engine in tests: a show-all view of the design size it is given (the game's, in its tests), with
// a frame of that size in pixels unless another is given, the null renderer, and explicit frames. Touches and
// keys are queued as the window would queue them and are delivered in phase 1 of the next step. The
// constructor and the destructor both put every engine singleton a test can touch back to its start-up state
// (see resetEngine), and the writable directory is a fresh temporary one for the driver's lifetime, so tests
// never depend on their order and never touch a player's files.
class SceneTestDriver {
 public:
  explicit SceneTestDriver(const Size& designSize, const Size& frameSize = Size());
  ~SceneTestDriver();
  SceneTestDriver(const SceneTestDriver&) = delete;
  SceneTestDriver& operator=(const SceneTestDriver&) = delete;

  // Purges the director and resets the layout reader, the timeline and armature registries, the audio
  // engine, the HTTP client, search and writable paths, the key-value store, the ad module, web views,
  // the font metrics and the lookup audit.
  static void resetEngine();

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

  // Touches aimed at a node by path ("btn_shop/btn_on": each segment the first descendant of that name
  // below the previous one, starting at `root` or the running scene), at the centre of its content on
  // screen. Each returns "" when the node took the touch, or says why not: missing, hidden (itself or an
  // ancestor), disabled (a widget not enabled or not touch-enabled, a disabled menu item or menu), off
  // screen, or covered (neither the node nor an ancestor claimed the touch: another claimant swallowed it or
  // nothing claimed it; that touch is then cancelled).
  // Down, one step, up, one step.
  std::string tapNode(const std::string& path, Node* root = nullptr);
  // Down, one step, then `holdFrames` more steps; the touch stays down until release().
  std::string pressNode(const std::string& path, int holdFrames = 0, Node* root = nullptr, int id = 0);
  // Up where held touch `id` last was, one step. Does nothing for a touch not held.
  void release(int id = 0);
  // Down on the node, then a move to each offset from its centre `framesBetween` steps after the last
  // phase, then up at the last point, one step later.
  std::string dragNode(const std::string& path, const std::vector<Vec2>& offsets, int framesBetween = 1,
                       Node* root = nullptr);
  // Sets the design point a touch on the node aims at (and the node, when asked) and returns "", or says
  // why the node cannot be touched.
  std::string aimAt(const std::string& path, Node* root, Vec2* point, Node** node = nullptr) const;

  // The text shown by a label of any kind (Label, MenuItemLabel, RichText, ui::Text, ui::TextBMFont) found by
  // path; nothing when there is no such node or it is no label.
  std::optional<std::string> textOf(const std::string& path, Node* root = nullptr) const;

  Scene* runningScene() const;
  // Pre-order, first match, below `root` (the running scene when null); null when none.
  Node* findByName(const std::string& name, Node* root = nullptr) const;
  Node* findByTag(int tag, Node* root = nullptr) const;
  // Each "/"-separated segment found with findByName below the previous match; null when one is missing.
  Node* findByPath(const std::string& path, Node* root = nullptr) const;

  // What the director was asked to do, in order.
  const std::vector<Director::SceneChange>& sceneChanges() const;
  bool ended() const;

 private:
  // The node at the end of the path; null, with the missing segment in *fault when asked, when none.
  Node* resolvePath(const std::string& path, Node* root, std::string* fault) const;

  std::string mWritableDir;
  std::map<int, Vec2> mHeld;  // touches down, by id, at their last point
};

}  // namespace engine
