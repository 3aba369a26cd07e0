// Frame cost of the peeling screen, drawn by the software renderer: the whole shell of 49 pieces under a
// resting finger (every piece hit-tested each frame, steam rising), the frames of a swipe that peels a row
// of pieces and starts their particles, and the frames after taps with pieces and particles flying.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/Backends.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/app/SceneChange.h"
#include "game/app/SearchPaths.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/pot/KaramukiScene.h"
#include "game/pot/ShellSprite.h"
#include "game/ui/AudioManager.h"
#include "game/util/Random.h"
#include "tests/support/MemorySaveStorage.h"

namespace {

// The engine with its real backends, the resource tree and a fresh save, ready for peeling screens.
class PeelBench {
 public:
  PeelBench() : mDriver(kDesignSize) {
    engine::Backends::install();
    const std::string resources = std::string(BRINDO_RESOURCES_DIR) + "/";
    engine::ImageManifest::getInstance()->loadFile(resources + engine::ImageManifest::kFileName);
    std::vector<std::string> paths = {resources};
    for (const char* directory : SearchPaths::kDirectories) paths.push_back(resources + directory);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    PlatformIF::SaveDataIF::setStorageForTest(&mStorage);
    SaveData::resetForTest();
    AudioManager::resetForTest();
    Random::setArc4randomForTest([] { return 1u; });
  }
  ~PeelBench() {
    engine::Director::getInstance()->purge();
    Random::setArc4randomForTest(nullptr);
    AudioManager::resetForTest();
    SaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    engine::ImageManifest::getInstance()->clear();
    engine::Backends::uninstall();
  }

  // A new peeling screen for a fresh egg, stepped until it takes touches.
  KaramukiScene* open() {
    SceneChange::replace(engine::Scene::create());
    mDriver.step();
    SaveData* save = SaveData::getInstance();
    while (!save->getBoilEgg().empty()) save->delBoilEgg(save->getBoilEgg().front().get());
    SaveDataBoilEgg* egg = save->addBoilEgg();
    egg->setKind(EItem_Tamago_02);
    egg->setStatus(EEggState_Just);
    egg->setMubbo(static_cast<EItemMubbo>(3));
    SceneChange::replace(KaramukiScene::createScene(egg));
    mDriver.step();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* screen = dynamic_cast<KaramukiScene*>(running->getChildren().front());
    while (screen->getStep() < 2) mDriver.step();
    return screen;
  }
  engine::SceneTestDriver& driver() { return mDriver; }

 private:
  engine::SceneTestDriver mDriver;
  MemorySaveStorage mStorage;
};

// A finger resting off the shell: all 49 pieces are hit-tested every frame and nothing comes off.
void BM_PeelFrameWholeShell(benchmark::State& state) {
  PeelBench bench;
  KaramukiScene* screen = bench.open();
  bench.driver().touchDown(engine::Vec2(620, 120));
  bench.driver().step(2);
  for (auto _ : state) {
    bench.driver().step();
    benchmark::DoNotOptimize(screen->getPieces().data());
  }
  state.counters["pieces"] = static_cast<double>(screen->getPieces().size());
}
BENCHMARK(BM_PeelFrameWholeShell)->Unit(benchmark::kMillisecond);

// The finger sweeps across the middle of the egg, 40 points a frame: the frames that peel as it goes.
void BM_PeelFramesSwipe(benchmark::State& state) {
  PeelBench bench;
  constexpr int kFrames = 10;
  size_t peeled = 0;
  for (auto _ : state) {
    state.PauseTiming();
    KaramukiScene* screen = bench.open();
    engine::Vec2 point(120, 600);
    bench.driver().touchDown(point);
    bench.driver().step(2);
    const size_t before = screen->getPieces().size();
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) {
      point = point + engine::Vec2(40, 0);
      bench.driver().touchMove(point);
      bench.driver().step();
    }
    state.PauseTiming();
    peeled = before - screen->getPieces().size();
    bench.driver().touchUp(point);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  state.counters["peeled"] = static_cast<double>(peeled);
}
BENCHMARK(BM_PeelFramesSwipe)->Unit(benchmark::kMillisecond);

// The 30 frames after taps have peeled pieces all over the egg: pieces dropping, particles alive.
void BM_PeelFramesParticlesFlying(benchmark::State& state) {
  PeelBench bench;
  constexpr int kFrames = 30;
  for (auto _ : state) {
    state.PauseTiming();
    KaramukiScene* screen = bench.open();
    for (size_t index : {4u, 12u, 20u, 28u}) {
      if (index >= screen->getPieces().size()) break;
      const engine::Vec2 point = screen->getPieces()[index]->getPosition();
      bench.driver().touchDown(point);
      bench.driver().step();
      bench.driver().touchUp(point);
    }
    state.ResumeTiming();
    bench.driver().step(kFrames);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_PeelFramesParticlesFlying)->Unit(benchmark::kMillisecond);

}  // namespace
