#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/node/Scene.h"
#include "engine/testing/SceneTestDriver.h"
#include "tests/support/SaveSandboxTest.h"

// A fresh save, a running empty scene on the test driver, a recording audio device and a fresh sound
// manager. Resource files the test writes into `res` are found by bare name.
class UiFixture : public SaveSandboxTest {
 protected:
  UiFixture() : SaveSandboxTest("UTC0") {}

  void SetUp() override;
  void TearDown() override;

  // The device's calls since the last clear, with the resource directory cut out of the paths.
  std::vector<std::string> sounds() const;
  // Writes an empty file of that name into the resource directory.
  void addResource(const std::string& name) const;

  TempDir res;
  std::unique_ptr<engine::SceneTestDriver> driver;
  engine::Scene* scene = nullptr;
  engine::RecordingAudioDevice* audio = nullptr;
};
