// Cost of one frame of the boiling screen with a full pot: ten eggs bobbing and pushing each other, their
// gauges, bubbles, the duck, the navigator and the menu bar. The logic (scheduler, actions, timelines and
// the eggs' motion) and the software draw are measured apart, each to set beside the 16.7 ms of a frame at
// 60 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/Backends.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/app/SearchPaths.h"
#include "game/boil/BoilScene.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/data/SaveDataBoilPot.h"
#include "game/data/SaveDataQuest.h"
#include "game/platform/SaveDataIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/SoundTable.h"
#include "game/util/Clock.h"

namespace {

constexpr time64 kStart = 1800000000;
constexpr int kFramesPerSecond = 60;

class NoStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return false; }
  bool write(const char*, int) override { return true; }
  char* read() override { return nullptr; }
};

// The boiling screen running over a full pot, on the resource tree, with the clock moving with the frames.
class FullPot {
 public:
  FullPot() : mDriver(kDesignSize) {
    mRenderer = engine::Backends::install();
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::ImageManifest::getInstance()->loadFile(std::string(BRINDO_RESOURCES_DIR) + "/" +
                                                   engine::ImageManifest::kFileName);
    // Sound files need only exist for their plays to go through.
    std::filesystem::create_directories(mSounds);
    for (const auto& row : SoundTable::se()) {
      const std::filesystem::path file = mSounds / row.getPath();
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file.string()).flush();
    }
    const std::string resources = std::string(BRINDO_RESOURCES_DIR) + "/";
    std::vector<std::string> paths = {mSounds.string() + "/", resources};
    for (const char* directory : SearchPaths::kDirectories) paths.push_back(resources + directory);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    engine::UserDefault::setFilePathForTest((mSounds / "UserDefault.xml").string());
    Clock::setSourceForTest([this] { return kStart + mFrames / kFramesPerSecond; });
    DebugSaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(&mStorage);
    SaveData::resetForTest();
    AudioManager::resetForTest();

    SaveData* save = SaveData::getInstance();
    save->setFlg(ERead_Tuto_Boil_Rot, true);
    for (int i = 0; i < ETutorialBoil_Max; ++i) save->setTutorialBoil(static_cast<ETutorialBoil>(i), true);
    save->setTutorialPot(ETutorialPot_Init, true);
    save->getQuest()->setQuest(EQuest_Tuto, true);
    save->getBoilPot()->setPower(static_cast<ESaveDataPower>(5));
    for (int i = 0; i < BoilScene::kEggSlots; ++i) {
      SaveDataBoilEgg* record = save->addBoilEgg();
      record->setKind(static_cast<EItemTamago>(i % EItem_Tamago_Max));
      record->setStatus(EEggState_Nama);
      record->setInTime(kStart - 600 * i);
      record->setNewTime(kStart);
      record->setSaltEffect(EItemSioEffectEgg_NotRot_L, true);
    }
    engine::Director::getInstance()->runWithScene(BoilScene::createScene(0, false));
    step(kFramesPerSecond);  // settled, the gauges shown
    if (BoilScene* screen = running()) screen->showTimeGauge();
    step(20);
  }
  ~FullPot() {
    engine::Director::getInstance()->purge();
    AudioManager::resetForTest();
    SaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    DebugSaveData::resetForTest();
    Clock::setSourceForTest(nullptr);
    engine::UserDefault::destroyInstance();
    engine::ImageManifest::getInstance()->clear();
    engine::Backends::uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(mSounds, ignored);
  }

  // One frame of logic, no drawing.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++mFrames;
      mDriver.step(1);
    }
  }
  // One software draw of the running scene.
  void draw() {
    engine::Director* director = engine::Director::getInstance();
    mRenderer->beginFrame(director->getOpenGLView());
    director->getRunningScene()->visit(mRenderer, engine::AffineTransform::IDENTITY);
    mRenderer->endFrame();
    benchmark::DoNotOptimize(mRenderer->getFrame().pixels().data());
  }
  static BoilScene* running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<BoilScene*>(scene->getChildren().front())
                                                  : nullptr;
  }

 private:
  engine::SceneTestDriver mDriver;
  engine::SoftwareRenderer* mRenderer = nullptr;
  std::filesystem::path mSounds = std::filesystem::temp_directory_path() / "brindo_boil_bench";
  NoStorage mStorage;
  long mFrames = 0;
};

void label(benchmark::State& state) {
  state.SetLabel("frame budget 16.7 ms");
}

void BM_BoilFullPotFrameLogic(benchmark::State& state) {
  FullPot pot;
  for (auto _ : state) pot.step();
  label(state);
}
BENCHMARK(BM_BoilFullPotFrameLogic)->Unit(benchmark::kMillisecond);

void BM_BoilFullPotFrameDraw(benchmark::State& state) {
  FullPot pot;
  for (auto _ : state) {
    state.PauseTiming();
    pot.step();
    state.ResumeTiming();
    pot.draw();
  }
  label(state);
}
BENCHMARK(BM_BoilFullPotFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace
