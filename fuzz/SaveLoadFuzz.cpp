// Loads arbitrary bytes as the stored save. A load either fails (and then nothing is written) or yields a
// store whose own save loads again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"

namespace {

class FuzzStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return true; }
  bool write(const char* data, int length) override {
    bytes.assign(data, static_cast<size_t>(length));
    ++writes;
    return true;
  }
  char* read() override {
    if (bytes.empty()) return nullptr;
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(copy, bytes.data(), bytes.size());
    copy[bytes.size()] = 0;
    return copy;
  }
  std::string bytes;
  int writes = 0;
};

FuzzStorage sStorage;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogFile("/dev/null");  // every damaged input logs why it failed
  Clock::setSourceForTest([] { return time64{1800000000}; });
  Random::setArc4randomForTest([] { return std::uint32_t{12345}; });
  PlatformIF::SaveDataIF::setStorageForTest(&sStorage);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  sStorage.bytes.assign(reinterpret_cast<const char*>(data), size);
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
