#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/minigames/miniGameTamagoScene.h"
#include "game/minigames/miniGameTamagooEgg.h"
#include "game/platform/LobiIF.h"
#include "game/platform/LobiIFRanking.h"
#include "tests/minigames/ScriptedArc4random.h"
#include "tests/support/GameClock.h"
#include "tests/ui/DialogFixture.h"

// The memory game on the real resource tree with the game clock in the test's hand and arc4random
// scripted to 0 (the first set, patterns and egg orders unshuffled: eggs 2k and 2k + 1 are a pair).
class MemoryGameFixture : public DialogFixture {
 protected:
  static constexpr time64 kStart = 1800000000;

  void SetUp() override {
    DialogFixture::SetUp();
    clock = std::make_unique<GameClock>(driver(), kStart);
  }
  void TearDown() override {
    clock.reset();
    DialogFixture::TearDown();
  }

  // Runs the scene and steps past its opening wipe.
  miniGameTamagoScene* open() {
    SceneChange::replace(miniGameTamagoScene::createScene());
    clock->stepFrames(2);
    game = running();
    if (!game) return nullptr;
    for (int i = 0; i < 120 && game->isWipeRunning(); ++i) clock->stepFrames(1);
    return game;
  }
  static miniGameTamagoScene* running() { return runningLayer<miniGameTamagoScene>(); }
  // Delivers the Java side's rows for the pending ranking request, then its end.
  static void deliverRanking(const std::vector<PlatformIF::LobiIFRanking>& rows, int result = 0) {
    for (const auto& row : rows) {
      PlatformIF::LobiIF::onResultRanking(row.position, row.self, row.name, row.score, row.rank, row.iconUrl);
    }
    PlatformIF::LobiIF::onResultFinished(static_cast<PlatformIF::LobiIFResult>(result));
  }
  // Steps until the scene reaches `state`, at most `frames` frames; false when it does not.
  bool stepUntilState(int state, int frames = 60 * 20) {
    for (int i = 0; i < frames && game->getState() != state; ++i) clock->stepFrames(1);
    return game->getState() == state;
  }
  // From the title into play: the heart is spent, the play screen fades in, the stage is built,
  // memorised and armed.
  bool startGame() {
    if (!tap("game_title_play", game->getTitle().getLayout())) return false;
    if (!stepUntilState(miniGameTamagoScene::kPlaying)) return false;
    clock->stepFrames(1);  // the buttons wake on the first frame of play
    return true;
  }
  // Touches egg i in the middle of its shell.
  void touchEgg(size_t i) {
    miniGameTamagooEgg* egg = game->getEggs().at(i);
    engine::Sprite* shell = egg->getShell();
    const engine::Size size = shell->getContentSize();
    driver().tap(shell->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    clock->stepFrames(1);
  }
  // Opens two eggs and lets the pair resolve (wobble, delay, fly-away).
  void pair(size_t a, size_t b) {
    touchEgg(a);
    touchEgg(b);
    clock->stepFrames(75);
  }

  ScriptedArc4random draws;
  std::unique_ptr<GameClock> clock;
  miniGameTamagoScene* game = nullptr;
};
