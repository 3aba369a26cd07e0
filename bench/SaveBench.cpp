// Save and load of the fullest state the save allows, each timed in turn with bare tinyxml2 doing its part of
// the same work on the same document (printing it, parsing its text). The counters give our time, the bare
// time and the median of the per-pair ratios.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "tests/data/FullSaveState.h"

namespace {

using BenchClock = std::chrono::steady_clock;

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

void finish() {
  SaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
}

void nothing() {}

// Times ours() and bare() alternately, each after its untimed preparation; the benchmark's own time is
// ours().
template <typename Ours, typename Bare, typename PrepareOurs = void (*)(), typename PrepareBare = void (*)()>
void pairs(benchmark::State& state, Ours ours, Bare bare, PrepareOurs prepareOurs = nothing,
           PrepareBare prepareBare = nothing) {
  std::vector<double> ratios;
  double oursTotal = 0;
  double bareTotal = 0;
  for (auto _ : state) {
    prepareOurs();
    const auto t0 = BenchClock::now();
    ours();
    const auto t1 = BenchClock::now();
    prepareBare();
    const auto t2 = BenchClock::now();
    bare();
    const auto t3 = BenchClock::now();
    const double o = std::chrono::duration<double>(t1 - t0).count();
    const double b = std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(o);
    oursTotal += o;
    bareTotal += b;
    ratios.push_back(o / b);
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = oursTotal / n * 1e6;
  state.counters["tinyxml2_us"] = bareTotal / n * 1e6;
  state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}

void printBare(const tinyxml2::XMLDocument& doc) {
  tinyxml2::XMLPrinter printer;
  doc.Print(&printer);
  benchmark::DoNotOptimize(printer.CStr());
}

// The usual commit: one value changed, the kept document updated in place, printed and handed over.
void BM_SaveVsPrint(benchmark::State& state) {
  BenchStorage storage;
  SaveData* save = populated(storage);
  int coin = 0;
  pairs(
      state,
      [&] {
        save->setCoin(++coin % 1000);
        benchmark::DoNotOptimize(save->Save());
      },
      [&] { printBare(*save->getXml().getXMLFile()); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * storage.bytes.size()));
  finish();
}
BENCHMARK(BM_SaveVsPrint)->UseManualTime();

// A commit after a farm change: one floor's entry is rebuilt, the rest of the document kept.
void BM_SaveFloorChangeVsPrint(benchmark::State& state) {
  BenchStorage storage;
  SaveData* save = populated(storage);
  SaveDataNiwatori* chicken = save->getYokeijo()[4]->getNiwatori()[2].get();
  time64 t = 0;
  pairs(
      state,
      [&] {
        chicken->setAgeThreshold(ENiwatoriAge(1), ++t);
        benchmark::DoNotOptimize(save->Save());
      },
      [&] { printBare(*save->getXml().getXMLFile()); });
  finish();
}
BENCHMARK(BM_SaveFloorChangeVsPrint)->UseManualTime();

// A save into a fresh document: the whole tree is built, then printed.
void BM_SaveNewDocumentVsPrint(benchmark::State& state) {
  BenchStorage storage;
  SaveData* save = populated(storage);
  pairs(
      state,
      [&] {
        save->getXml().makeXMLData();
        benchmark::DoNotOptimize(save->Save());
      },
      [&] { printBare(*save->getXml().getXMLFile()); });
  finish();
}
BENCHMARK(BM_SaveNewDocumentVsPrint)->UseManualTime();

// Start-up: a new store is built, reads the stored text, parses it and applies it. Neither side's time
// includes freeing the previous document.
void BM_LoadVsParse(benchmark::State& state) {
  BenchStorage storage;
  populated(storage);
  std::unique_ptr<tinyxml2::XMLDocument> doc;
  pairs(
      state, [&] { benchmark::DoNotOptimize(SaveData::getInstance()); },
      [&] {
        doc = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
        benchmark::DoNotOptimize(doc->Parse(storage.bytes.c_str()));
      },
      [&] { SaveData::resetForTest(); }, [&] { doc.reset(); });
  if (SaveData::getInstance()->getCoin() != 1234567) state.SkipWithError("the stored state did not load");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * storage.bytes.size()));
  finish();
}
BENCHMARK(BM_LoadVsParse)->UseManualTime();

}  // namespace
