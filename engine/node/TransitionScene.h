#pragma once

#include "engine/node/Scene.h"

namespace engine {

// A scene change spread over time. While it runs it is the running scene: the incoming scene has entered
// at its start (its actions and updates run), the outgoing one keeps running until the end, when it gets
// onExit and cleanup and the incoming scene takes the transition's place. Input is not delivered meanwhile;
// nodes added to the transition itself go away with it.
class TransitionScene : public Scene {
 public:
  ~TransitionScene() override;
  bool isTransition() const override { return true; }
  Scene* getInScene() const { return mIn; }
  float getDuration() const { return mDuration; }
  // Progress in [0, 1].
  float getProgress() const;

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

  // Used by the director at the swaps.
  void takeOutScene(Scene* out);
  Scene* releaseInScene();
  void finish();

 protected:
  TransitionScene() = default;
  bool initWithDuration(float duration, Scene* scene);
  // Draws the two scenes at progress p; `out` may be null.
  virtual void drawScenes(Renderer* renderer, Scene* out, Scene* in, float progress) = 0;

 private:
  Scene* mIn = nullptr;
  Scene* mOut = nullptr;
  float mDuration = 0;
  double mElapsed = 0;
  bool mStarted = false;
  bool mFinished = false;
};

}  // namespace engine
