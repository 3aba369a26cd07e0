/*
 * Drives the sound test screen: the number in each of three rows, the arrows that change it, and
 * the sound that a touch on the number starts. Numbers on the screen count from 1 and table rows
 * from 0. What was played is read from the fixture's recorded calls, which are cleared between
 * sounds so that an earlier one cannot satisfy a later check.
 */
#include "game/debug/DebugDataSoundScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "game/data/SaveData.h"
#include "tests/debug/DebugFixture.h"

namespace {

using Scene = DebugDataSoundScene;

class SoundTestTest : public DebugFixture {
 protected:
  // The arrow items of a row: the one left of its number and the one right of it.
  static engine::MenuItemLabel* arrow(Scene* screen, int row, bool up) {
    engine::MenuItemLabel* number = screen->getNumberItems().at(static_cast<size_t>(row));
    engine::MenuItemLabel* found = nullptr;
    for (engine::Node* child : number->getParent()->getChildren()) {
      auto* item = dynamic_cast<engine::MenuItemLabel*>(child);
      // Arrows are told apart by place alone: they share the number's exact y, which works only
      // while a row's items are set to the same value.
      if (!item || item == number || item->getPosition().y != number->getPosition().y) continue;
      const bool right = item->getPosition().x > number->getPosition().x;
      // Items at an x of 0 or less are passed over. If several fit, the last child wins, and if
      // none does the result is null.
      if (right == up && item->getPosition().x > 0) found = item;
    }
    return found;
  }
  // Whether a recording device call played the file.
  bool heard(const std::string& file) {
    // Matches part of a call, so "play" also finds "playMusic".
    for (const std::string& call : audio->calls())
      if (call.find(file) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SoundTestTest, NumbersStartAtOneAndStayWithinTheirTables) {
  Scene* screen = open<Scene>(Scene::createScene());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->getRows(), (std::map<std::string, int>{{"SE", 0}, {"Voice", 1}, {"BGM", 2}}));
  const struct {
    int row;
    int (Scene::*number)() const;
    int maximum;
  } rows[] = {{0, &Scene::getSeNumber, 43}, {1, &Scene::getVoiceNumber, 53}, {2, &Scene::getBgmNumber, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ((screen->*r.number)(), 1);
    EXPECT_EQ(textOfItem(screen->getNumberItems()[r.row]), "1");
    tapItem(arrow(screen, r.row, false));
    EXPECT_EQ((screen->*r.number)(), 1);
    // From 1, maximum - 1 taps reach the top and the other three push against it: in the BGM row
    // five taps give 2, 3, 3, 3, 3.
    for (int i = 0; i < r.maximum + 2; ++i) tapItem(arrow(screen, r.row, true));
    EXPECT_EQ((screen->*r.number)(), r.maximum);
    EXPECT_EQ(textOfItem(screen->getNumberItems()[r.row]), std::to_string(r.maximum));
    tapItem(arrow(screen, r.row, false));
    EXPECT_EQ((screen->*r.number)(), r.maximum - 1);
  }
  screenshot("debug_sound_test");
  ASSERT_TRUE(tap("close"));
  step();
  EXPECT_EQ(newWrites(), 0);
  Scene* again = open<Scene>(Scene::createScene());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getSeNumber(), 1);
  EXPECT_EQ(again->getVoiceNumber(), 1);
  EXPECT_EQ(again->getBgmNumber(), 1);
}

TEST_F(SoundTestTest, NumberNPlaysRowNMinusOneUnderThePlayersSwitches) {
  Scene* screen = open<Scene>(Scene::createScene());
  ASSERT_TRUE(screen);
  tapItem(arrow(screen, 0, true));
  tapItem(screen->getNumberItems()[0]);
  // The arrow moved the number from 1 to 2, which stands for table row 1.
  EXPECT_EQ(takeEffects(), std::vector<int>{1});
  tapItem(screen->getNumberItems()[1]);
  EXPECT_TRUE(heard(SoundTable::voice()[0].getPath()));
  audio->clear();
  tapItem(screen->getNumberItems()[2]);
  EXPECT_TRUE(heard(SoundTable::bgm()[0].getPath()));
  audio->clear();
  tapItem(screen->getNumberItems()[2]);
  // A second touch on the same number does not start the music again.
  EXPECT_FALSE(heard("playMusic"));

  SaveData::getInstance()->setSEFlg(false);
  SaveData::getInstance()->setBGMFlg(false);
  audio->clear();
  tapItem(screen->getNumberItems()[0]);
  tapItem(screen->getNumberItems()[1]);
  // The song is changed first, because the same one would stay silent anyway; now the silence must
  // come from the switch.
  tapItem(arrow(screen, 2, true));
  tapItem(screen->getNumberItems()[2]);
  EXPECT_FALSE(heard("play"));
}

}  // namespace
