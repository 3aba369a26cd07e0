#pragma once

#include <cstdint>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/ui/SoundTable.h"
#include "game/util/Random.h"
#include "tests/ui/DialogFixture.h"

// A farm mini-game on the real resource tree, with every music and voice file present and arc4random
// answering one value that a test may change at any time.
class FarmGameFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    for (const auto& row : SoundTable::bgm()) sounds.write(row.getPath(), "");
    for (const auto& row : SoundTable::voice()) sounds.write(row.getPath(), "");
    Random::setArc4randomForTest([this] { return draw; });
  }
  void TearDown() override {
    Random::setArc4randomForTest(nullptr);
    DialogFixture::TearDown();
  }

  std::uint32_t draw = 0;
};
