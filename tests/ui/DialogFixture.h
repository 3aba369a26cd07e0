#pragma once

#include <string>
#include <vector>

#include "game/ui/SoundTypes.h"
#include "tests/support/MemorySaveStorage.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempDir.h"

namespace engine {
class RecordingAudioDevice;
class Scene;
}  // namespace engine

// A screen test with the game's resource tree on the search paths, every sound effect present (as an
// empty file), a fresh save on in-memory storage, a fixed clock and a running scene with a backdrop.
class DialogFixture : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The sound-effect rows played since the last call, in order.
  std::vector<int> takeEffects();
  // Steps the frames a pop-in or pop-out of `seconds` takes, plus one.
  void stepSeconds(float seconds);
  static int count(const std::vector<int>& effects, SeType se);
  // Replaces the running scene with next and returns its root layer once it shows (two frames later,
  // its sounds taken); null when next is null or its root is no T.
  template <class T>
  T* show(engine::Scene* next) {
    return showScene(next) ? runningLayer<T>() : nullptr;
  }
  bool showScene(engine::Scene* next);

  TempDir sounds;
  MemorySaveStorage storage;
  engine::Scene* scene = nullptr;
  engine::RecordingAudioDevice* audio = nullptr;
};
