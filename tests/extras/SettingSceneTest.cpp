/*
 * Exercises the settings screen: the music and effects switches, the choice between two music
 * tracks, and the ways out. Each test stores its starting values in the save and opens the screen
 * on them, then taps items and compares the save, the track images and the calls recorded by the
 * audio device. Music and effects are read through separate helpers that drain what they return,
 * so each check sees only what happened since the previous one.
 */
#include "game/extras/SettingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SoundTable.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::Node;

// The settings screen with every music file present.
class SettingSceneTest : public ExtrasFixture {
 protected:
  void SetUp() override {
    ExtrasFixture::SetUp();
    // Puts an empty file under each music path of the sound table. Presence is enough, because the
    // tests read recorded calls and not actual sound.
    for (const auto& row : SoundTable::bgm()) sounds.write(row.getPath(), "");
  }

  // Builds and runs the screen with the given stored switches and track.
  SettingScene* open(bool music, bool effects, int track) {
    SaveData* save = SaveData::getInstance();
    // The values go into the save before the scene is created, because the switches and the track
    // image start from what is stored.
    save->setBGMFlg(music);
    save->setSEFlg(effects);
    save->setBGM(track);
    SettingScene* screen = show<SettingScene>(SettingScene::createScene());
    // Drops the calls made while the screen was built, so that music() reports only what a test
    // causes itself.
    audio->clear();
    return screen;
  }
  // The music heard since the last look, in order: "play <file>" or "stop".
  std::vector<std::string> music() {
    std::vector<std::string> heard;
    for (const std::string& call : audio->calls()) {
      // rfind with position 0 matches only at the start of the string, so this is a test for a
      // prefix.
      if (call.rfind("stopMusic", 0) == 0) heard.push_back("stop");
      if (call.rfind("playMusic", 0) != 0) continue;
      // sizeof counts the terminating null, so the search starts at index 10, just past the space
      // after the nine letters. "playMusic a/bgm_01.ogg x" is cut to "playMusic a/bgm_01.ogg", and
      // the next step keeps "bgm_01.ogg". Without a further space the whole string is kept.
      const std::string path = call.substr(0, call.find(' ', sizeof "playMusic"));
      heard.push_back("play " + path.substr(path.find_last_of("/ ") + 1));
    }
    audio->clear();
    return heard;
  }
  static QuestDialog* questDialog() {
    for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (auto* dialog = dynamic_cast<QuestDialog*>(child)) return dialog;
    return nullptr;
  }
  // Entry n stands for stored track n, so track 1 gives {false, true}.
  static std::vector<bool> trackImagesShown(SettingScene* screen) {
    std::vector<bool> shown;
    for (int n = 0; n < SettingScene::kTracks; ++n) shown.push_back(screen->getTrackImage(n)->isVisible());
    return shown;
  }
};

TEST_F(SettingSceneTest, TheSwitchesStartAsStoredAndTheLayoutsOwnSwitchesAreGone) {
  SettingScene* screen = open(true, false, 1);
  ASSERT_TRUE(screen);
  EXPECT_EQ(trackImagesShown(screen), (std::vector<bool>{false, true}));
  Node* layout = screen->getChildByName("setting_1");
  ASSERT_TRUE(layout);
  // Looks at the layout's direct children only. The scene's own switches go by the names in its
  // constants, such as kBgmOnItem.
  for (Node* child : layout->getChildren())
    for (const char* removed : {"bgm_on", "bgm_off", "se_on", "se_off"}) EXPECT_NE(child->getName(), removed);
  screenshot("settings");
}

TEST_F(SettingSceneTest, TheTrackSwitchWithMusicOffStoresTheTrackSilentlyAndMusicOnPlaysIt) {
  // Settles the music quest beforehand. Otherwise the first track switch would bring up its popup
  // while the test still has items to tap.
  Quest::setIsAchieveQuest(EQuest_BGM, false);
  SettingScene* screen = open(false, true, 0);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(tap("select_r"));
  step(2);
  EXPECT_EQ(SaveData::getInstance()->getBGM(), 1);
  EXPECT_EQ(trackImagesShown(screen), (std::vector<bool>{false, true}));
  EXPECT_TRUE(music().empty());
  ASSERT_TRUE(tap(SettingScene::kBgmOnItem));
  step(2);
  EXPECT_TRUE(AudioManager::getInstance()->isBgmEnabled());
  // Stored track 1 plays bgm_02.ogg: the file number is one above the stored index. The list holds
  // exactly one entry, so the music starts once.
  EXPECT_EQ(music(), std::vector<std::string>{"play bgm_02.ogg"});
}

