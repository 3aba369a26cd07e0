/*
 * Plays the part of the phone and the operating system for a play-through, with several game
 * "processes" run one after another inside one real process. startGame builds a fresh engine over
 * the data directory and launches the application, frames and sleepFor move the test's clock, and
 * endGame tears everything down and resets the singletons. Only the data directory and the clock's
 * time are carried from one start to the next.
 */
#include "tests/playthrough/PlayThrough.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/backends/http/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "game/boil/GameScenes.h"
#include "game/boil/NazoChara.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/shop/ShopPurchase.h"
#include "game/ui/AudioManager.h"
#include "game/ui/HttpManager.h"
#include "game/ui/TopMenuScenes.h"
#include "tests/platform/JvmHarness.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What a process leaves behind in memory when it ends: every game singleton back to its start.
void forgetProcessState() {
  // Answers still queued would otherwise be delivered to the next game by its first frames.
  JvmHarness::discardAnswers();
  PlatformIF::PurchaseIF::clearCallback(ShopPurchase::getInstance());
  PlatformIF::TapjoyIF::clearCallback();
  ShopPurchase::getInstance()->resetForTest();
  HttpManager::getInstance()->resetForTest();
  AudioManager::resetForTest();
  NazoChara::resetForTest();
  DebugSaveData::resetForTest();
  TopMenuScenes::clear();
  SaveData::resetForTest();
  // SaveDataIF holds a plain pointer to the ledger, which the next startGame replaces.
  PlatformIF::SaveDataIF::setStorageForTest(nullptr);
}

}  // namespace

void PlayThrough::SetUp() {
  JvmHarness::env();
  mReportFile = environment("BRINDO_PLAYTHROUGH_REPORT");
  mDataDir = environment("BRINDO_PLAYTHROUGH_DIR");
  if (mDataDir.empty()) {
    mOwnDir = std::make_unique<TempDir>();
    mDataDir = mOwnDir->path();
  } else {
    // File names are appended to the directory directly, so it must end in a slash.
    if (mDataDir.back() != '/') mDataDir += '/';
    std::error_code ignored;
    std::filesystem::create_directories(mDataDir, ignored);
  }
  ASSERT_FALSE(environment("BRINDO_SERVER_URL").empty())
      << "the play-through needs the game server: run it under tools/game_server/with_server";
  ScreenTest::SetUp();
}

void PlayThrough::TearDown() {
  // The game has to end while the engine set up by ScreenTest still exists.
  if (mRunning) endGame();
  ScreenTest::TearDown();
}

std::string PlayThrough::settings() const {
  // BRINDO_SERVER_URL is http://127.0.0.1:<port>: the online check probes the same server.
  const std::string url = environment("BRINDO_SERVER_URL");
  // The last colon is the one before the port; the first follows the scheme. Anything after the
  // port, even a slash, would end up in the setting.
  const std::string port = url.substr(url.rfind(':') + 1);
  return "server.host=127.0.0.1\nserver.port=" + port +
         "\nserver.timeoutMs=5000\nexpansion.source=" + BRINDO_EXPANSION_SOURCE + "\n";
}

void PlayThrough::startGame() {
  if (mRunning) endGame();
  // The engine as a new process finds it, then the phone's sandbox as the writable directory.
  ScreenTest::TearDown();
  ScreenTest::SetUp();
  engine::FileUtils::getInstance()->setWritablePath(mDataDir);
  engine::HttpClient::getInstance()->setTransport(std::make_unique<engine::CurlTransport>());
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // the Java side starts.
  std::ofstream(mDataDir + "settings.properties") << settings();
  JvmHarness::useDesktopServices(mDataDir);
  mLedger = std::make_unique<SaveLedger>(sideFile());
  PlatformIF::SaveDataIF::setStorageForTest(mLedger.get());
  mClock = std::make_unique<GameClock>(driver(), mStartTime);
  // What loading the library does, then the host's start hook and launch.
  GameScenes::install();
  engine::nativeAppInit();
  mApp.reset(engine::Application::getInstance());
  // Set before the launch is checked, so that TearDown still ends a game whose run failed.
  mRunning = true;
  ASSERT_EQ(mApp->run(), 0);
}

void PlayThrough::endGame() {
  mRunning = false;
  engine::Director::getInstance()->purge();
  mApp.reset();
  forgetProcessState();
  // The time must be read before the clock is destroyed; the next start continues from it, so
  // hours slept in one process have also passed in the next.
  mStartTime = mClock ? mClock->now() : mStartTime;
  mClock.reset();
}

void PlayThrough::frames(int n) {
  for (int i = 0; i < n; ++i) {
    android::AppInterface::drainAnswers();
    mClock->stepFrames(1);
  }
}

bool PlayThrough::framesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    frames(1);
    // Frames run far faster than real time: while a request is out, a little real time each lets the
    // server's answer arrive.
    if (engine::HttpClient::getInstance()->getPendingCount() > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One more check after the last frame: with a limit of 2, done is tested before both frames and
  // once after them, and with 0 just once.
  return done();
}

void PlayThrough::sleepFor(time64 seconds) {
  // Waiting answers are handled at the time before the jump, not hours later.
  android::AppInterface::drainAnswers();
  mClock->jump(seconds);
}

void PlayThrough::picture(const std::string& name) {
  if (!killChild()) screenshot(name);
}

void PlayThrough::report(const std::string& line) const {
  if (mReportFile.empty()) return;
  // The stream is opened and closed for each line, so a line already reported survives a SIGKILL,
  // which would lose anything still buffered in the process.
  std::ofstream(mReportFile, std::ios::app) << line << "\n";
}
