/*
 * Checks the sound tables and the calls the audio manager makes for them. The fixture supplies the
 * tables' files, a save and a recording device; tests call the manager and compare the device's
 * log, with effect ids renumbered, to the expected lines. The rules for music, effects, voices and
 * loops sit in one table of cases, each run on a fresh save and a fresh manager. Creating the
 * manager logs its volume calls, so tests clear the log before the part they check.
 */
#include "game/ui/AudioManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <regex>

#include "game/ui/SoundTable.h"
#include "tests/ui/UiFixture.h"

namespace {

class AudioManagerTest : public UiFixture {
 protected:
  // Adds a resource for each table row, so that plays are not dropped for want of a file.
  // MissingSoundTest below does without this and hears no plays.
  void SetUp() override {
    UiFixture::SetUp();
    for (const auto& row : SoundTable::bgm()) addResource(row.getPath());
    for (const auto& row : SoundTable::se()) addResource(row.getPath());
    for (const auto& row : SoundTable::voice()) addResource(row.getPath());
    for (const auto& row : SoundTable::uraVoice()) addResource(row.getPath());
  }

  // The calls heard, with the engine's effect ids renumbered #1, #2, ... in order of appearance.
  std::vector<std::string> heard() const {
    // Matches lines such as "playEffect 17 se_01.ogg". A line like "preloadEffect se_01.ogg" has
    // no id after the verb and passes through unchanged.
    static const std::regex kId("^(\\w+Effect) (\\d+)");
    std::map<std::string, int> ids;
    std::vector<std::string> lines;
    for (const std::string& line : sounds()) {
      std::smatch m;
      if (!std::regex_search(line, m, kId)) {
        lines.push_back(line);
        continue;
      }
      // emplace keeps an existing entry, so an id seen before gets its old number: ids 17, 18, 17
      // become #1, #2, #1. The size is read before the insertion, hence the + 1.
      auto it = ids.emplace(m[2].str(), static_cast<int>(ids.size()) + 1).first;
      lines.push_back(m[1].str() + " #" + std::to_string(it->second) + m.suffix().str());
    }
    return lines;
  }
};

TEST_F(AudioManagerTest, TablesFollowTheirNamingRules) {
  std::vector<std::string> se;
  for (int n = 1; n <= 42; ++n) {
    // These numbers have no row, so row index and file number part ways: se_10 is row 9 and se_13
    // is row 10. The 38 remaining files and the five me_ files give 43 rows.
    if (n == 11 || n == 12 || n == 29 || n == 32) continue;
    char name[16];
    std::snprintf(name, sizeof name, "se_%02d.ogg", n);
    se.push_back(name);
  }
  for (int n = 1; n <= 5; ++n) se.push_back("me_0" + std::to_string(n) + ".ogg");
  ASSERT_EQ(SoundTable::se().size(), se.size());
  for (size_t i = 0; i < se.size(); ++i) {
    EXPECT_EQ(SoundTable::se()[i].getType(), static_cast<SeType>(i));
    EXPECT_EQ(SoundTable::se()[i].getPath(), se[i]) << "row " << i;
    EXPECT_FLOAT_EQ(SoundTable::se()[i].getPitch(), 1.0f);
  }
  ASSERT_EQ(SoundTable::bgm().size(), 3u);
  EXPECT_EQ(SoundTable::bgm()[2].getPath(), "bgm_03.ogg");
  ASSERT_EQ(SoundTable::voice().size(), 53u);
  ASSERT_EQ(SoundTable::uraVoice().size(), 53u);
  EXPECT_EQ(SoundTable::voice()[0].getPath(), "vo_01.ogg");
  EXPECT_EQ(SoundTable::voice()[52].getPath(), "vo_53.ogg");
  EXPECT_EQ(SoundTable::uraVoice()[8].getPath(), "vo_09k.ogg");
  EXPECT_EQ(SoundTable::uraVoice()[52].getPath(), "vo_53k.ogg");
  // The end markers are not rows, so looking them up must give null.
  EXPECT_EQ(SoundTable::findBgm(kBgmNone), nullptr);
  EXPECT_EQ(SoundTable::findSe(kSeCount), nullptr);
  EXPECT_EQ(SoundTable::findVoice(kVoiceCount), nullptr);
}

TEST_F(AudioManagerTest, CreationSetsTheVolumesAndPreloadWalksTheEffectTable) {
  AudioManager* sound = AudioManager::getInstance();
  std::vector<std::string> lines = heard();
  EXPECT_EQ(lines, (std::vector<std::string>{"setMusicVolume 1.00", "setEffectsVolume 0.75"}));
  audio->clear();
  sound->preloadSe();
  sound->unloadSe();
  lines = heard();
  // One preload and then one unload for each row: the first half of the log ends at kSeCount - 1,
  // the second half at the last line.
  ASSERT_EQ(lines.size(), 2u * kSeCount);
  EXPECT_EQ(lines.front(), "preloadEffect se_01.ogg");
  EXPECT_EQ(lines[kSeCount - 1], "preloadEffect me_05.ogg");
  EXPECT_EQ(lines.back(), "unloadEffect me_05.ogg");
}

// One rule: setUp, which may be null, changes the fresh save before the manager exists, run makes
// the calls, and expected is the whole log that run leaves. A missing or an extra call fails the
// case.
struct SoundCase {
  const char* name;
  std::function<void(SaveData*)> setUp;
  std::function<void(AudioManager*)> run;
  std::vector<std::string> expected;
};

// The start of a loop on row 0, which several cases expect as their first sound.
const char* const kLoopSe01 = "playEffect #1 se_01.ogg loop=1 pitch=1.00 pan=0.00 gain=1.00";

const SoundCase kSoundCases[] = {
    {"SameMusicTwiceStartsOnce",
     nullptr,
     [](AudioManager* a) {
       a->playBgm(kBgm02);
       // Asking for the track that is already playing must not restart it.
       a->playBgm(kBgm02);
     },
     {"playMusic bgm_02.ogg loop=1"}},
    {"OtherMusicStopsTheCurrentFirst",
     nullptr,
     [](AudioManager* a) {
       a->playBgm(kBgm01);
       a->playBgm(kBgm03);
     },
     {"playMusic bgm_01.ogg loop=1", "stopMusic release=0", "playMusic bgm_03.ogg loop=1"}},
    {"MusicOffThenOnRestartsTheKeptTrack",
     nullptr,
     [](AudioManager* a) {
       a->playBgm(kBgm03);
       a->setBgmEnabled(false);
       // With music off this request makes no call and does not replace the kept track, so
       // switching on again brings back bgm_03.
       a->playBgm(kBgm01);
       a->setBgmEnabled(true);
     },
     {"playMusic bgm_03.ogg loop=1", "stopMusic release=0", "playMusic bgm_03.ogg loop=1"}},
    {"MusicOnWithNoneEverPlayedStartsTheStoredChoice",
     [](SaveData* s) { s->setBGM(1); },
     [](AudioManager* a) { a->setBgmEnabled(true); },
     {"playMusic bgm_02.ogg loop=1"}},
    {"SwitchWithATypePlaysItOrStops",
     nullptr,
     [](AudioManager* a) {
       a->playBgm(kBgm01);
       // Switching off only stops the music, whatever type is passed; the type starts a track when
       // switching on.
       a->setBgmEnabled(false, kBgm02);
       a->setBgmEnabled(true, kBgm02);
     },
     {"playMusic bgm_01.ogg loop=1", "stopMusic release=0", "playMusic bgm_02.ogg loop=1"}},
    {"MusicOffPlaysNothing",
     [](SaveData* s) { s->setBGMFlg(false); },
     [](AudioManager* a) { a->playBgm(kBgm01); },
     {}},
    {"InvalidMusicLeavesTheCurrentTrackPlaying",
     nullptr,
     [](AudioManager* a) {
       a->playBgm(kBgm01);
       // None of these three is a row of the three-row music table. They are dropped before the
       // stop, or the log would show a stopMusic.
       a->playBgm(kBgmNone);
       a->playBgm(static_cast<BgmType>(-1));
       a->setBgmEnabled(true, static_cast<BgmType>(9));
     },
     {"playMusic bgm_01.ogg loop=1"}},
    {"CorruptStoredChoicePlaysNothing",
     [](SaveData* s) { s->setBGM(7); },
     [](AudioManager* a) { a->setBgmEnabled(true); },
     {}},
    {"EffectsAndVoicesPlayOnceFromTheirTables",
     nullptr,
     [](AudioManager* a) {
       a->playSe(kSeDecide);
       a->playSe(kSeDecide);
       a->playVoice(static_cast<VoiceType>(52));
       a->playUraVoice(static_cast<VoiceType>(0));
     },
     {"playEffect #1 se_02.ogg loop=0 pitch=1.00 pan=0.00 gain=1.00",
      "playEffect #2 se_02.ogg loop=0 pitch=1.00 pan=0.00 gain=1.00",
      "playEffect #3 vo_53.ogg loop=0 pitch=1.00 pan=0.00 gain=1.00",
      "playEffect #4 vo_01k.ogg loop=0 pitch=1.00 pan=0.00 gain=1.00"}},
    {"SoundOffSilencesEffectsVoicesAndLoops",
     [](SaveData* s) { s->setSEFlg(false); },
     [](AudioManager* a) {
       a->playSe(kSeCancel);
       a->playVoice(static_cast<VoiceType>(0));
       a->playUraVoice(static_cast<VoiceType>(0));
       a->playLoopSe(kSeWindowOpen);
       // No loop was started, so there is nothing to stop and no call is made.
       a->stopLoopSe();
     },
     {}},
    {"ALoopStartedBeforeSoundOffRunsUntilStopped",
     nullptr,
     [](AudioManager* a) {
       a->playLoopSe(static_cast<SeType>(0));
       a->setSeEnabled(false);
       // With sound off this loop is refused before it can replace the running one, so pause,
       // resume and stop still act on #1.
       a->playLoopSe(static_cast<SeType>(1));
       a->pauseLoopSe();
       a->resumeLoopSe();
       a->stopLoopSe();
       // The first stop forgets the loop's id, so the second makes no call.
       a->stopLoopSe();
     },
     {kLoopSe01, "pauseEffect #1", "resumeEffect #1", "stopEffect #1"}},
    {"OneLoopReplacesAnother",
     nullptr,
     [](AudioManager* a) {
       a->playLoopSe(static_cast<SeType>(0));
       a->playLoopSe(static_cast<SeType>(1));
     },
     {kLoopSe01, "stopEffect #1", "playEffect #2 se_02.ogg loop=1 pitch=1.00 pan=0.00 gain=1.00"}},
    {"AOneShotOfTheLoopingRowLeavesTheLoopStoppable",
     nullptr,
     [](AudioManager* a) {
       a->playLoopSe(static_cast<SeType>(0));
       // The one-shot plays the same file under its own id, #2. It must not take the loop's place,
       // or the stop would hit #2 and leave #1 running.
       a->playSe(static_cast<SeType>(0));
       a->stopLoopSe();
     },
     {kLoopSe01, "playEffect #2 se_01.ogg loop=0 pitch=1.00 pan=0.00 gain=1.00", "stopEffect #1"}},
    {"InvalidEffectIdsTouchNothing",
     nullptr,
     [](AudioManager* a) {
       a->playLoopSe(static_cast<SeType>(0));
       // An invalid row must be turned away before the old loop is stopped, which is why the log
       // holds no stopEffect.
       a->playLoopSe(kSeCount);
       a->playSe(static_cast<SeType>(-1));
       a->playVoice(kVoiceCount);
       a->playUraVoice(static_cast<VoiceType>(-1));
     },
     {kLoopSe01}},
    {"PauseAndResumeActOnTheCurrentMusicOnly",
     nullptr,
     [](AudioManager* a) {
       // Nothing is playing yet, so this makes no call; the same goes for the resume after the
       // stop at the end.
       a->pauseBgm();
       a->playBgm(kBgm01);
       a->pauseBgm();
       a->resumeBgm();
       a->stopBgm();
       a->resumeBgm();
     },
     {"playMusic bgm_01.ogg loop=1", "pauseMusic", "resumeMusic", "stopMusic release=0"}},
};

TEST_F(AudioManagerTest, SoundRules) {
  for (const SoundCase& c : kSoundCases) {
    SCOPED_TRACE(c.name);
    // The order matters: both singletons are reset, the case then edits the new save, and only
    // after that is the manager created. Clearing the log next drops the volume calls of its
    // creation.
    SaveData::resetForTest();
    AudioManager::resetForTest();
    if (c.setUp) c.setUp(save());
    AudioManager* sound = AudioManager::getInstance();
    audio->clear();
    c.run(sound);
    EXPECT_EQ(heard(), c.expected);
  }
}

TEST_F(AudioManagerTest, SwitchesAreTheSaveDataAndReadOnEveryPlay) {
  AudioManager* sound = AudioManager::getInstance();
  sound->setBgmEnabled(false);
  sound->setSeEnabled(false);
  EXPECT_FALSE(save()->getBGMFlg());
  EXPECT_FALSE(save()->getSEFlg());
  // The flag is changed behind the manager's back. The effect still plays, so the manager reads
  // the save at each play and keeps no copy.
  save()->setSEFlg(true);
  audio->clear();
  sound->playSe(kSeWindowOpen);
  EXPECT_EQ(heard(),
            (std::vector<std::string>{"playEffect #1 se_05.ogg loop=0 pitch=1.00 pan=0.00 gain=1.00"}));
}

class MissingSoundTest : public UiFixture {};

TEST_F(MissingSoundTest, WithoutTheFilesNothingPlaysAndTheLoopCallsStayHarmless) {
  AudioManager* sound = AudioManager::getInstance();
  audio->clear();
  sound->playBgm(kBgm01);
  sound->playSe(kSeDecide);
  sound->playLoopSe(kSeCancel);
  sound->pauseLoopSe();
  sound->stopLoopSe();
  sound->stopBgm();
  // The failed playBgm still made bgm_01 the current type, so stopBgm sends its stop. The loop was
  // not started, so pausing and stopping it send nothing.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"stopMusic release=0"}));
  EXPECT_EQ(sound->getBgmType(), kBgm01);
}

}  // namespace
