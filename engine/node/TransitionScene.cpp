/*
 * Runs two scenes side by side, holding a reference to each. onEnter starts the incoming scene and
 * a timer, which adds up time until the duration is reached and then asks the director to finish.
 * finish ends the outgoing scene and the transition itself, leaving the incoming scene running.
 */
#include "engine/node/TransitionScene.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"

namespace engine {

namespace {
const char* const kTimerKey = "TransitionScene";
}  // namespace

TransitionScene::~TransitionScene() {
  if (mIn) mIn->release();
  if (mOut) mOut->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene || !Scene::init()) return false;
  scene->retain();
  mIn = scene;
  mDuration = std::max(0.0f, duration);
  return true;
}

float TransitionScene::getProgress() const {
  if (mDuration <= 0) return 1;
  return static_cast<float>(std::min(1.0, mElapsed / mDuration));
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (mIn && !mIn->isRunning()) mIn->onEnter();
  schedule(
      [this](float dt) {
        // The first tick counts as time zero: its dt may cover time before the transition and is
        // not added.
        if (mStarted)
          mElapsed += dt;
        else
          mStarted = true;
        if (mElapsed + 1e-6 >= mDuration) Director::getInstance()->finishTransition(this);
      },
      kTimerKey);
}

void TransitionScene::onExit() {
  Scene::onExit();
  if (mFinished) return;
  if (mIn && mIn->isRunning()) mIn->onExit();
  if (mOut && mOut->isRunning()) mOut->onExit();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (mFinished) return;
  if (mIn) mIn->cleanup();
  if (mOut) mOut->cleanup();
}

// Takes over the caller's reference without a retain; finish or the destructor releases it.
void TransitionScene::takeOutScene(Scene* out) {
  if (mOut) mOut->release();
  mOut = out;
}

// The reference taken in initWithDuration passes to the caller, so the destructor no longer
// releases it.
Scene* TransitionScene::releaseInScene() {
  Scene* in = mIn;
  mIn = nullptr;
  return in;
}

void TransitionScene::finish() {
  // Set before the calls below, so that onExit and cleanup skip the incoming scene.
  mFinished = true;
  if (mOut) {
    Scene* out = mOut;
    mOut = nullptr;
    if (out->isRunning()) out->onExit();
    out->cleanup();
    out->release();
  }
  if (isRunning()) onExit();
  cleanup();
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  float saved = renderer->getGlobalAlpha();
  drawScenes(renderer, mOut, mIn, getProgress());
  renderer->setGlobalAlpha(saved);
  Scene::visit(renderer, parentToWorld);
}

}  // namespace engine
