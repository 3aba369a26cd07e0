#pragma once

#include "tests/support/SaveSandboxTest.h"

// The save sandbox in Japan time, holding a fresh new game.
class SaveFixture : public SaveSandboxTest {
 protected:
  SaveFixture() : SaveSandboxTest("JST-9") {}

  void SetUp() override {
    SaveSandboxTest::SetUp();
    save()->SaveDataDoIfFlag();
  }
};
