#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/network/ScriptedHttpTransport.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/SaveDataIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/HttpManager.h"
#include "game/ui/SoundTable.h"
#include "game/ui/TopMenuScenes.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempDir.h"
#include "tests/ui/PlayedEffects.h"

// The Java side's save storage, counting the writes that reach it.
class CountingJavaStorage : public PlatformIF::SaveDataIF::Storage {
 public:
  bool exist() override { return android::AppInterface::existPlayData(); }
  bool write(const char* bytes, int length) override {
    ++writes;
    return android::AppInterface::writePlayData(bytes, length);
  }
  char* read() override { return android::AppInterface::readPlayData(); }
  int writes = 0;
};

// Start-up screens with the JVM: the desktop Java services over the writable directory (or the recording
// ones), the resource tree and every sound effect, a scripted server and a counting save storage.
class StartupFixture : public ScreenTest {
 protected:
  void SetUp() override {
    JvmHarness::env();
    ScreenTest::SetUp();
    for (const auto& row : SoundTable::se()) sounds.write(row.getPath(), "");
    engine::FileUtils::getInstance()->setSearchPaths(
        {sounds.path(), kResources + "/", kResources + "/common/ad/"});
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    transport = scripted.get();
    engine::HttpClient::getInstance()->setTransport(std::move(scripted));
    HttpManager::getInstance()->resetForTest();
    AudioManager::resetForTest();
    TopMenuScenes::clear();
    PlatformIF::SaveDataIF::setStorageForTest(&storage);
    useDesktop();
  }
  void TearDown() override {
    TopMenuScenes::clear();
    HttpManager::getInstance()->resetForTest();
    AudioManager::resetForTest();
    ScreenTest::TearDown();
    SaveData::resetForTest();
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    JvmHarness::discardAnswers();
  }

  std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }
  // A new process: the desktop Java side over the writable directory with these settings, a save loaded
  // afresh and the write count back at 0.
  void useDesktop(const std::string& settings = kOffline) {
    std::ofstream(writable() + "settings.properties") << settings;
    JvmHarness::discardAnswers();
    JvmHarness::useDesktopServices(writable());
    SaveData::resetForTest();
    SaveData::getInstance();
    storage.writes = 0;
  }
  // Frames with the Java side's answers delivered before each, as the host does.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      android::AppInterface::drainAnswers();
      step();
    }
  }
  engine::RecordingAudioDevice* device() const {
    return static_cast<engine::RecordingAudioDevice*>(engine::AudioEngine::getInstance()->getDevice());
  }
  int plays(int row) const { return effectPlays(device()->calls(), row); }
  engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }

  // The server the desktop Java side probes for the network state refuses at once.
  inline static const std::string kOffline = "server.port=1\nserver.timeoutMs=200\n";
  inline static const std::string kResources = BRINDO_RESOURCES_DIR;
  TempDir sounds;
  CountingJavaStorage storage;
  engine::ScriptedHttpTransport* transport = nullptr;
};
