#pragma once

#include "game/util/Clock.h"

namespace engine {
class SceneTestDriver;
}

// The game's wall clock in a test's hand, moving with the driver's frames: installed over Clock's seam for
// its lifetime. Frames are 1/60 s; the clock's whole second turns over on every 60th frame stepped through
// it, so frames within one second see one time, as on a device.
class GameClock {
 public:
  static constexpr int kFramesPerSecond = 60;

  GameClock(engine::SceneTestDriver& driver, time64 start);
  ~GameClock();
  GameClock(const GameClock&) = delete;
  GameClock& operator=(const GameClock&) = delete;

  time64 now() const { return mNow; }
  // Frames stepped since the clock last turned over (0 to 59).
  int frameInSecond() const { return mFrameInSecond; }

  // Steps `frames` frames, turning the clock over whenever a second is full.
  void stepFrames(int frames);
  // Steps through `seconds` whole seconds of frames: the clock ends `seconds` later, at the same place
  // within its second.
  void advance(time64 seconds);
  // Moves the clock by `seconds` with no frame in between (the app asleep or in the background), then steps
  // one frame so the game sees the new time.
  void jump(time64 seconds);

 private:
  engine::SceneTestDriver& mDriver;
  time64 mNow;
  int mFrameInSecond = 0;
};
