/*
 * Replaces the running scene, plainly or behind a fade or wipe. The colour fade and the opening
 * wipe are laid over the arriving scene, while the closing wipe covers the leaving one and
 * replaces it when finished. Both outcomes of wipeTo end in replace, which turns a null scene into
 * a log line and keeps the current one.
 */
#include "game/app/SceneChange.h"

#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/TransitionCrossFade.h"
#include "game/ui/WipeEgg.h"

engine::Scene* SceneChange::sceneWith(engine::Layer* layer) {
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

void SceneChange::replace(engine::Scene* scene) {
  if (!scene) {
    engine::log("SceneChange", "no scene to change to");
    return;
  }
  engine::Director::getInstance()->replaceScene(scene);
}

engine::Scene* SceneChange::addColorFade(engine::Scene* scene, const engine::Color3B& color, float duration,
                                         int zOrder, bool swallowTouches) {
  if (!scene) return nullptr;
  engine::Size win = engine::Director::getInstance()->getWinSize();
  auto* cover = engine::LayerColor::create(engine::Color4B(color, 255), win.width, win.height);
  if (swallowTouches) {
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners below the
    // cover. The listener is tied to the cover, so it ends when the cover removes itself.
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    cover->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, cover);
  }
  scene->addChild(cover, zOrder);
  cover->runAction(engine::Sequence::create(engine::FadeOut::create(duration), engine::RemoveSelf::create()));
  return scene;
}

void SceneChange::wipeTo(engine::Node* root, const std::function<engine::Scene*()>& makeNext) {
  WipeEgg* wipe = WipeEgg::create(EKindWipe_Close, kWipeDuration);
  // Without a root or a wipe the change still happens, just at once and without animation.
  if (!root || !wipe) return replace(makeNext ? makeNext() : nullptr);
  // The lambda holds its own copy of makeNext because it runs after this call has returned. The
  // destination is therefore not built until the wipe has closed.
  wipe->setCallback([makeNext] { replace(makeNext ? makeNext() : nullptr); });
  root->addChild(wipe, kWipeZOrder);
}

void SceneChange::addWipeIn(engine::Node* root) {
  WipeEgg* wipe = WipeEgg::create(EKindWipe_Open, kWipeDuration);
  if (root && wipe) root->addChild(wipe, kWipeZOrder);
}

void SceneChange::crossFade(engine::Scene* scene, float duration) {
  if (!scene) return;
  engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(duration, scene));
}
