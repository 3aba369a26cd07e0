#pragma once

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/ui/DialogFixture.h"

// A sub-screen of the extras menu on the real resource tree, with a stand-in extras menu behind the menu
// bar's button that counts how often it is made.
class ExtrasFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    TopMenuScenes::clear();
    TopMenuScenes::set(ETopMenuLayerStatus_Etc, [this] {
      ++others;
      return engine::Scene::create();
    });
  }
  void TearDown() override {
    TopMenuScenes::clear();
    DialogFixture::TearDown();
  }

  // Runs scene and returns its root layer once it shows.
  template <class T>
  T* show(engine::Scene* next) {
    if (!next) return nullptr;
    SceneChange::replace(next);
    step(2);
    takeEffects();
    return running<T>();
  }
  // The running scene's root layer when it is a T.
  template <class T>
  static T* running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
  }

  int others = 0;
};
