#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"
#include "tests/support/MemorySaveStorage.h"
#include "tests/support/TempDir.h"

// Fresh singletons on in-memory storage, debug switches in a temporary store, a fixed clock (UTC) and fixed
// random sources.
class DataFixture : public ::testing::Test {
 protected:
  static constexpr time64 kNow = 1800000000;  // 2027-01-15 08:00:00 UTC, a Friday

  void SetUp() override {
    Clock::setSourceForTest([this] { return now; });
    Clock::setTimeZoneForTest("UTC0");
    Random::setArc4randomForTest([] { return std::uint32_t{1000}; });
    Random::setLrand48ForTest([] { return 0L; });
    engine::UserDefault::setFilePathForTest(dir.path() + "UserDefault.txt");
    DebugSaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(&storage);
    SaveData::resetForTest();
  }
  void TearDown() override {
    SaveData::resetForTest();
    DebugSaveData::resetForTest();
    engine::UserDefault::destroyInstance();
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    Clock::setSourceForTest(nullptr);
    Clock::setTimeZoneForTest(nullptr);
    Random::setArc4randomForTest(nullptr);
    Random::setLrand48ForTest(nullptr);
  }
  // Drops the store and builds it again from storage, as a restart does.
  SaveData* restart() {
    SaveData::resetForTest();
    return save();
  }
  // A new game that has been committed once, with the dirty flag clear.
  SaveData* committed() {
    SaveData* s = save();
    s->SaveDataDoIfFlag();
    return s;
  }
  static SaveData* save() { return SaveData::getInstance(); }

  TempDir dir;
  MemorySaveStorage storage;
  time64 now = kNow;
};
