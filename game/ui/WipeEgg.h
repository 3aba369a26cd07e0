#pragma once

#include <functional>

#include "engine/node/Layer.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

enum EKindWipe : int {
  EKindWipe_Open = 0,   // from white to the scene
  EKindWipe_Close = 1,  // from the scene to white
};

// The egg-shaped transition: an egg window ("wipe_egg.png") scaled between 0 and 2.8 over the duration,
// with four white quads filling the screen outside the egg's box (the whole screen while the egg is
// smaller than 0.16). It runs by itself once in the running scene and calls back once, the frame after
// the scale ends; it then stays until its owner removes it or replaces the scene. An open wipe leaves
// nothing visible; a close wipe ends fully white.
class WipeEgg : public engine::Layer {
 public:
  enum State { kPrepare = 0, kOpenRunning, kCloseRunning, kAnimating, kFinished, kDone };

  static constexpr float kOpenScale = 2.8f;
  static constexpr float kCoverBelowScale = 0.16f;

  // Autoreleased; null when initialisation fails.
  static WipeEgg* create(EKindWipe kind, float duration);
  // Replaces any earlier callback; an empty one ends the wipe silently.
  void setCallback(const std::function<void()>& callback) { mCallback = callback; }

  int getState() const { return mState; }
  engine::Sprite* getEgg() const { return mEgg; }
  // Top, bottom, left, right.
  engine::DrawNode* getQuad(int index) const { return mQuads[index]; }

  void onEnter() override;
  void update(float dt) override;

 protected:
  WipeEgg() = default;
  bool initWithKind(EKindWipe kind, float duration);

 private:
  enum Quad { kTop = 0, kBottom, kLeft, kRight, kQuadCount };

  void placeQuads(float topY, float bottomY, float leftX, float rightX);
  void coverScreen();
  // The quads outside the egg's box, or over the whole screen while the egg is small.
  void placeAroundEgg();
  void setWipeVisible(bool visible);
  void startScale(float to);

  EKindWipe mKind = EKindWipe_Open;
  float mDuration = 0;
  int mState = kPrepare;
  bool mScaleEnded = false;
  std::function<void()> mCallback;
  engine::Sprite* mEgg = nullptr;
  engine::DrawNode* mQuads[kQuadCount] = {};
  float mWidth = 0;
  float mHeight = 0;
};
