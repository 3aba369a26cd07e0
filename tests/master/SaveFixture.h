#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/util/Clock.h"
#include "tests/support/MemorySaveStorage.h"
#include "tests/support/TempDir.h"

// A fresh new game on in-memory storage, debug switches in a temporary store, a fixed clock in Japan time.
class SaveFixture : public ::testing::Test {
 protected:
  static constexpr time64 kNow = 1800000000;  // 2027-01-15 17:00:00 JST

  void SetUp() override {
    Clock::setSourceForTest([this] { return now; });
    Clock::setTimeZoneForTest("JST-9");
    engine::UserDefault::setFilePathForTest(dir.path() + "UserDefault.xml");
    DebugSaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(&storage);
    SaveData::resetForTest();
    save()->SaveDataDoIfFlag();
  }
  void TearDown() override {
    SaveData::resetForTest();
    DebugSaveData::resetForTest();
    engine::UserDefault::destroyInstance();
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    Clock::setSourceForTest(nullptr);
    Clock::setTimeZoneForTest(nullptr);
  }
  // Drops the store and loads it again from storage, as a restart does.
  void restart() {
    SaveData::resetForTest();
    save();
  }
  static SaveData* save() { return SaveData::getInstance(); }

  TempDir dir;
  MemorySaveStorage storage;
  time64 now = kNow;
};
