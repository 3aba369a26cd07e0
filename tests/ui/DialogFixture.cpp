/*
 * Sets up and takes down the world a dialog test runs in, and reads the sounds from its recording
 * device. SetUp replaces clock, storage, search paths and audio device before the first scene
 * runs; TearDown resets what used them and then takes them away. takeEffects empties the log as it
 * reads, so each call covers the time since the last one.
 */
#include "tests/ui/DialogFixture.h"
#include "tests/ui/PlayedEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/SceneChange.h"
#include "game/app/SearchPaths.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/SoundTable.h"
#include "game/util/Clock.h"

void DialogFixture::SetUp() {
  ScreenTest::SetUp();
  Clock::setSourceForTest([] { return time64{1800000000}; });
  engine::UserDefault::setFilePathForTest(sounds.path() + "UserDefault.xml");
  DebugSaveData::resetForTest();
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
  // Comes after the storage is replaced, so the new save data works on the in-memory storage.
  SaveData::resetForTest();

  for (const auto& row : SoundTable::se()) sounds.write(row.getPath(), "");
  const std::string resources = std::string(BRINDO_RESOURCES_DIR) + "/";
  // The temporary directory comes first, so the empty effect files are found before any of the
  // same name in the resource tree.
  std::vector<std::string> paths = {sounds.path(), resources};
  for (const char* directory : SearchPaths::kDirectories) paths.push_back(resources + directory);
  engine::FileUtils::getInstance()->setSearchPaths(paths);

  auto device = std::make_unique<engine::RecordingAudioDevice>();
  // Taken before the move: the engine owns the device from then on, and this pointer is good only
  // until the device is replaced.
  audio = device.get();
  engine::AudioEngine::getInstance()->setDevice(std::move(device));
  AudioManager::resetForTest();

  scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(90, 140, 200, 255)));
  engine::Director::getInstance()->runWithScene(scene);
  step();
}

void DialogFixture::TearDown() {
  AudioManager::resetForTest();
  engine::AudioEngine::getInstance()->setDevice(nullptr);
  audio = nullptr;
  scene = nullptr;
  SaveData::resetForTest();
  DebugSaveData::resetForTest();
  engine::UserDefault::destroyInstance();
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
  Clock::setSourceForTest(nullptr);
  ScreenTest::TearDown();
}

std::vector<int> DialogFixture::takeEffects() {
  std::vector<int> effects = playedEffects(audio->calls());
  audio->clear();
  return effects;
}

void DialogFixture::stepSeconds(float seconds) {
  // Rounds up to whole frames at 60 a second and adds two: 0.25 seconds gives 15 + 2 = 17 frames.
  step(static_cast<int>(std::ceil(seconds * 60)) + 2);
}

int DialogFixture::count(const std::vector<int>& effects, SeType se) {
  return static_cast<int>(std::count(effects.begin(), effects.end(), static_cast<int>(se)));
}

bool DialogFixture::showScene(engine::Scene* next) {
  if (!next) return false;
  SceneChange::replace(next);
  step(2);
  // Drops the sounds the new screen made while opening, so a test starts with an empty log.
  takeEffects();
  return true;
}
