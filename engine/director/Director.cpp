/*
 * Drives the frame loop and applies at most one scene change per tick. Calls such as
 * replaceScene() log a SceneChange and store a single pending request, which applyPendingChange()
 * carries out after stepping, so no scene is torn down while the actions, updates and timers are
 * running. References travel with the scenes: request() takes one, the stack inherits it, and
 * exitAndRelease() or a transition takes it over. The managers are created once with the director;
 * purge() empties them and keeps them.
 */
#include "engine/director/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/node/BMFontConfiguration.h"
#include "engine/node/RenderTexture.h"
#include "engine/node/Scene.h"
#include "engine/node/SpriteFrameCache.h"
#include "engine/node/TransitionScene.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {
std::string className(const Scene* scene) {
  if (!scene) return "";
  // Dereferencing makes typeid report the dynamic class, not Scene itself.
  const char* mangled = typeid(*scene).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is copied into the string and then
  // freed; freeing null after a failure is harmless.
  free(demangled);
  return name;
}
}  // namespace

Director* Director::getInstance() {
  static Director* sInstance = new Director();
  return sInstance;
}

Director::Director()
    : mScheduler(new Scheduler()),
      mActionManager(new ActionManager()),
      mEventDispatcher(new EventDispatcher()),
      mTextureCache(new TextureCache()),
      mRenderer(nullptr),
      mDefaultRenderer(new NullRenderer()) {
  mRenderer = mDefaultRenderer;
}

void Director::setOpenGLView(GLView* view) {
  if (view == mView) return;
  // The new view is retained before the old one is released, so it survives even if the old view
  // held its last reference.
  if (view) view->retain();
  if (mView) mView->release();
  mView = view;
}

Size Director::getWinSize() const {
  return mView ? mView->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
  return mView ? mView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
  return mView ? mView->getVisibleOrigin() : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& point) const {
  // With a design height of 640, y 100 becomes 540, and 540 becomes 100 again, which is why both
  // conversions share one formula.
  return Vec2(point.x, getWinSize().height - point.y);
}

Vec2 Director::convertToUI(const Vec2& point) const {
  return Vec2(point.x, getWinSize().height - point.y);
}

// Logs the request when it is made, so one that a later request of the same tick displaces is
// still listed. For a transition, sceneType names the incoming scene and transition names the
// wrapper's class.
void Director::record(SceneChange::Kind kind, const Scene* scene) {
  SceneChange change{kind, scene, className(scene), "", 0};
  if (auto* transition = dynamic_cast<const TransitionScene*>(scene)) {
    change.transition = change.sceneType;
    change.sceneType = className(transition->getInScene());
    change.duration = transition->getDuration();
  }
  mSceneChanges.push_back(change);
}

