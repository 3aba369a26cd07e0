// Cost of rebuilding a farm floor's lay schedule: five chickens on the 8-hour feed, at the usual pace and
// at the debug pace (a lay every 3-4 s, thousands of candidate lays per chicken); and one frame of the farm
// screen with its ten floors full: five chickens and fifteen eggs each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/app/SceneChange.h"
#include "game/app/SearchPaths.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoScene.h"
#include "game/platform/SaveDataIF.h"
#include "game/rules/NiwatoriAge.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "game/util/Clock.h"

namespace {

// Storage that reports no save, accepts a write and drops it, so a benchmark starts from fresh
// data and leaves no save behind.
class NoStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return false; }
  bool write(const char*, int) override { return true; }
  char* read() override { return nullptr; }
};

// Fills the first floor with chickens and times just the rebuild of its schedule. The process-wide
// stores are redirected before the loop and put back after it, so the two paces can run one after
// the other.
void rebuildFullFloor(benchmark::State& state, bool debugPace) {
  const std::string store = "/tmp/brindo_farm_bench_UserDefault.xml";
  engine::UserDefault::setFilePathForTest(store);
  DebugSaveData::resetForTest();
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_LayEggPace, debugPace);
  NoStorage storage;
  // Set before the reset, so that the save made afterwards meets the empty storage.
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
  SaveData::resetForTest();
  // Read once, so that each pass rebuilds from the same moment and does the same work.
  const time64 now = Clock::now();
  SaveDataYokeijo& floor = *SaveData::getInstance()->getYokeijo()[0];
  // The loop below ends when addNiwatori returns null, which marks a full floor.
  floor.setFood(EYokeijoFood_Type2);
  while (SaveDataNiwatori* chicken = floor.addNiwatori()) NiwatoriAge::hatch(*chicken, 3, now);
  for (auto _ : state) {
    YokeijoLaySchedule::rebuild(floor, now);
    benchmark::DoNotOptimize(floor.getFuture().data());
  }
  // The storage pointer has to be cleared before the function returns, because it points to a
  // local.
  SaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
  DebugSaveData::resetForTest();
  engine::UserDefault::destroyInstance();
  std::remove(store.c_str());
}

void BM_LayScheduleRebuild(benchmark::State& state) {
  rebuildFullFloor(state, false);
}
BENCHMARK(BM_LayScheduleRebuild);

void BM_LayScheduleRebuildDebugPace(benchmark::State& state) {
  rebuildFullFloor(state, true);
}
BENCHMARK(BM_LayScheduleRebuildDebugPace);

// Ten floors of five chickens (breeds 0-3, ages 0-2) on the cake, fifteen eggs each, the tutorial done.
void fillFarm(time64 now) {
  SaveData* save = SaveData::getInstance();
  save->getQuest()->setQuest(EQuest_Tuto, true);
  for (int flag = 0; flag < ETutorialYokeijo_Max; ++flag)
    save->setTutorialYokeijo(static_cast<ETutorialYokeijo>(flag), true);
  while (save->getYokeijo().size() < 10) save->addYoKeijo();
  // Runs on through chickens and eggs of all floors to vary them. The first five chickens take n =
  // 0 to 4: breeds 0, 1, 2, 3, 0 and ages 0, 1, 2, 0, 1; the first egg then gets kind 5.
  int n = 0;
  for (const auto& floor : save->getYokeijo()) {
    while (SaveDataNiwatori* chicken = floor->addNiwatori()) {
      NiwatoriAge::hatch(*chicken, n % 4, now);
      chicken->setAge(static_cast<ENiwatoriAge>(n++ % 3));
    }
    while (SaveDataNiwatoriEgg* egg = floor->addNiwatoriEgg()) {
      egg->setTamago(static_cast<EItemTamago>(n++ % 8));
      // n has already moved on by one here. Weights fall between 50 and 639: n = 6 gives 50 + 222
      // = 272.
      egg->setWigth(static_cast<float>(50 + (n * 37) % 590));
    }
    floor->setFood(EYokeijoFood_Type6);
    floor->setFoodTime(now);
  }
}

void BM_FarmFrameTenFullFloors(benchmark::State& state) {
  engine::SceneTestDriver driver(kDesignSize);
  const std::string resources = std::string(BRINDO_RESOURCES_DIR) + "/";
  std::vector<std::string> paths = {resources};
  for (const char* directory : SearchPaths::kDirectories) paths.push_back(resources + directory);
  engine::FileUtils::getInstance()->setSearchPaths(paths);
  NoStorage storage;
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
  SaveData::resetForTest();
  // Filled before the screen is created, so that the screen is built over full floors.
  fillFarm(Clock::now());
  SceneChange::replace(YokeijoScene::createScene(false));
  // The scene change and the first frame of the screen stay out of the timing.
  driver.step(2);
  for (auto _ : state) driver.step(1);
  SaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
}
BENCHMARK(BM_FarmFrameTenFullFloors)->Unit(benchmark::kMicrosecond);

}  // namespace
