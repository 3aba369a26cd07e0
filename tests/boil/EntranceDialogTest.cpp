/*
 * Drives the entrance window inside a fixture scene: taps go to buttons by name, the clock is
 * stepped by hand, and sounds, wipe and running scene are then checked. The factory given to
 * MiniGameScenes counts its calls in `made`, and the leave callback adds an entry to
 * `leftCovered`, so the tests can tell how far an entry got. takeEffects() also empties the list
 * of sounds, so each check covers just what played since the call before it.
 */
#include "game/boil/EntranceDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/boil/MiniGameScenes.h"
#include "game/ui/AudioManager.h"
#include "game/ui/WipeEgg.h"
#include "tests/ui/DialogFixture.h"

namespace {

constexpr SeType kLoopSe = static_cast<SeType>(12);

class EntranceDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    dialog = EntranceDialog::create();
    ASSERT_NE(dialog, nullptr);
    // Each call adds one entry, so the size of leftCovered counts the leaves and the value tells
    // whether the wipe was done at that moment.
    dialog->setLeaveCallback([this] {
      // The leave work sees the screen already covered.
      leftCovered.push_back(dialog->getWipe() && dialog->getWipe()->getState() == WipeEgg::kDone);
    });
    takeEffects();
  }
  void TearDown() override {
    // The factory from registerGame() captures this fixture, so it must be unset before the
    // fixture is destroyed.
    MiniGameScenes::set(nullptr);
    DialogFixture::TearDown();
  }
  void open() {
    dialog->show(ModalLayer::kPopDuration);
    stepSeconds(ModalLayer::kPopDuration);
  }
  // With `makes` false the factory still counts the call but returns null, which keeps "asked and
  // failed" apart from "never asked".
  void registerGame(bool makes) {
    MiniGameScenes::set([this, makes]() -> engine::Scene* {
      ++made;
      if (!makes) return nullptr;
      game = engine::Scene::create();
      return game;
    });
  }
  int dialogsInScene() const {
    const auto& children = scene->getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
      return dynamic_cast<EntranceDialog*>(child) != nullptr;
    }));
  }
  // rfind(prefix, 0) can match only at position 0, so this is a starts-with test and the call's
  // arguments don't matter.
  bool heard(const std::string& prefix) const {
    const auto& calls = audio->calls();
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
  }
  // The extra 0.1 s carries the clock past the end of the wipe, so that the work that follows it
  // has run.
  void stepWipe() { stepSeconds(SceneChange::kWipeDuration + 0.1f); }

  EntranceDialog* dialog = nullptr;
  engine::Scene* game = nullptr;
  int made = 0;
  std::vector<bool> leftCovered;
};

TEST_F(EntranceDialogTest, ReopeningShowsTheSameWindowInTheScene) {
  EXPECT_FALSE(dialog->isVisible());
  open();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeWindowOpen});
  screenshot("boil_entrance_dialog");

  ASSERT_TRUE(tap("cancel", dialog));
  stepSeconds(ModalLayer::kPopDuration);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});

  open();
  EXPECT_TRUE(dialog->isVisible());
  // Closing hides the window but leaves it in the scene, so the pointer stays usable and opening
  // again adds no second child.
  EXPECT_EQ(dialog->getParent(), scene);
  EXPECT_EQ(dialogsInScene(), 1);
  ASSERT_TRUE(tap("game_entrance_btn_00", dialog));
  ASSERT_TRUE(tap("game_entrance_btn_01", dialog));
  EXPECT_EQ(takeEffects(), (std::vector<int>{kSeWindowOpen, kSeDecide, kSeDecide}));
  EXPECT_TRUE(dialog->isVisible());  // the offers leave the window open
  expectNoMissedLookups();
}

TEST_F(EntranceDialogTest, ButtonsIgnoreTouchesWhileClosing) {
  registerGame(true);
  open();
  takeEffects();
  ASSERT_TRUE(tap("cancel", dialog));
  EXPECT_TRUE(dialog->isClosing());
  for (const char* button :
       {"cancel", "game_entrance_enter", "game_entrance_btn_00", "game_entrance_btn_01"}) {
    tap(button, dialog);
  }
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
  EXPECT_EQ(dialog->getWipe(), nullptr);
  // Waits as long as a real entry would take; a game started late by one of the ignored taps would
  // show up in `made`.
  stepWipe();
  EXPECT_EQ(made, 0);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(EntranceDialogTest, EnterLeavesOnceAfterTheWipeThenOpensTheGame) {
  registerGame(true);
  open();
  takeEffects();
  // Gives the entry a looping sound to stop, which heard("stopEffect") checks below.
  AudioManager::getInstance()->playLoopSe(kLoopSe);
  ASSERT_EQ(takeEffects(), std::vector<int>{kLoopSe});
  ASSERT_TRUE(tap("game_entrance_enter", dialog));
  EXPECT_TRUE(heard("stopEffect"));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  WipeEgg* wipe = dialog->getWipe();
  ASSERT_NE(wipe, nullptr);
  EXPECT_EQ(wipe->getLocalZOrder(), SceneChange::kWipeZOrder);

  // Three frames leave the wipe unfinished, so the next taps arrive while the entry is under way.
  step(3);
  tap("game_entrance_enter", dialog);  // a second tap while the wipe closes
  tap("cancel", dialog);
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_EQ(dialog->getWipe(), wipe);
  EXPECT_TRUE(leftCovered.empty());
  EXPECT_EQ(made, 0);

  stepWipe();
  EXPECT_EQ(leftCovered, std::vector<bool>{true});
  EXPECT_EQ(made, 1);
  // The game is already made here; one more frame lets the director make it the running scene.
  step();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), game);
}

TEST_F(EntranceDialogTest, EnterWithoutTheGameStaysOnTheBoilingScreen) {
  open();
  takeEffects();
  ASSERT_TRUE(tap("game_entrance_enter", dialog));
  // With no factory set the press is refused before the sound, the wipe and the entering state, so
  // cancel still works afterwards.
  EXPECT_TRUE(takeEffects().empty());
  EXPECT_EQ(dialog->getWipe(), nullptr);
  EXPECT_FALSE(dialog->isEntering());
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_TRUE(tap("cancel", dialog));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
}

TEST_F(EntranceDialogTest, AGameThatCannotBeMadeUncoversTheScreen) {
  registerGame(false);
  open();
  takeEffects();
  ASSERT_TRUE(tap("game_entrance_enter", dialog));
  stepWipe();
  EXPECT_EQ(made, 1);
  // The leave work has already run once when the factory returns null; the wipe is then taken away
  // and the window accepts touches again.
  EXPECT_EQ(leftCovered.size(), 1u);
  EXPECT_EQ(dialog->getWipe(), nullptr);
  EXPECT_FALSE(dialog->isEntering());
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
  takeEffects();
  ASSERT_TRUE(tap("cancel", dialog));
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
}

}  // namespace
