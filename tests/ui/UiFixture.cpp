/*
 * Gives each UI test its own engine state and takes it apart afterwards. SetUp puts the resource
 * directory on the search path, hands a recording device to the engine and runs an empty scene;
 * the sound helpers then read what that device logged.
 */
#include "tests/ui/UiFixture.h"
#include "tests/ui/PlayedEffects.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "game/app/DesignSize.h"
#include "game/ui/AudioManager.h"
#include "game/ui/SoundTable.h"

void UiFixture::SetUp() {
  SaveSandboxTest::SetUp();
  driver = std::make_unique<engine::SceneTestDriver>(kDesignSize);
  engine::FileUtils::getInstance()->setSearchPaths({res.path()});
  auto device = std::make_unique<engine::RecordingAudioDevice>();
  // The raw pointer has to be taken before ownership passes to the engine.
  audio = device.get();
  engine::AudioEngine::getInstance()->setDevice(std::move(device));
  AudioManager::resetForTest();
  scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  driver->step();
  // Drops what start-up logged, so a test sees just its own calls.
  audio->clear();
}

void UiFixture::TearDown() {
  AudioManager::resetForTest();
  engine::AudioEngine::getInstance()->setDevice(nullptr);
  audio = nullptr;
  scene = nullptr;
  driver.reset();
  engine::FileUtils::getInstance()->setSearchPaths({});
  SaveSandboxTest::TearDown();
}

std::vector<std::string> UiFixture::sounds() const {
  std::vector<std::string> lines;
  for (std::string line : audio->calls()) {
    for (size_t at = line.find(res.path()); at != std::string::npos; at = line.find(res.path()))
      line.erase(at, res.path().size());
    lines.push_back(line);
  }
  return lines;
}

void UiFixture::addResource(const std::string& name) const {
  res.write(name, "");
}

std::vector<int> UiFixture::effects() const {
  return playedEffects(sounds());
}
