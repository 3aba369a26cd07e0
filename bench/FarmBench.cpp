// Cost of rebuilding a farm floor's lay schedule: five chickens on the 8-hour feed, at the usual pace and
// at the debug pace (a lay every 3-4 s, thousands of candidate lays per chicken).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/rules/NiwatoriAge.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "game/util/Clock.h"

namespace {

class NoStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return false; }
  bool write(const char*, int) override { return true; }
  char* read() override { return nullptr; }
};

void rebuildFullFloor(benchmark::State& state, bool debugPace) {
  const std::string store = "/tmp/brindo_farm_bench_UserDefault.xml";
  engine::UserDefault::setFilePathForTest(store);
  DebugSaveData::resetForTest();
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_LayEggPace, debugPace);
  NoStorage storage;
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
  SaveData::resetForTest();
  const time64 now = Clock::now();
  SaveDataYokeijo& floor = *SaveData::getInstance()->getYokeijo()[0];
  floor.setFood(EYokeijoFood_Type2);
  while (SaveDataNiwatori* chicken = floor.addNiwatori()) NiwatoriAge::hatch(*chicken, 3, now);
  for (auto _ : state) {
    YokeijoLaySchedule::rebuild(floor, now);
    benchmark::DoNotOptimize(floor.getFuture().data());
  }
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

}  // namespace