void Director::request(Request kind, Scene* scene) {
  // Retain comes first, so asking twice for the same scene cannot delete it in between. After
  // replaceScene(A) and pushScene(B) in one tick, only the push of B is carried out.
  if (scene) scene->retain();
  if (mPendingScene) mPendingScene->release();  // an earlier request of this tick loses
  mPending = kind;
  mPendingScene = scene;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  record(SceneChange::Kind::RUN, scene);
  request(mStack.empty() ? Request::RUN : Request::REPLACE, scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  record(SceneChange::Kind::REPLACE, scene);
  request(mStack.empty() ? Request::RUN : Request::REPLACE, scene);
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  record(SceneChange::Kind::PUSH, scene);
  request(Request::PUSH, scene);
}

void Director::popScene() {
  record(SceneChange::Kind::POP, nullptr);
  request(Request::POP, nullptr);
}

void Director::finishTransition(TransitionScene* transition) {
  // A transition that is no longer on top has nothing to hand over, so its call is ignored.
  if (mStack.empty() || mStack.back() != transition) return;
  if (mPending != Request::NONE) return;  // the game asked for another change: that one wins
  request(Request::FINISH_TRANSITION, nullptr);
}

Scene* Director::getRunningScene() const {
  return mStack.empty() ? nullptr : mStack.back();
}

void Director::end() {
  record(SceneChange::Kind::END, nullptr);
  mEnded = true;
}

void Director::setAnimationInterval(double seconds) {
  // Zero and negative intervals are ignored and the old value stays.
  if (seconds > 0) mAnimationInterval = seconds;
}

void Director::stopAnimation() {
  mAnimating = false;
}

void Director::startAnimation() {
  mAnimating = true;
}

void Director::setRenderer(Renderer* renderer) {
  mRenderer = renderer ? renderer : mDefaultRenderer;
}

void Director::mainLoop() {
  mainLoop(static_cast<float>(mAnimationInterval));
}

void Director::mainLoop(float dt) {
  if (mEnded || !mAnimating) return;
  ++mTotalFrames;
  mScheduler->beginTick();
  // Runs before stepping is switched on, so updates and timers scheduled by these functions are
  // already stepped in this tick.
  mScheduler->runQueuedFunctions();
  mScheduler->setStepping(true);
  mActionManager->update(dt);
  mScheduler->updateNodes(dt);
  mScheduler->updateTimers(dt);
  mScheduler->setStepping(false);
  // Follows the end of stepping, so no action, update or timer loop is active while scenes enter
  // and exit.
  applyPendingChange();
  if (Scene* scene = getRunningScene()) {
    mRenderer->beginFrame(mView);
    scene->visit(mRenderer, AffineTransform::IDENTITY);
    mRenderer->endFrame();
  }
  RenderTexture::writePendingSaves();
  // Drained last, so objects autoreleased during the tick live through the draw.
  AutoreleasePool::getInstance()->clear();
}

void Director::exitAndRelease(Scene* scene) {
  // A scene covered by a push has already had onExit(), so it must not get it a second time.
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
  scene->release();
}

void Director::applyPendingChange() {
  if (mPending == Request::NONE) return;
  Request kind = mPending;
  Scene* scene = mPendingScene;  // the reference of the request now belongs to the stack
  // The request is cleared before any scene callback runs, so a change asked for in onEnter() or
  // onExit() is kept for the next tick.
  mPending = Request::NONE;
  mPendingScene = nullptr;
  switch (kind) {
    case Request::RUN:
    case Request::REPLACE: {
      Scene* old = mStack.empty() ? nullptr : mStack.back();
      auto* transition = dynamic_cast<TransitionScene*>(scene);
      if (old) {
        mStack.pop_back();
        if (transition)
          transition->takeOutScene(old);  // it keeps running under the transition until the end
        else
          exitAndRelease(old);
      }
      // Pushed before onEnter(), so getRunningScene() already returns the new scene inside it.
      mStack.push_back(scene);
      scene->onEnter();
      break;
    }
    case Request::PUSH:
      // The covered scene exits but is neither cleaned up nor released, so a later pop can enter
      // it again.
      if (!mStack.empty() && mStack.back()->isRunning()) mStack.back()->onExit();
      mStack.push_back(scene);
      scene->onEnter();
      break;
    case Request::POP:
      if (mStack.empty()) break;
      exitAndRelease(mStack.back());
      mStack.pop_back();
      if (mStack.empty())
        mEnded = true;
      else
        mStack.back()->onEnter();
      break;
    case Request::FINISH_TRANSITION: {
      // The cast holds because finishTransition() checked the top, and any later request would
      // have replaced this one.
      auto* transition = static_cast<TransitionScene*>(mStack.back());
      mStack.pop_back();
      Scene* in = transition->releaseInScene();  // running already; its reference moves to the stack
      // The incoming scene is on the stack before finish() runs, so the running scene is valid
      // there. It gets no onEnter(), since it is already running.
      mStack.push_back(in);
      transition->finish();
      transition->release();
      break;
    }
    case Request::NONE:
      break;
  }
}

// Scenes go first, while the managers they may call still have their contents; caches and the view
// follow. The pool is drained between steps, so objects released late are destroyed before the
// next stage.
void Director::purge() {
  if (mPendingScene) mPendingScene->release();
  mPendingScene = nullptr;
  mPending = Request::NONE;
  while (!mStack.empty()) {
    Scene* scene = mStack.back();
    // Taken off first, so getRunningScene() does not return a scene that is being torn down.
    mStack.pop_back();
    exitAndRelease(scene);
  }
  AutoreleasePool::getInstance()->clear();
  mActionManager->removeAllActions();
  mScheduler->unscheduleAll();
  mScheduler->discardQueuedFunctions();
  mEventDispatcher->removeAllEventListeners();
  RenderTexture::discardPendingSaves();
  AutoreleasePool::getInstance()->clear();
  BMFontConfiguration::purgeCachedData();
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  mTextureCache->removeAllTextures();
  setOpenGLView(nullptr);
  mRenderer = mDefaultRenderer;
  mSceneChanges.clear();
  mEnded = false;
  mAnimating = true;
  mDisplayStats = false;
  mAnimationInterval = 1.0 / 60;
  AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
