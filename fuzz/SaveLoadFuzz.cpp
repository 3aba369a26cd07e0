// Loads arbitrary bytes as the stored save. A load either fails (and then nothing is written) or yields a
// store whose own save loads again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"
#include "tests/support/MemorySaveStorage.h"

namespace {

MemorySaveStorage sStorage;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogFile("/dev/null");  // every damaged input logs why it failed
  Clock::setSourceForTest([] { return time64{1800000000}; });
  Random::setArc4randomForTest([] { return std::uint32_t{12345}; });
  PlatformIF::SaveDataIF::setStorageForTest(&sStorage);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  sStorage.store(std::string(reinterpret_cast<const char*>(data), size));
  sStorage.failReads = size == 0;  // no bytes at all: a stored save that cannot be read
  sStorage.writes = 0;
  SaveData::resetForTest();
  SaveData* save = SaveData::getInstance();
  const bool failed = save->getPlaydataInitSuccess();
  save->SaveDataDoIfFlag();
  if (failed) {
    if (sStorage.writes != 0) std::abort();  // a failed load must never overwrite the stored save
  } else {
    SaveData::resetForTest();
    if (SaveData::getInstance()->getPlaydataInitSuccess()) std::abort();  // our own save must load
  }
  SaveData::resetForTest();
  return 0;
}
