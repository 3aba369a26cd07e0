#pragma once

#include <gtest/gtest.h>

#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/util/Clock.h"
#include "tests/support/MemorySaveStorage.h"
#include "tests/support/TempDir.h"

// Fresh save singletons on in-memory storage, debug switches in a temporary store and a fixed clock in
// the given time zone; the base of the save fixtures.
class SaveSandboxTest : public ::testing::Test {
 protected:
  static constexpr time64 kNow = 1800000000;  // 2027-01-15 08:00:00 UTC, a Friday; 17:00 in Japan

  explicit SaveSandboxTest(const char* timeZone) : mTimeZone(timeZone) {}

  void SetUp() override {
    Clock::setSourceForTest([this] { return now; });
    Clock::setTimeZoneForTest(mTimeZone);
    engine::UserDefault::setFilePathForTest(dir.path() + "UserDefault.xml");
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
  }
  // Drops the store and builds it again from storage, as a restart does.
  SaveData* restart() {
    SaveData::resetForTest();
    return save();
  }
  static SaveData* save() { return SaveData::getInstance(); }

  TempDir dir;
  MemorySaveStorage storage;
  time64 now = kNow;

 private:
  const char* mTimeZone;
};
