#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/util/Clock.h"
#include "tests/playthrough/SaveLedger.h"
#include "tests/support/GameClock.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempDir.h"

namespace engine {
class Application;
}

// The game as a player meets it, one process at a time: the real JVM with the desktop Java side keeping
// its files in one data directory (the phone's app sandbox, kept across processes), the local game server
// (the test runs under tools/game_server/with_server), the expansion archive of the build, and the
// application object launched as the host launches it. The wall clock is the test's, carried from one
// process to the next. Every committed save is named in the data directory's side file (SaveLedger).
//
// The data directory is $BRINDO_PLAYTHROUGH_DIR when set (the kill test's children share one), else a
// fresh temporary one. With BRINDO_PLAYTHROUGH_REPORT set, the run is a kill-test child: it writes no
// gallery pictures and reports what it found of the last run there.
class PlayThrough : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new process: the engine fresh, the Java side over the data directory, the save read from it and the
  // application launched (expansion check, boot scene).
  void startGame();
  // The process ends as a player's quit or the system ends it: answers still queued are lost and every
  // game singleton forgets its state.
  void endGame();

  // Frames of 1/60 s on the test's clock, with the Java side's answers delivered before each.
  void frames(int n);
  // Frames until `done` holds (checked before each), at most `limit`, each followed by a millisecond of
  // real time while a server request is out; false when it never did.
  bool framesUntil(const std::function<bool()>& done, int limit);
  // The clock moves on with no frame between (the phone asleep), then one frame.
  void sleepFor(time64 seconds);

  // The running scene's first child of type T, or null.
  template <typename T>
  static T* onScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }
  // Frames until the running scene holds a T, at most `limit`; null when it never did.
  template <typename T>
  T* waitFor(int limit) {
    T* found = nullptr;
    framesUntil([&] { return (found = onScreen<T>()) != nullptr; }, limit);
    return found;
  }
  // A gallery picture of the running scene, except in a kill-test child.
  void picture(const std::string& name);

  // Appends a line to the kill test's report (nothing outside a kill-test child).
  void report(const std::string& line) const;
  bool killChild() const { return !mReportFile.empty(); }

  const std::string& dataDir() const { return mDataDir; }
  std::string sideFile() const { return mDataDir + "side.txt"; }
  SaveLedger& ledger() { return *mLedger; }
  time64 now() const { return mClock ? mClock->now() : mStartTime; }

  // Noon of a Wednesday in Japan, where the game's calendar lives.
  static constexpr time64 kFirstStart = 1775012400;

 private:
  // The desktop Java side's settings: online against the game server, the build's expansion archive.
  std::string settings() const;

  std::unique_ptr<TempDir> mOwnDir;
  std::string mDataDir;
  std::string mReportFile;
  std::unique_ptr<SaveLedger> mLedger;
  std::unique_ptr<GameClock> mClock;
  std::unique_ptr<engine::Application> mApp;
  time64 mStartTime = kFirstStart;
  bool mRunning = false;
};