TEST_F(SettingSceneTest, TheTrackSwitchWithMusicOnPlaysTheOtherTrackAndOffStopsIt) {
  Quest::setIsAchieveQuest(EQuest_BGM, false);
  SettingScene* screen = open(true, true, 1);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(tap("select_l"));
  step(2);
  EXPECT_EQ(SaveData::getInstance()->getBGM(), 0);
  EXPECT_EQ(trackImagesShown(screen), (std::vector<bool>{true, false}));
  const std::vector<std::string> heard = music();
  ASSERT_FALSE(heard.empty());
  // Only the last entry is compared, so a stop of the old track before the new one starts is
  // allowed.
  EXPECT_EQ(heard.back(), "play bgm_01.ogg");
  ASSERT_TRUE(tap(SettingScene::kBgmOffItem));
  step(2);
  EXPECT_FALSE(AudioManager::getInstance()->isBgmEnabled());
  EXPECT_EQ(music(), std::vector<std::string>{"stop"});
}

TEST_F(SettingSceneTest, AStoredTrackThatIsNoTrackSwitchesToTheFirst) {
  // The values lie just below the range, just past its end and far outside, as the valid tracks
  // are 0 and 1.
  for (int stored : {-1, 2, 1000}) {
    SCOPED_TRACE(stored);
    SettingScene* screen = open(true, true, stored);
    ASSERT_TRUE(screen);
    EXPECT_EQ(trackImagesShown(screen), (std::vector<bool>{false, false}));
    // Switching by 1 - track would turn -1 into 2 and 2 into -1. The expected result is track 0
    // for any value that is no track.
    screen->switchTrack();
    EXPECT_EQ(SaveData::getInstance()->getBGM(), 0);
    EXPECT_EQ(trackImagesShown(screen), (std::vector<bool>{true, false}));
  }
}

TEST_F(SettingSceneTest, EffectsOnPlaysTheSampleOnceAndOffIsSilent) {
  ASSERT_TRUE(open(true, false, 0));
  ASSERT_TRUE(tap(SettingScene::kSeOnItem));
  step(2);
  EXPECT_TRUE(AudioManager::getInstance()->isSeEnabled());
  EXPECT_EQ(takeEffects(), std::vector<int>{2});
  // The selected item activates nothing.
  ASSERT_TRUE(tap(SettingScene::kSeOnItem));
  step(2);
  EXPECT_TRUE(takeEffects().empty());
  ASSERT_TRUE(tap(SettingScene::kSeOffItem));
  step(2);
  EXPECT_FALSE(AudioManager::getInstance()->isSeEnabled());
  EXPECT_TRUE(takeEffects().empty());
}

TEST_F(SettingSceneTest, TheFirstTrackSwitchClearsTheMusicQuestOnceAndItsPopupClosesSafely) {
  SettingScene* screen = open(true, true, 0);
  ASSERT_TRUE(screen);
  // Makes sure the music quest is still to be cleared, since the popup expected below depends on
  // it.
  ASSERT_TRUE(Quest::isShowClearDialog(EQuest_BGM));
  ASSERT_TRUE(tap("select_r"));
  stepSeconds(0.5f);
  EXPECT_FALSE(Quest::isShowClearDialog(EQuest_BGM));
  EXPECT_TRUE(SaveData::getInstance()->isAchieveQuest());
  QuestDialog* dialog = questDialog();
  ASSERT_TRUE(dialog);
  screenshot("settings_quest");
  // Closing the popup that has no callback.
  ASSERT_TRUE(tap("cancel", dialog->getLayout()));
  stepSeconds(0.5f);
  ASSERT_TRUE(tap("select_l"));
  stepSeconds(0.5f);
  EXPECT_EQ(SaveData::getInstance()->getBGM(), 0);
  QuestDialog* again = questDialog();
  // A closed popup may still be a child of the scene, so either none or a hidden one shows that
  // the second switch opened nothing.
  EXPECT_TRUE(!again || !again->isVisible());
}

TEST_F(SettingSceneTest, BackSavesTheSwitchesAndTheOverlayLeavesWithoutSaving) {
  ASSERT_TRUE(open(true, true, 0));
  // Opening the screen may write to storage too, so the count is taken afterwards and only the
  // difference matters.
  int writes = storage.writes;
  ASSERT_TRUE(tap(SettingScene::kBgmOffItem));
  step(2);
  ASSERT_TRUE(tap(ExtrasFrame::kOverlayName));
  step(2);
  EXPECT_TRUE(atOther());
  EXPECT_EQ(storage.writes, writes);
  // Both halves tap the same music switch but end with different sounds, so the decide sound
  // belongs to the overlay and the cancel sound to the back button.
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});

  ASSERT_TRUE(open(true, true, 0));
  writes = storage.writes;
  ASSERT_TRUE(tap(SettingScene::kBgmOffItem));
  step(2);
  ASSERT_TRUE(tap("back"));
  step(2);
  EXPECT_TRUE(atOther());
  EXPECT_GT(storage.writes, writes);
  EXPECT_FALSE(SaveData::getInstance()->isDirty());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
}

}  // namespace
