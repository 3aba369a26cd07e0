/*
 * Checks the debug switches' defaults and that they survive a restart through the key-value store,
 * kept in a temporary file. DebugSaveData holds the switches in memory once read, so a restart is
 * imitated by dropping that object and then the store, after which getInstance() reads the file
 * again.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DebugSaveData.h"
#include "tests/support/TempDir.h"

class DebugSaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UserDefault::setFilePathForTest(dir.path() + "UserDefault.txt");
    DebugSaveData::resetForTest();
  }
  void TearDown() override {
    DebugSaveData::resetForTest();
    engine::UserDefault::destroyInstance();
    // The director is shared by the tests of the program, so the display flag is put back for the
    // next one.
    engine::Director::getInstance()->setDisplayStats(false);
  }
  // A restart: the store and the switches are read again from the file.
  DebugSaveData* restart() {
    DebugSaveData::resetForTest();
    engine::UserDefault::destroyInstance();
    return DebugSaveData::getInstance();
  }
  TempDir dir;
};

TEST_F(DebugSaveDataTest, FreshInstallDefaults) {
  DebugSaveData* d = DebugSaveData::getInstance();
  for (int i = 0; i < EDebugSaveData_Max; ++i) {
    // Only the server quest switch starts on. Max and -1, just outside the range, read as false.
    EXPECT_EQ(d->getFlg(EDebugSaveData(i)), i == EDebugSaveData_ServerQuest) << i;
  }
  EXPECT_FALSE(d->getFlg(EDebugSaveData_Max));
  EXPECT_FALSE(d->getFlg(EDebugSaveData(-1)));
  EXPECT_EQ(DebugSaveData::getEnumToString(EDebugSaveData_LayEggPace), "EDebugSaveData_LayEggPace");
  EXPECT_EQ(DebugSaveData::getEnumToString(EDebugSaveData_Max), "");
}

TEST_F(DebugSaveDataTest, SwitchesPersistThroughTheKeyValueStore) {
  DebugSaveData* d = DebugSaveData::getInstance();
  d->setFlg(EDebugSaveData_LayEggPace, true);
  d->setFlg(EDebugSaveData_ServerQuest, false);
  d->setFlg(EDebugSaveData_Max, true);  // ignored
  // setFlg flushes at once: a new store instance reads the file.
  engine::UserDefault::destroyInstance();
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("EDebugSaveData_LayEggPace", false));

  d = restart();
  EXPECT_TRUE(d->getFlg(EDebugSaveData_LayEggPace));
  EXPECT_FALSE(d->getFlg(EDebugSaveData_ServerQuest));
  EXPECT_FALSE(d->getFlg(EDebugSaveData_SoftBoil));
}

// The engine's statistics display overrides the saved value: false was stored, yet the first
// restart reads true.
TEST_F(DebugSaveDataTest, FpsFollowsTheEngineStatisticsAtStart) {
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_FPS, false);
  engine::Director::getInstance()->setDisplayStats(true);
  EXPECT_TRUE(restart()->getFlg(EDebugSaveData_FPS));
  engine::Director::getInstance()->setDisplayStats(false);
  EXPECT_FALSE(restart()->getFlg(EDebugSaveData_FPS));
}
