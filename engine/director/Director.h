#pragma once

#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class TransitionScene;

// The one director: owns the scene stack and runs the frame loop. One tick (mainLoop) runs, in order:
//   1. queued input and queued engine-thread work, in arrival order;
//   2. one step of every running action;
//   3. update(dt) of every node scheduled for updates;
//   4. custom schedules;
//   5. a pending scene change (replace, push, pop);
//   6. the draw (a visit of the running scene) and queued render-texture saves;
//   7. the autorelease drain.
// Scene changes are requests carried out in phase 5; until then getRunningScene() is the old scene.
class Director {
 public:
  // One scene-change request as the game made it, for tests.
  struct SceneChange {
    enum class Kind { RUN, REPLACE, PUSH, POP, END };
    Kind kind;
    const Scene* scene;      // for identity checks only: it may be gone
    std::string sceneType;   // class name of the scene (or of the transition's incoming scene)
    std::string transition;  // "" or the transition's class name
    float duration;          // transition duration, 0 without one
  };

  static Director* getInstance();

  GLView* getOpenGLView() const { return mView; }
  // Holds a reference to the view.
  void setOpenGLView(GLView* view);
  // The design resolution (the frame size without a view).
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // View points (y down from the top) to design points (y up), and back.
  Vec2 convertToGL(const Vec2& point) const;
  Vec2 convertToUI(const Vec2& point) const;

  // The first scene. Like every change it takes effect in phase 5: getRunningScene() is null until then.
  void runWithScene(Scene* scene);
  // Replaces the top scene; a TransitionScene argument fades from the old scene into its incoming one.
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  // Pops the top scene; popping the last one ends the director.
  void popScene();
  Scene* getRunningScene() const;
  // Stops the loop; later ticks do nothing. The host ends the process when it sees isEnded().
  void end();
  bool isEnded() const { return mEnded; }

  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return mAnimationInterval; }
  // While stopped, ticks do nothing (no input, actions, updates or deliveries).
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return mAnimating; }
  // One tick of the animation interval / of `dt` seconds. Does nothing while stopped or ended.
  void mainLoop();
  void mainLoop(float dt);
  unsigned long getTotalFrames() const { return mTotalFrames; }

  bool isDisplayStats() const { return mDisplayStats; }
  void setDisplayStats(bool show) { mDisplayStats = show; }

  Scheduler* getScheduler() const { return mScheduler; }
  ActionManager* getActionManager() const { return mActionManager; }
  EventDispatcher* getEventDispatcher() const { return mEventDispatcher; }
  TextureCache* getTextureCache() const { return mTextureCache; }
  // The renderer the visit draws with (a NullRenderer unless set). Not owned; null restores the default.
  Renderer* getRenderer() const { return mRenderer; }
  void setRenderer(Renderer* renderer);

  // Every scene-change request since the last clear, in order.
  const std::vector<SceneChange>& getSceneChanges() const { return mSceneChanges; }
  void clearSceneChanges() { mSceneChanges.clear(); }

  // Ends every scene (exit, cleanup, release), drops pending requests, actions, schedules, listeners,
  // textures, bitmap fonts, sprite frames and the view, drains the autorelease pool and resets the loop
  // state. For process end and between tests.
  void purge();

  // Used by TransitionScene when its time is up: the incoming scene takes its place in phase 5.
  void finishTransition(TransitionScene* transition);

 private:
  enum class Request { NONE, RUN, REPLACE, PUSH, POP, FINISH_TRANSITION };

  Director();
  void record(SceneChange::Kind kind, const Scene* scene);
  void request(Request kind, Scene* scene);
  void applyPendingChange();
  void exitAndRelease(Scene* scene);

  GLView* mView = nullptr;
  std::vector<Scene*> mStack;
  Request mPending = Request::NONE;
  Scene* mPendingScene = nullptr;
  std::vector<SceneChange> mSceneChanges;
  bool mEnded = false;
  bool mAnimating = true;
  bool mDisplayStats = false;
  double mAnimationInterval = 1.0 / 60;
  unsigned long mTotalFrames = 0;

  Scheduler* mScheduler;
  ActionManager* mActionManager;
  EventDispatcher* mEventDispatcher;
  TextureCache* mTextureCache;
  Renderer* mRenderer;
  Renderer* mDefaultRenderer;
};

}  // namespace engine
