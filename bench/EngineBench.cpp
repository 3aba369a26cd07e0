/*
 * Times three engine costs on scenes built in code: a frame of many running actions, the teardown
 * of a scene, and a tap sent to many listeners. Each benchmark makes its own SceneTestDriver
 * first, hands a scene to the Director and steps the driver so that the scene is running before
 * anything is timed. The timed parts then hold just driver steps or touch dispatches. Where a
 * scene has to be built anew for each pass, the building sits between PauseTiming and
 * ResumeTiming.
 */
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

// One frame of a scene of 5,000 nodes (50 groups of 99 sprites), each running an action forever.
void BM_FrameWith5000AnimatedNodes(benchmark::State& state) {
  SceneTestDriver driver(kDesignSize);
  Scene* scene = Scene::create();
  for (int g = 0; g < 50; ++g) {
    Node* group = Node::create();
    group->runAction(RepeatForever::create(RotateBy::create(1.0f, 10)));
    scene->addChild(group, g % 3);
    for (int i = 0; i < 99; ++i) {
      Sprite* s = Sprite::create();
      s->setContentSize(Size(8, 8));
      s->setPosition(float(i * 6), float(g * 20));
      // The two moves cancel out, 4 points right and 4 back, so the sprites stay near their places
      // however many frames run.
      s->runAction(RepeatForever::create(
          Sequence::create(MoveBy::create(0.5f, Vec2(4, 0)), MoveBy::create(0.5f, Vec2(-4, 0)), nullptr)));
      group->addChild(s, i % 5);
    }
  }
  Director::getInstance()->runWithScene(scene);
  driver.step();
  for (auto _ : state) driver.step();
  // 50 groups and 50 x 99 = 4,950 sprites; the scene itself is not counted.
  state.counters["nodes"] = 5000;
}
BENCHMARK(BM_FrameWith5000AnimatedNodes)->Unit(benchmark::kMicrosecond);

// Leaving a scene whose nodes all run an action: the frame that replaces it exits, cleans up and frees
// every node. Expected to grow linearly with the node count.
void BM_SceneTeardown(benchmark::State& state) {
  SceneTestDriver driver(kDesignSize);
  const int nodes = static_cast<int>(state.range(0));
  Director* director = Director::getInstance();
  director->runWithScene(Scene::create());
  driver.step();
  for (auto _ : state) {
    state.PauseTiming();
    Scene* scene = Scene::create();
    for (int i = 0; i < nodes; ++i) {
      Node* n = Node::create();
      n->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(1, 0))));
      scene->addChild(n);
    }
    director->replaceScene(scene);
    // Brings the full scene on while the clock is paused. Without this step the timed one would
    // not be leaving a scene that had run.
    driver.step();
    director->replaceScene(Scene::create());
    state.ResumeTiming();
    driver.step();
  }
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_SceneTeardown)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// A full tap (began, ended) on a scene of 1,000 non-swallowing listeners that all claim.
void BM_TouchDispatchAmong1000Listeners(benchmark::State& state) {
  SceneTestDriver driver(kDesignSize);
  Scene* scene = Scene::create();
  int claims = 0;
  for (int i = 0; i < 1000; ++i) {
    Node* n = Node::create();
    scene->addChild(n, i % 7);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&claims](Touch*, Event*) {
      ++claims;
      // Returning true claims the touch, which is what brings the ENDED event to this listener
      // too.
      return true;
    };
    l->onTouchEnded = [](Touch*, Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  }
  Director::getInstance()->runWithScene(scene);
  driver.step();
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  for (auto _ : state) {
    dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, 0, Vec2(10, 10));
    dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, 0, Vec2(10, 10));
  }
  benchmark::DoNotOptimize(claims);
}
BENCHMARK(BM_TouchDispatchAmong1000Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace
