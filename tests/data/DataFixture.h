#pragma once

#include <cstdint>

#include "game/util/Random.h"
#include "tests/support/SaveSandboxTest.h"

// The save sandbox with the clock in UTC and fixed random sources.
class DataFixture : public SaveSandboxTest {
 protected:
  DataFixture() : SaveSandboxTest("UTC0") {}

  void SetUp() override {
    Random::setArc4randomForTest([] { return std::uint32_t{1000}; });
    Random::setLrand48ForTest([] { return 0L; });
    SaveSandboxTest::SetUp();
  }
  void TearDown() override {
    SaveSandboxTest::TearDown();
    Random::setArc4randomForTest(nullptr);
    Random::setLrand48ForTest(nullptr);
  }
  // A new game that has been committed once, with the dirty flag clear.
  SaveData* committed() {
    SaveData* s = save();
    s->SaveDataDoIfFlag();
    return s;
  }
};
