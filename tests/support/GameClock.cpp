/*
 * Serves as Clock's time source while it lives and moves that time along with the driver's frames.
 */
#include "tests/support/GameClock.h"

#include "engine/testing/SceneTestDriver.h"

GameClock::GameClock(engine::SceneTestDriver& driver, time64 start) : mDriver(driver), mNow(start) {
  Clock::setSourceForTest([this] { return mNow; });
}

GameClock::~GameClock() {
  Clock::setSourceForTest(nullptr);
}

void GameClock::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The second turns before the 60th frame is stepped, so that frame already sees the new time.
    if (++mFrameInSecond == kFramesPerSecond) {
      mFrameInSecond = 0;
      ++mNow;
    }
    mDriver.step(1, 1.0f / kFramesPerSecond);
  }
}

void GameClock::advance(time64 seconds) {
  stepFrames(static_cast<int>(seconds * kFramesPerSecond));
}

void GameClock::jump(time64 seconds) {
  mNow += seconds;
  // This frame is not counted in mFrameInSecond.
  mDriver.step(1, 1.0f / kFramesPerSecond);
}
