#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vec2.h"
#include "tests/support/TempDir.h"

namespace engine {

class Scene;

// A running scene on a freshly reset engine, the fixtures folder on the search path and the log captured.
class UiTestFixture : public ::testing::Test {
 public:
  // The text of a file below the fixtures folder ("" when there is none).
  static std::string fixture(const std::string& relative);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs n ticks of 1/60 s.
  void step(int n = 1);
  // One touch phase at a design point, delivered at once.
  void touchBegan(const Vec2& point, int id = 0);
  void touchMoved(const Vec2& point, int id = 0);
  void touchEnded(const Vec2& point, int id = 0);
  void touchCancelled(const Vec2& point, int id = 0);
  // Everything logged since SetUp.
  std::string logText() const;

  Scene* mScene = nullptr;
  TempDir mTemp;
  std::string mLogPath;
};

}  // namespace engine
