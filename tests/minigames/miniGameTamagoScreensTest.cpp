/*
 * Opens the game on its real layout and reads the play display and the result screen back through
 * the visibility of their digit nodes. Each number is drawn as one node per digit and place, so a
 * test turns the visible nodes into a string and compares that. The result tests also follow the
 * coins: the save is paid when the result opens, and the frames after that only count the amount
 * up on screen.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameTamagoPlay.h"
#include "game/minigames/miniGameTamagoResult.h"
#include "tests/minigames/MemoryGameFixture.h"

namespace {

using engine::Node;

// The play display and the result over the game's own layout.
class miniGameTamagoScreensTest : public MemoryGameFixture {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use the game's screens
  // without checking that it opened.
  void SetUp() override {
    MemoryGameFixture::SetUp();
    ASSERT_TRUE(open());
    takeEffects();
  }
  miniGameTamagoResult& result() { return game->getResult(); }
  miniGameTamagoPlay& play() { return game->getPlay(); }
  // The digits shown by a group pattern's places, highest first; "-" for a hidden place.
  static std::string shown(Node* parent, const std::vector<std::string>& patterns) {
    // A pattern holds exactly one %d, filled with 0 to 9 to find the node of each digit. A missing
    // node counts as hidden, and if two digits of one place were visible the higher would win.
    std::string out;
    for (const std::string& pattern : patterns) {
      char digit = '-';
      for (int d = 0; d < 10; ++d) {
        char name[64];
        std::snprintf(name, sizeof name, pattern.c_str(), d);
        Node* node = parent->getChildByName(name);
        if (node && node->isVisible()) digit = static_cast<char>('0' + d);
      }
      out += digit;
    }
    return out;
  }
  Node* resultChild(const std::string& name) { return result().getLayout()->getChildByName(name); }
  Node* plus() { return resultChild("amountdisp_coin")->getChildByName("pluscoin"); }
  void openResult(int score, int stage) {
    result().setVisible(true);
    result().initResult(score, stage);
  }
  // Frames of counting until the coins won are all counted.
  int countFrames() {
    // Status 1 and the plus-coin flag together set the count going. The loop ends at the first
    // frame that adds nothing, and that frame is left out of the result, so a payout of 0 gives 0;
    // the limit of 1000 ends a count that never settles.
    result().setStatus(1);
    result().setPlusCoin(true);
    int frames = 0;
    while (frames < 1000) {
      const int before = result().getCoinsCounted();
      clock->stepFrames(1);
      if (result().getCoinsCounted() == before) break;
      ++frames;
    }
    return frames;
  }
};

TEST_F(miniGameTamagoScreensTest, AScoreOf12345Pays123CoinsCountedIn16Frames) {
  SaveData* save = SaveData::getInstance();
  save->setCoin(50);
  openResult(12345, 12);
  // One coin is paid per 100 points with the rest dropped: 12345 gives 123, and 50 + 123 = 173.
  // The save holds the sum before any counting frame has run.
  EXPECT_EQ(save->getCoin(), 173);
  EXPECT_EQ(shown(resultChild("point"),
                  {"game_result_ten_100000_%d", "game_result_ten_10000_%d", "game_result_ten_1000_%d",
                   "game_result_ten_100_%d", "game_result_ten_10_%d", "game_result_ten_1_%d"}),
            "012345");
  EXPECT_EQ(
      shown(plus(), {"amountdisp_pluscoin_10000_%d", "amountdisp_pluscoin_1000_%d",
                     "amountdisp_pluscoin_100_%d", "amountdisp_pluscoin_10_%d", "amountdisp_pluscoin_1_%d"}),
      "--123");
  // The plus sign sits one place left of the leading digit: in the thousands for 123, in the tens
  // for a single digit.
  EXPECT_TRUE(plus()->getChildByName("amountdisp_pluscoin_1000_plus")->isVisible());
  // 16 frames fit a step of 8 coins: 15 x 8 = 120, then the last 3.
  EXPECT_EQ(countFrames(), 16);
  EXPECT_EQ(result().getCoinsCounted(), 123);
  EXPECT_EQ(shown(resultChild("amountdisp_coin"),
                  {"amountdisp_coin_1000000_%d", "amountdisp_coin_100000_%d", "amountdisp_coin_10000_%d",
                   "amountdisp_coin_1000_%d", "amountdisp_coin_100_%d", "amountdisp_coin_10_%d",
                   "amountdisp_coin_1_%d"}),
            "----173");
  Node* stage = resultChild("stage");
  EXPECT_TRUE(stage->getChildByName("game_result_stage_01_10keta")->isVisible());
  EXPECT_FALSE(stage->getChildByName("game_result_stage_01_1keta")->isVisible());
  // Stage digits fill from the left, so the leading digit uses the "10" nodes even for a one-digit
  // stage: 12 reads "12-" and 1 reads "1--".
  EXPECT_EQ(
      shown(stage, {"game_result_stagenum_10_%d", "game_result_stagenum_%d", "game_result_stagenum_%d_0"}),
      "12-");
}

TEST_F(miniGameTamagoScreensTest, AScoreOfZeroPaysNothingAndShowsAPlusZero) {
  const int coins = SaveData::getInstance()->getCoin();
  openResult(0, 1);
  EXPECT_EQ(SaveData::getInstance()->getCoin(), coins);
  EXPECT_TRUE(plus()->getChildByName("amountdisp_pluscoin_10_plus")->isVisible());
  EXPECT_EQ(shown(plus(), {"amountdisp_pluscoin_10_%d", "amountdisp_pluscoin_1_%d"}), "-0");
  EXPECT_EQ(countFrames(), 0);
  Node* stage = resultChild("stage");
  EXPECT_TRUE(stage->getChildByName("game_result_stage_01_1keta")->isVisible());
  EXPECT_EQ(
      shown(stage, {"game_result_stagenum_10_%d", "game_result_stagenum_%d", "game_result_stagenum_%d_0"}),
      "1--");
}

TEST_F(miniGameTamagoScreensTest, TheCountSoundStopsWhenTheResultIsHidden) {
  openResult(90000, 20);
  result().setStatus(1);
  result().setPlusCoin(true);
  clock->stepFrames(5);
  // Drops the calls made during the count, so a stop found below can only come from hiding the
  // result.
  audio->clear();
  result().setVisible(false);
  bool stopped = false;
  // Compares only the start of each recorded call, so whatever follows the name stopEffect does
  // not matter.
  for (const std::string& call : audio->calls()) stopped = stopped || call.rfind("stopEffect", 0) == 0;
  EXPECT_TRUE(stopped);
}

TEST_F(miniGameTamagoScreensTest, ThePlayScoreShowsZerosInFrontAndTheStageItsLeadingDigitFirst) {
  play().setVisible(true);
  play().setStart();
  Node* layout = play().getLayout();
  const std::vector<std::string> score = {"play_ten_10000_%d_0", "play_ten_10000_%d", "play_ten_1000_%d",
                                          "play_ten_100_%d",     "play_ten_10_%d",    "play_ten_1_%d"};
  EXPECT_EQ(shown(layout, score), "000000");
  play().setScore(20);
  play().update();
  // The shown score runs after the real one by 8 an update: 8, 16, then 20, where the last step is
  // cut short to land on the target.
  EXPECT_EQ(shown(layout, score), "000008");
  play().update();
  play().update();
  EXPECT_EQ(shown(layout, score), "000020");
  // Sets the digits at once, without the counting that setScore needs updates for.
  play().setDisplayScore(999999);
  EXPECT_EQ(shown(layout, score), "999999");
  const std::vector<std::string> stage = {"game_stagenum_100_%d", "game_stagenum_10_%d",
                                          "game_stagenum_%d_0"};
  const std::pair<int, const char*> stages[] = {{1, "1--"}, {42, "42-"}, {100, "100"}, {999, "999"}};
  for (const auto& [n, digits] : stages) {
    play().setDisplayStage(n);
    EXPECT_EQ(shown(layout, stage), digits) << n;
  }
  play().setOtasukeCnt(0);
  EXPECT_TRUE(layout->getChildByName("game_play_chance_x_off")->isVisible());
  EXPECT_FALSE(layout->getChildByName("game_play_chance_x_on")->isVisible());
  EXPECT_TRUE(layout->getChildByName("game_play_chance_num_0")->isVisible());
}

}  // namespace
