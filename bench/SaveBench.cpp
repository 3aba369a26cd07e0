// Cost of a save (document build + hand-over) and of a load (parse + apply) of a fully populated state.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "tests/data/FullSaveState.h"

namespace {

class BenchStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return !bytes.empty(); }
  bool write(const char* data, int length) override {
    bytes.assign(data, static_cast<size_t>(length));
    return true;
  }
  char* read() override {
    if (bytes.empty()) return nullptr;
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(copy, bytes.data(), bytes.size() + 1);
    return copy;
  }
  std::string bytes;
};

// A store holding every field, saved once into storage.
SaveData* populated(BenchStorage& storage) {
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
  SaveData::resetForTest();
  SaveData* save = SaveData::getInstance();
  fillEveryField(save);
  save->Save();
  return save;
}

void BM_SaveBuildAndWrite(benchmark::State& state) {
  BenchStorage storage;
  SaveData* save = populated(storage);
  for (auto _ : state) {
    save->getXml().makeXMLData();  // a fresh document each time: the whole tree is built
    benchmark::DoNotOptimize(save->Save());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * storage.bytes.size()));
  SaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
}
BENCHMARK(BM_SaveBuildAndWrite);

void BM_SaveInPlace(benchmark::State& state) {
  BenchStorage storage;
  SaveData* save = populated(storage);
  for (auto _ : state) benchmark::DoNotOptimize(save->Save());  // the usual commit: update the kept document
  SaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
}
BENCHMARK(BM_SaveInPlace);

void BM_LoadAndApply(benchmark::State& state) {
  BenchStorage storage;
  populated(storage);
  for (auto _ : state) {
    SaveData::resetForTest();
    benchmark::DoNotOptimize(SaveData::getInstance());  // construct, new game, read, parse and apply
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * storage.bytes.size()));
  SaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
}
BENCHMARK(BM_LoadAndApply);

}  // namespace
