#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "game/boil/BoilEgg.h"
#include "game/data/SaveDataBoilEgg.h"
#include "tests/support/GameClock.h"
#include "tests/support/MemorySaveStorage.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempDir.h"

// A running empty scene over a fresh save on in-memory storage, the game clock in the test's hand from
// kStart, and scripted uniform draws: queued values first, then a fixed one.
class BoilFixture : public ScreenTest {
 protected:
  static constexpr time64 kStart = 1800000000;

  void SetUp() override;
  void TearDown() override;

  // The next draws, each in [0, 1), and the value drawn once they are used up.
  void queueDraws(const std::vector<float>& draws) { mDraws.assign(draws.begin(), draws.end()); }
  void setDraw(float r) { mDraw = r; }

  // A record put in the pot `elapsed` seconds ago and last updated `sinceUpdate` seconds ago.
  SaveDataBoilEgg* addRecord(EItemTamago kind, time64 elapsed, time64 sinceUpdate = 0);
  // An egg over the record, in the scene; its frame update starts on the second frame.
  BoilEgg* addEgg(SaveDataBoilEgg* record, float delay = 0);
  // Takes the egg out of the scene and its record out of the pot.
  void removeEgg(BoilEgg* egg);
  // Steps until a new egg has had its first update.
  void settle() { clock->stepFrames(2); }
  // Plays of sound effect `row` heard since the start.
  int effectPlays(int row) const;
  // Holds one of every character of the pot in the main set, leaving out `except`.
  void holdPot(EItemPot pot, const std::vector<int>& except = {});

  MemorySaveStorage storage;
  TempDir dir;
  std::unique_ptr<GameClock> clock;
  engine::Scene* scene = nullptr;

 private:
  long nextDraw();

  std::deque<float> mDraws;
  float mDraw = 0.5f;
};
