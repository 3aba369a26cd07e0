// Cost of one frame of the egg memory game in play: ten eggs with their shadows and effects on the play
// layout (about 120 visible widgets over the 500 of the layout), the heads-up display and the hearts, drawn
// by the software renderer; and the same frame without drawing, the game's own per-frame work.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backends/Backends.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/app/SceneChange.h"
#include "game/app/SearchPaths.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameTamagoScene.h"
#include "game/platform/SaveDataIF.h"
#include "game/ui/AudioManager.h"
#include "tests/support/MemorySaveStorage.h"

namespace {

// The game brought into play on the largest stage block.
class PlayingGame {
 public:
  explicit PlayingGame(bool draw) {
    engine::UserDefault::setFilePathForTest("/tmp/brindo_memory_bench_UserDefault.xml");
    DebugSaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(&mStorage);
    SaveData::resetForTest();
    AudioManager::resetForTest();
    engine::Backends::install();
    if (!draw) engine::Director::getInstance()->setRenderer(nullptr);
    const std::string resources = std::string(BRINDO_RESOURCES_DIR) + "/";
    engine::ImageManifest::getInstance()->loadFile(resources + engine::ImageManifest::kFileName);
    std::vector<std::string> paths = {resources};
    for (const char* directory : SearchPaths::kDirectories) paths.push_back(resources + directory);
    engine::FileUtils::getInstance()->setSearchPaths(paths);

    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    mDriver.step();
    SceneChange::replace(miniGameTamagoScene::createScene());
    mDriver.step(2);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    mGame = scene ? dynamic_cast<miniGameTamagoScene*>(scene->getChildren().front()) : nullptr;
    if (!mGame) return;
    mDriver.step(60);  // the opening wipe
    mGame->onTitlePlay();
    mDriver.step(76);  // the heart is spent, the title fades out and the game starts
    for (int i = 0; i < 11; ++i) mGame->getStage().addStageCnt();
    for (int i = 0; i < 60 * 10 && mGame->getState() != miniGameTamagoScene::kPlaying; ++i) mDriver.step();
    mDriver.step();
  }
  ~PlayingGame() {
    engine::Director::getInstance()->purge();
    engine::ImageManifest::getInstance()->clear();
    engine::Backends::uninstall();
    AudioManager::resetForTest();
    SaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    DebugSaveData::resetForTest();
    engine::UserDefault::destroyInstance();
  }
  bool ready() const { return mGame && mGame->getState() == miniGameTamagoScene::kPlaying; }
  size_t eggs() const { return mGame ? mGame->getEggs().size() : 0; }
  void frame() { mDriver.step(); }

 private:
  engine::SceneTestDriver mDriver{kDesignSize};
  MemorySaveStorage mStorage;
  miniGameTamagoScene* mGame = nullptr;
};

void playFrame(benchmark::State& state, bool draw) {
  PlayingGame game(draw);
  if (!game.ready()) {
    state.SkipWithError("the memory game did not reach play");
    return;
  }
  for (auto _ : state) game.frame();
  state.counters["eggs"] = static_cast<double>(game.eggs());
}

void BM_MemoryGamePlayFrame(benchmark::State& state) {
  playFrame(state, true);
}
BENCHMARK(BM_MemoryGamePlayFrame)->Unit(benchmark::kMillisecond);

void BM_MemoryGamePlayFrameWithoutDrawing(benchmark::State& state) {
  playFrame(state, false);
}
BENCHMARK(BM_MemoryGamePlayFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
