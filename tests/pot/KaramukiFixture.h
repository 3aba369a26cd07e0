#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/pot/KaramukiScene.h"
#include "game/pot/ShellSprite.h"
#include "game/ui/SoundTable.h"
#include "game/util/Random.h"
#include "tests/platform/JvmHarness.h"
#include "tests/ui/DialogFixture.h"

// The peeling screen on the real resource tree: every voice file present, the Java side recording, and
// the egg's mode chosen by the scripted arc4random draw (an odd draw: a normal egg; even: an easy one).
class KaramukiFixture : public DialogFixture {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    DialogFixture::SetUp();
    for (const auto& row : SoundTable::voice()) sounds.write(row.getPath(), "");
    for (const auto& row : SoundTable::uraVoice()) sounds.write(row.getPath(), "");
    Random::setArc4randomForTest([this] { return draw; });
    Random::setLrand48ForTest([] { return 1L << 30; });
    JvmHarness::takeLog();
  }
  void TearDown() override {
    JvmHarness::discardAnswers();
    Random::setArc4randomForTest(nullptr);
    Random::setLrand48ForTest(nullptr);
    DialogFixture::TearDown();
  }

  static SaveData* save() { return SaveData::getInstance(); }

  // A new egg in the pot, stored with the save, and the peeling screen for it, ready for touches.
  KaramukiScene* open(int kind, EEggState state, int mubbo) {
    SaveDataBoilEgg* egg = save()->addBoilEgg();
    if (!egg) return nullptr;
    egg->setKind(static_cast<EItemTamago>(kind));
    egg->setStatus(state);
    egg->setMubbo(static_cast<EItemMubbo>(mubbo));
    save()->SaveDataDoIfFlag();
    return show(egg);
  }
  // The peeling screen for an egg record, ready for touches.
  KaramukiScene* show(SaveDataBoilEgg* egg) {
    SceneChange::replace(KaramukiScene::createScene(egg));
    step();
    auto* screen = runningLayer<KaramukiScene>();
    if (screen) stepTo(screen, 2, 5);
    takeEffects();
    return screen;
  }

  // Leaves the running screen and starts over with a new game on empty storage.
  void freshGame() {
    SceneChange::replace(engine::Scene::create());
    step(2);
    storage.stored = false;
    SaveData::resetForTest();
  }

  // Taps the first piece still on the egg until the rest bursts; false when it never does. `afterTap`
  // hears after each tap how many pieces were on the egg before it.
  bool peelToBurst(KaramukiScene* screen, const std::function<void(size_t)>& afterTap = nullptr) {
    for (int taps = 0; taps < 60 && screen->getStep() < 5; ++taps) {
      const size_t before = screen->getPieces().size();
      const engine::Vec2 point = pieceAt(screen, 0);
      driver().touchDown(point);
      step(2);
      driver().touchUp(point);
      step();
      if (afterTap) afterTap(before);
    }
    return screen->getStep() == 7;
  }

  // Steps until the screen reaches `target` (at most `limit` frames); false when it never does.
  bool stepTo(KaramukiScene* screen, int target, int limit = 900) {
    for (int i = 0; i < limit && screen->getStep() != target; ++i) step();
    return screen->getStep() == target;
  }

  // Where piece `index` sits now (its pivot, in design points).
  static engine::Vec2 pieceAt(const KaramukiScene* screen, size_t index) {
    return screen->getPieces()[index]->getPosition();
  }

  std::uint32_t draw = 1;
};
