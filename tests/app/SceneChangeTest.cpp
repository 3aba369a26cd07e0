/*
 * Steps three ways of changing scenes and checks when each one hands over: a colour cover that
 * fades off the new scene, an egg wipe that builds the next scene late, and the engine's cross
 * fade. Frame counts stand for time, with thirty steps to half a second.
 */
#include "game/app/SceneChange.h"

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/TransitionCrossFade.h"
#include "game/ui/WipeEgg.h"
#include "tests/ui/UiFixture.h"

namespace {

class SceneChangeTest : public UiFixture {};

TEST_F(SceneChangeTest, AColourFadeCoversTheNewSceneThenFadesAndRemovesItself) {
  engine::Scene* next = engine::Scene::create();
  int touched = 0;
  auto* below = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255));
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // The comma expression counts the touch and then returns true, which claims it.
  listener->onTouchBegan = [&touched](engine::Touch*, engine::Event*) { return ++touched, true; };
  below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
  next->addChild(below);
  SceneChange::replace(SceneChange::addColorFade(next, engine::Color3B(255, 255, 255), 0.5f, 900, true));
  driver->step();
  ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), next);
  ASSERT_EQ(next->getChildrenCount(), 2u);
  // The scene was given one child, so the second and last is the cover. It lies above the layer at
  // order 900 and is still fully opaque after the first step.
  auto* cover = static_cast<engine::LayerColor*>(next->getChildren().back());
  EXPECT_EQ(cover->getLocalZOrder(), 900);
  EXPECT_EQ(cover->getOpacity(), 255);
  driver->tap(engine::Vec2(320, 568));
  EXPECT_EQ(touched, 0);  // swallowed while it fades
  driver->step(30);
  EXPECT_EQ(next->getChildrenCount(), 1u);
  // The same tap now reaches the layer, so the cover took its touch blocking away with it.
  driver->tap(engine::Vec2(320, 568));
  EXPECT_EQ(touched, 1);
}

TEST_F(SceneChangeTest, TheEggWipeClosesOverTheOldSceneAndBuildsTheNextOneAtItsEnd) {
  addResource("wipe_egg.png");
  int built = 0;
  engine::Scene* next = nullptr;
  // The next scene is made inside the callback, so nothing of it exists while the wipe is closing.
  SceneChange::wipeTo(scene, [&] {
    ++built;
    next = engine::Scene::create();
    SceneChange::addWipeIn(next);
    return next;
  });
  auto* wipe = static_cast<WipeEgg*>(scene->getChildren().back());
  EXPECT_EQ(wipe->getLocalZOrder(), SceneChange::kWipeZOrder);
  // The callback has not run after 50 steps and has run once by step 55, which brackets the wipe's
  // end. The new scene takes over on the following step.
  driver->step(50);
  EXPECT_EQ(built, 0);
  driver->step(5);
  EXPECT_EQ(built, 1);
  driver->step();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next);
  ASSERT_EQ(next->getChildrenCount(), 1u);
  EXPECT_EQ(next->getChildren().back()->getLocalZOrder(), SceneChange::kWipeZOrder);
  driver->step(60);
  // Sixty more steps let the opening wipe run too, and the builder must not be called a second
  // time.
  EXPECT_EQ(built, 1);
}

TEST_F(SceneChangeTest, TheCrossFadeRunsTheEngineTransition) {
  engine::Scene* next = engine::Scene::create();
  SceneChange::crossFade(next, 0.5f);
  driver->step();
  EXPECT_NE(dynamic_cast<engine::TransitionCrossFade*>(engine::Director::getInstance()->getRunningScene()),
            nullptr);
  // One step more than the half second, leaving the transition room to hand over to the real
  // scene.
  driver->step(31);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next);
}

}  // namespace
