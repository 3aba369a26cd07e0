/*
 * Follows an egg from the peel to its reward and the way out, and checks coins, bills, holdings,
 * quests and what is stored. Most tests call `openHeld`, then `bombToReward`, which spends a peel
 * bomb and runs the reveal, and then `collect`, which answers the bill window if there is one. The
 * screen's step number ties these together: 10 is the coin count-up, 14 the wait on the bill
 * window, and from 16 on the reward is saved. `reload` throws away the state in memory, so what is
 * read after it comes from storage.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "game/boil/BoilEgg.h"
#include "game/boil/BoilEggHatch.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveDataMubbo.h"
#include "game/data/SaveDataQuest.h"
#include "game/platform/SnsIF.h"
#include "game/pot/KaramukiScene.h"
#include "game/pot/PotPostText.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SnsUtils.h"
#include "tests/pot/KaramukiFixture.h"
#include "tests/support/GameClock.h"
#include "tests/support/TempDir.h"

namespace {

class KaramukiRewardTest : public KaramukiFixture {
 protected:
  // The shared screenshot is held outside the screen, so it is cleared here for the next test.
  void TearDown() override {
    SnsUtils::clearScreenShot();
    KaramukiFixture::TearDown();
  }
  // A screen for the egg with one peel bomb held, the character already held `held` times and `coins`.
  KaramukiScene* openHeld(EEggState state, int mubbo, int held, int coins = 0) {
    // Bombs, coins and holdings are set before `open`, which stores the save. They are therefore
    // part of the stored state that a restart before the reward goes back to.
    save()->setKaramukiNum(1);
    save()->setCoin(coins);
    // A rare rotten egg counts as hidden too, so the held count goes to the set its character
    // belongs to.
    const bool hidden = state == EEggState_Kusa || state == EEggState_RareKusa;
    (hidden ? save()->getMubboUra() : save()->getMubbo())[mubbo]->setHoldrNum(held);
    return open(1, state, mubbo);
  }
  // Spends the bomb and steps through the reveal and the count-up to the bill window or the save.
  bool bombToReward(KaramukiScene* screen) {
    if (!tap("auto_karamuki")) return false;
    // Stops at 14, where the screen waits for a tap, or at 16 and above when no bills are due. The
    // limit of 1200 frames turns a stuck screen into a false return instead of an endless loop.
    for (int i = 0; i < 1200 && screen->getStep() != 14 && screen->getStep() < 16; ++i) step();
    return screen->getStep() == 14 || screen->getStep() >= 16;
  }
  // Presses OK on the bill window at once, when there is one; then the reward is saved.
  bool collect(KaramukiScene* screen) {
    // Without a bill window the tap is skipped and the screen just runs on to 17, where it waits
    // for the way out.
    if (screen->getStep() == 14 && !tap("ok_button")) return false;
    return stepTo(screen, 17, 5);
  }
  // The voice files played since the last call.
  std::vector<std::string> takeVoices() {
    std::vector<std::string> voices;
    // A recorded call reads as verb, id and path. Only the file name is compared, and names
    // missing from both voice tables are passed over, so other effects do not count as voices.
    for (const std::string& call : audio->calls()) {
      std::istringstream words(call);
      std::string verb, id, path;
      if (!(words >> verb >> id >> path) || verb != "playEffect") continue;
      const std::string file = path.substr(path.find_last_of('/') + 1);
      for (const auto* table : {&SoundTable::voice(), &SoundTable::uraVoice()}) {
        for (const auto& row : *table) {
          if (row.getPath() == file) voices.push_back(file);
        }
      }
    }
    audio->clear();
    return voices;
  }
  // The whole game as it would start again from the stored save.
  void reload() {
    // The old screen is replaced and gone after two frames, before the save it works on is reset.
    // Storage is left as it is, unlike in freshGame.
    SceneChange::replace(engine::Scene::create());
    step(2);
    SaveData::resetForTest();
  }
};

TEST_F(KaramukiRewardTest, ThePriceFollowsTheSetAndRarityAndEveryTenthCopyPaysBills) {
  struct Case {
    const char* name;
    EEggState state;
    int mubbo;
    int held;
    int coins;
    int wantCoins;
    int wantBills;
    int wantHeld;
  };
  // The tenth and twentieth copies pay bills, 1 for character 0 and 5 for character 12. At the cap
  // the held count stays 999 but the bill is still paid. Coins stop at 9999999, so 9999990 + 150
  // gains just 9. Against the usual 150, the rotten egg brings half, 75, and the soft-boiled one
  // with its bonus double, 300.
  const Case kCases[] = {
      {"first copy", EEggState_Just, 0, 0, 0, 150, 0, 1},
      {"ninth copy", EEggState_Just, 0, 8, 0, 150, 0, 9},
      {"tenth copy", EEggState_Just, 0, 9, 0, 150, 1, 10},
      {"tenth copy of a rare one", EEggState_RareJust, 12, 9, 0, 350, 5, 10},
      {"twentieth copy", EEggState_Just, 0, 19, 0, 150, 1, 20},
      {"at the holdings cap", EEggState_Just, 0, 999, 0, 150, 1, 999},
      {"near the coin cap", EEggState_Just, 0, 0, 9999990, 9999999, 0, 1},
      {"rotten egg", EEggState_Kusa, 0, 0, 0, 75, 0, 1},
      {"soft-boiled in the tutorial", EEggState_Soft, 0, 0, 0, 300, 0, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    save()->setMoney(0);
    // A finished peel marks this tutorial as done, so it is cleared for each row. The last row
    // needs it open, because the tutorial is what makes its bonus certain.
    save()->setTutorialBoil(ETutorialBoil_Karamuki, false);
    KaramukiScene* screen = openHeld(c.state, c.mubbo, c.held, c.coins);
    ASSERT_NE(screen, nullptr);
    // Empties the list of sounds made while opening, so the check below sees the voice of the
    // reveal alone.
    takeVoices();
    ASSERT_TRUE(bombToReward(screen));
    ASSERT_TRUE(collect(screen));
    EXPECT_EQ(save()->getCoin(), c.wantCoins);
    EXPECT_EQ(save()->getMoney(), c.wantBills);
    const bool hidden = screen->isHiddenSet();
    EXPECT_EQ(hidden, c.state == EEggState_Kusa);
    EXPECT_EQ((hidden ? save()->getMubboUra() : save()->getMubbo())[c.mubbo]->getHoldrNum(), c.wantHeld);
    EXPECT_TRUE(save()->getBoilEgg().empty());
    EXPECT_EQ(textOf("coin_label"), std::to_string(c.wantCoins));
    const auto voice = static_cast<VoiceType>(hidden ? ParameterMubboData::getVoiceUra(EItemMubbo(c.mubbo))
                                                     : ParameterMubboData::getVoice(EItemMubbo(c.mubbo)));
    const auto* row = hidden ? SoundTable::findUraVoice(voice) : SoundTable::findVoice(voice);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(takeVoices(), std::vector<std::string>{row->getPath()});
    EXPECT_EQ(screen->getEgg(), nullptr) << "the record is gone with the reward";
    // The copy outlives the record, so the character can still be asked for once the reward has
    // taken the egg out of the save.
    EXPECT_EQ(screen->getEggCopy().getMubbo(), c.mubbo);
  }
}

TEST_F(KaramukiRewardTest, NearTheCapTheCountUpGoesByEightThenTheRestAndStops) {
  KaramukiScene* screen = openHeld(EEggState_Just, 0, 0, 9999990);
  ASSERT_TRUE(tap("auto_karamuki"));
  ASSERT_TRUE(stepTo(screen, 10));
  std::vector<std::string> shown = {textOf("coin_label")};
  // The last shown value is read after the frame that leaves step 10, so it is included. From
  // 9999990 one step adds 8, the next adds the 1 left below the cap, and the count-up ends with
  // most of the 150 uncounted.
  while (screen->getStep() == 10) {
    step();
    shown.push_back(textOf("coin_label"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9999990", "9999998", "9999999"}));
  // The price itself is not cut down to what fitted under the cap.
  EXPECT_EQ(screen->getPrice(), 150);
}

// Holdings of `kinds` different characters of the boiling pot's main set open pot events: six the first
// hidden pot, twelve the next pot (whose comic comes next).
TEST_F(KaramukiRewardTest, TheWayOutFollowsThePotEventsExceptInTheTutorial) {
  struct Case {
    const char* name;
    bool tutorialDone;
    EEggState state;
    int heldKinds;
    bool tapPot;
    bool potButton;
    KaramukiScene::Exit exit;
    int arg;
  };
  using Exit = KaramukiScene::Exit;
  // The tutorial leads back to boiling even with an event open, and an event hides the pot button.
  // For the first hidden pot the argument names the side to show, which follows the set of the
  // peeled egg.
  const Case kCases[] = {
      {"tutorial with an event", false, EEggState_Just, 6, false, false, Exit::Boil, 0},
      {"no event", true, EEggState_Just, 0, false, true, Exit::Boil, 0},
      {"no event, pot button", true, EEggState_Just, 0, true, true, Exit::Pot, EPotType_Omote},
      {"first hidden pot", true, EEggState_Just, 6, false, false, Exit::Pot, EPotType_Omote},
      {"first hidden pot, rotten egg", true, EEggState_Kusa, 6, false, false, Exit::Pot, EPotType_Ura},
      {"next pot", true, EEggState_Just, 12, false, false, Exit::Theater, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    freshGame();
    save()->getBoilPot()->setPot(EItem_Pot_01);
    save()->setTutorialBoil(ETutorialBoil_Karamuki, c.tutorialDone);
    const int first = ParameterPotData::getStartMubboIndex(EItem_Pot_01);
    for (int i = 0; i < c.heldKinds; ++i) save()->getMubbo()[first + i]->setHoldrNum(1);
    // Character first + 13 lies outside the up to twelve set above, so giving it a held count of 0
    // does not wipe one of them.
    KaramukiScene* screen = openHeld(c.state, first + 13, 0);
    ASSERT_TRUE(bombToReward(screen));
    ASSERT_TRUE(collect(screen));
    // The way out replaces the screen; held here so that it can still be asked which way it took.
    screen->retain();
    EXPECT_TRUE(save()->getTutorialBoil(ETutorialBoil_Karamuki));
    EXPECT_EQ(save()->isGetNewTheater(), c.exit == Exit::Theater);
    engine::Node* pot = driver().findByName("pot_button");
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->getParent()->isVisible(), c.potButton);
    takeEffects();
    if (c.tapPot) {
      ASSERT_TRUE(tap("pot_button"));
      EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
    } else {
      driver().tap(engine::Vec2(320, 600));
      step(16);
    }
    step(2);
    EXPECT_EQ(screen->getExit(), c.exit);
    EXPECT_EQ(screen->getExitArg(), c.arg);
    screen->release();
  }
}

// The fiftieth character of the first pot readies its quest; with a bomb still held after the peel the
// bomb quest is ready too, and then only the bomb quest is achieved.
TEST_F(KaramukiRewardTest, ABombPeelAchievesTheBombQuestBeforeAPotQuest) {
  struct Case {
    int bombs;
    bool bombQuest;
    bool potQuest;
  };
  // One bomb is spent on the peel. Starting with 2 leaves 1, which readies the bomb quest, and
  // starting with 1 leaves none, so the pot quest gets its turn.
  for (const Case& c : {Case{2, true, false}, Case{1, false, true}}) {
    SCOPED_TRACE(c.bombs);
    freshGame();
    save()->getBoilPot()->setPot(EItem_Pot_00);
    KaramukiScene* screen = openHeld(EEggState_Just, 0, 49);
    // `openHeld` has set one bomb, so the row's number has to be written after it.
    save()->setKaramukiNum(c.bombs);
    ASSERT_TRUE(bombToReward(screen));
    ASSERT_TRUE(collect(screen));
    EXPECT_EQ(save()->getQuest()->getQuest(EQuest_Bomb), c.bombQuest);
    EXPECT_EQ(save()->getQuest()->getQuest(EQuest_Pot_00_50), c.potQuest);
    bool popup = false;
    for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren())
      popup = popup || dynamic_cast<QuestDialog*>(node) != nullptr;
    EXPECT_TRUE(popup);
  }
}

TEST_F(KaramukiRewardTest, AKillRightAfterTheRewardKeepsAllOfItAndOneBeforeKeepsTheOldState) {
  // Set before the egg is stored, so the 3 bills belong to both the old and the new state.
  save()->setMoney(3);
  KaramukiScene* screen = openHeld(EEggState_Just, 2, 9, 100);
  ASSERT_TRUE(tap("auto_karamuki"));
  ASSERT_TRUE(stepTo(screen, 10));
  // Taken during the count-up, when the bomb is already used on screen but the stored save still
  // has the egg and the bomb.
  const std::string before = storage.bytes;
  ASSERT_TRUE(stepTo(screen, 14));
  ASSERT_TRUE(tap("ok_button"));  // at once: the bill popup has not finished
  // Step 16 is enough for the reward to be stored, so the restart comes here without waiting for
  // 17.
  ASSERT_TRUE(stepTo(screen, 16, 3));
  reload();
  EXPECT_EQ(save()->getCoin(), 100 + 150);
  EXPECT_EQ(save()->getMoney(), 3 + 1);
  EXPECT_EQ(save()->getMubbo()[2]->getHoldrNum(), 10);
  EXPECT_TRUE(save()->getBoilEgg().empty());
  EXPECT_EQ(save()->getKaramukiNum(), 0);
  EXPECT_TRUE(save()->getTutorialBoil(ETutorialBoil_Karamuki));

  // Puts the bytes from the count-up back, as if the game had been killed then. Coins, bills,
  // holdings, egg and bomb must all be the old ones, with no mix of old and new.
  storage.store(before);
  SaveData::resetForTest();
  EXPECT_EQ(save()->getCoin(), 100);
  EXPECT_EQ(save()->getMoney(), 3);
  EXPECT_EQ(save()->getMubbo()[2]->getHoldrNum(), 9);
  EXPECT_EQ(save()->getBoilEgg().size(), 1u);
  EXPECT_EQ(save()->getKaramukiNum(), 1);
}

TEST_F(KaramukiRewardTest, ABillWindowThatCannotBeLoadedDoesNotHoldTheRewardBack) {
  TempDir broken;
  broken.write(KaramukiScene::kBonusLayout, "not a layout");
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::vector<std::string> paths = files->getSearchPaths();
  // The folder with the broken layout goes first in the search order, so it hides the real file
  // while all other files are still found.
  std::vector<std::string> first = {broken.path()};
  first.insert(first.end(), paths.begin(), paths.end());
  files->setSearchPaths(first);
  save()->setMoney(3);
  KaramukiScene* screen = openHeld(EEggState_Just, 2, 9);
  const bool rewarded = bombToReward(screen);
  // Restored before the assertion, because a failing ASSERT leaves the test at once and would pass
  // the broken path on to later tests.
  files->setSearchPaths(paths);
  ASSERT_TRUE(rewarded);
  // Nobody can press OK on a window that did not load, so the screen must get past 14 by itself.
  // The tenth copy's bill is still paid and stored.
  EXPECT_GE(screen->getStep(), 16);
  reload();
  EXPECT_EQ(save()->getMoney(), 3 + 1);
  EXPECT_EQ(save()->getMubbo()[2]->getHoldrNum(), 10);
}

TEST_F(KaramukiRewardTest, SharingWorksAgainAfterEachAnswerAndAnAnswerAfterTheScreenHasGoneIsDropped) {
  KaramukiScene* screen = open(1, EEggState_Just, 0);
  ASSERT_TRUE(tap("line"));
  EXPECT_TRUE(screen->isShareEnabled()) << "the missing app ended the post";
  for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (auto* notice = dynamic_cast<GenericDialog*>(node)) notice->onClickYes();
  }
  step(30);

  JvmHarness::setResult("checkTweetApp", "true");
  JvmHarness::setResult("postTweet", "1");
  ASSERT_TRUE(tap("twitter"));
  // Sharing stays off while the post is out and comes back with its answer.
  EXPECT_FALSE(screen->isShareEnabled());
  step(40);
  // Taking the log here also empties it, so the search for the posting event further down sees
  // calls made after the answer.
  std::string java = JvmHarness::takeLog();
  EXPECT_NE(java.find(PotPostText::screenshot()), std::string::npos) << java;
  JvmHarness::drainAnswers();
  step(2);
  EXPECT_TRUE(screen->isShareEnabled());
  GenericDialog* posted = nullptr;
  for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (auto* dialog = dynamic_cast<GenericDialog*>(node)) posted = dialog;
  }
  ASSERT_NE(posted, nullptr);
  EXPECT_EQ(posted->getMessage(), "投稿しました。");
  EXPECT_NE(JvmHarness::takeLog().find("[カラむき]Twitter投稿"), std::string::npos);
  posted->onClickYes();
  step(30);

  ASSERT_TRUE(tap("twitter"));
  step(40);
  EXPECT_NE(JvmHarness::takeLog().find("postTweet|"), std::string::npos);
  reload();  // the screen goes before the answer
  JvmHarness::drainAnswers();
  // The ending is also called directly. An empty running scene then shows that no notice was put
  // over whatever came after the screen.
  PlatformIF::SnsIF::onTweetFinised(true);
  step(2);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
}

// The game's main road without the boiling screen's controls: an egg boils by the clock, is peeled by
// touch, and after the way out its character is in the holdings and the egg is gone, also after a restart.
TEST_F(KaramukiRewardTest, AnEggBoiledByTheClockAndPeeledByTouchEndsInTheHoldings) {
  save()->setTutorialBoil(ETutorialBoil_Karamuki, true);
  const int coins = save()->getCoin();
  GameClock clock(driver(), 1800000000);
  SaveDataBoilEgg* record = save()->addBoilEgg();
  record->setKind(EItem_Tamago_00);
  record->setStatus(EEggState_Nama);
  record->setInTime(clock.now());
  record->setMubbo(BoilEggHatch::decide(EItem_Tamago_00, BoilEgg::kGoldNormal, false));
  // Kept in a local because the reward deletes the record, and the character is needed after that.
  const int mubbo = record->getMubbo();
  engine::Scene* pot = engine::Scene::create();
  BoilEgg* egg = BoilEgg::create(record, 0);
  ASSERT_NE(egg, nullptr);
  pot->addChild(egg);
  SceneChange::replace(pot);
  step(2);
  // Lands two seconds after the sum of the egg's scaled time and the soft span, inside the time in
  // which it counts as just done.
  clock.jump(egg->getScaledJustTime() + BoilEgg::kSoftSeconds + 2);
  ASSERT_EQ(record->getStatus(), EEggState_Just);
  save()->SaveDataDoIfFlag();

  KaramukiScene* screen = show(record);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(peelToBurst(screen));
  // This is the first copy, so there is no bill window to answer and the screen reaches 17 by
  // itself.
  ASSERT_TRUE(stepTo(screen, 17));
  const int price = screen->getPrice();
  // A well-timed egg brings its character's plain price, with neither the rotten cut nor the
  // soft-boiled bonus.
  EXPECT_EQ(price, ParameterMubboData::getPrice(static_cast<EItemMubbo>(mubbo)));
  driver().tap(engine::Vec2(320, 600));
  step(20);
  EXPECT_EQ(screen->getExit(), KaramukiScene::Exit::Boil);

  reload();
  EXPECT_EQ(save()->getMubbo()[mubbo]->getHoldrNum(), 1);
  EXPECT_TRUE(save()->getBoilEgg().empty());
  EXPECT_EQ(save()->getCoin(), coins + price);
  EXPECT_TRUE(save()->isGetNewMubbo());
}

TEST_F(KaramukiRewardTest, GalleryTheReveal) {
  save()->setTutorialBoil(ETutorialBoil_Karamuki, true);
  KaramukiScene* screen = openHeld(EEggState_Just, 12, 0, 1200);
  ASSERT_TRUE(bombToReward(screen));
  step(30);
  screenshot("karamuki_reveal");
}

TEST_F(KaramukiRewardTest, GalleryTheBillBonus) {
  save()->setTutorialBoil(ETutorialBoil_Karamuki, true);
  KaramukiScene* screen = openHeld(EEggState_RareJust, 12, 19, 1200);
  ASSERT_TRUE(bombToReward(screen));
  ASSERT_EQ(screen->getStep(), 14);
  // Twenty copies of character 12 pay 5 bills. The screen waits at 14 however long it takes, so
  // these frames let the popup count up to the full number.
  step(150);
  EXPECT_EQ(textOf("bill_label"), "5") << "the popup shows the bills arriving";
  screenshot("karamuki_bill_bonus");
}

}  // namespace
