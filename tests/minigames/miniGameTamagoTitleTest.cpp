/*
 * Drives the title screen through its three time-dependent jobs: giving spent hearts back, filling
 * the ranking panel, and loading the player icons. Hearts and their time stamp live in the save,
 * and the title works out the rest from the clock as frames run. Ranking rows are handed over
 * directly, and their icon addresses go into a queue that later frames download from. The icon
 * tests serve real transfers from a local server and step frames until the queue and the running
 * download are done.
 */
#include "game/minigames/miniGameTamagoTitle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SaveData.h"
#include "tests/engine_backends/LoopbackHttpServer.h"
#include "tests/minigames/MemoryGameFixture.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

using engine::Node;
using PlatformIF::LobiIFRanking;

class miniGameTamagoTitleTest : public MemoryGameFixture {
 protected:
  miniGameTamagoTitle& title() { return game->getTitle(); }
  std::string lifeTime() {
    // A missing node and a node of another type both give an empty string, so the comparison fails
    // instead of the test crashing.
    auto* text = dynamic_cast<engine::ui::Text*>(title().getLayout()->getChildByName("life_time"));
    return text ? text->getString() : "";
  }
  int heartsShown() {
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += title().getHeartIcon(i)->isVisible();
    return shown;
  }
  // Row i is named p<i>, scores 1000 - i and has rank i + 1, so a name alone tells which row a
  // line shows. A self of -1 matches no row, and the empty last field means no icon is asked for.
  static std::vector<LobiIFRanking> table(int rows, int self) {
    std::vector<LobiIFRanking> out;
    for (int i = 0; i < rows; ++i) {
      out.push_back(
          {i, i == self, "p" + std::to_string(i), std::to_string(1000 - i), std::to_string(i + 1), ""});
    }
    return out;
  }
  // A PNG of the given size: noise when noisy (so it does not compress), else one colour.
  std::string png(int width, int height, bool noisy) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
    // The fixed seed gives the same bytes, and so the same file size, on each run.
    std::mt19937 random(7);
    if (noisy) {
      for (uint8_t& byte : rgba) byte = static_cast<uint8_t>(random());
    }
    auto* image = new engine::Image();
    // EXPECT rather than ASSERT, since the fatal form works only in functions that return void.
    EXPECT_TRUE(image->initWithRawData(rgba.data(), width, height));
    // Each call writes over the same file; the caller keeps the bytes, not the path.
    const std::string path = sounds.path() + "icon.png";
    EXPECT_TRUE(image->saveToFile(path, engine::Image::Format::PNG));
    image->release();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

// The hearts and the clock as the title shows them over time away.
TEST_F(miniGameTamagoTitleTest, HeartsComeBackOneEvery600SecondsAndTheClockNeverShowsGarbage) {
  struct Case {
    int hearts;
    time64 stampFromNow;
    int heartsAfter;
    const char* text;
  };
  // The text shows 599 minus the seconds since the stamp, so it runs from 09:59 to 00:00 and the
  // heart comes at 600. After 1250 s two hearts are back and 50 s of the next wait are gone: 549
  // s, shown as 09:09.
  const Case cases[] = {
      {3, 0, 3, "MAX"},     {2, 0, 2, "09:59"},     {2, -599, 2, "00:00"}, {2, -600, 3, "MAX"},
      {0, -1800, 3, "MAX"}, {0, -1250, 2, "09:09"}, {1, 5000, 1, "09:59"},  // a stamp in the future
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hearts << " hearts, stamp " << c.stampFromNow);
    ASSERT_TRUE(open());
    SaveData* save = SaveData::getInstance();
    save->setMiniGameHeart(c.hearts);
    save->setMiniGameLastTime(clock->now() + c.stampFromNow);
    title().setVisible(true);
    clock->stepFrames(2);  // hearts come back on one frame, the text follows on the next
    EXPECT_EQ(save->getMiniGameHeart(), c.heartsAfter);
    EXPECT_EQ(lifeTime(), c.text);
    // A stamp ahead of the clock would give a wait longer than 600 s, so it is moved to the
    // present; no heart is given for it.
    if (c.stampFromNow > 0) {
      EXPECT_EQ(save->getMiniGameLastTime(), clock->now());
    }
    clock->stepFrames(40);  // the fade-in of returned hearts
    EXPECT_EQ(heartsShown(), c.heartsAfter);
  }
}

TEST_F(miniGameTamagoTitleTest, TheFirstSpentHeartStartsTheClockAndItCountsDown) {
  ASSERT_TRUE(open());
  title().startAction();
  clock->stepFrames(70);
  SaveData* save = SaveData::getInstance();
  EXPECT_EQ(save->getMiniGameHeart(), 2);
  const time64 stamp = save->getMiniGameLastTime();
  // The heart is spent somewhere within the 70 frames, so the stamp may lie up to a second back.
  EXPECT_GE(stamp, clock->now() - 1);
  EXPECT_LE(stamp, clock->now());
  EXPECT_FALSE(title().getHeartIcon(2)->isVisible());
  // Worked out from the saved stamp rather than a fixed text, because the second in which the
  // heart was spent is not known beforehand.
  auto left = [&] {
    const int s = static_cast<int>(599 - (clock->now() - stamp));
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return std::string(text);
  };
  clock->stepFrames(1);
  EXPECT_EQ(lifeTime(), left());
  clock->advance(100);
  EXPECT_EQ(lifeTime(), left());
  // With the 100 before it this reaches the 600 s after which the heart returns.
  clock->jump(500);
  clock->stepFrames(1);
  EXPECT_EQ(save->getMiniGameHeart(), 3);
  EXPECT_EQ(lifeTime(), "MAX");
}

TEST_F(miniGameTamagoTitleTest, AHeartBackWhileTheTitleWasHiddenShowsWhenItReturns) {
  ASSERT_TRUE(open());
  title().startAction();
  clock->stepFrames(70);
  ASSERT_EQ(SaveData::getInstance()->getMiniGameHeart(), 2);
  title().setVisible(false);
  clock->jump(600);
  // Changes the save behind the title's back, so no returning animation has run for this heart.
  SaveData::getInstance()->addMiniGameHeart(1);
  title().setVisible(true);
  Node* third = title().getHeartIcon(2);
  // No frame runs after the title is shown again, so showing it must itself bring the icon back at
  // full opacity and size.
  EXPECT_TRUE(third->isVisible());
  EXPECT_EQ(third->getOpacity(), 255);
  EXPECT_EQ(third->getScale(), 1);
}

// Which rows the three lines show, by where the player's own row lies in the table.
TEST_F(miniGameTamagoTitleTest, ThePanelShowsTheRowsAroundThePlayersOwnRow) {
  struct Case {
    int rows;
    int self;  // -1: the player is not in the table
    std::vector<std::string> names;
    float youY;  // 0: the mark is hidden
  };
  // The three lines follow the own row and stop at the ends of the table: row 4 gives 3 to 5, row
  // 9 gives 7 to 9. The mark moves with it, 90 apart: 677 top, 587 middle, 497 bottom. A player
  // outside the table gets the first two rows and an empty third line; an empty table puts its
  // notice on the middle line.
  const Case cases[] = {
      {10, 0, {"p0", "p1", "p2"}, 677}, {10, 4, {"p3", "p4", "p5"}, 587}, {10, 9, {"p7", "p8", "p9"}, 497},
      {10, -1, {"p0", "p1", ""}, 0},    {0, -1, {"", "未プレイ", ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, own row " << c.self);
    ASSERT_TRUE(open());
    deliverRanking(table(c.rows, c.self));
    for (int slot = 0; slot < 3; ++slot) {
      engine::Label* name = title().getNameLabel(slot);
      // A line without a label counts as an empty name.
      EXPECT_EQ(name ? name->getString() : "", c.names[static_cast<size_t>(slot)]) << "slot " << slot;
    }
    Node* you = title().getLayout()->getChildByName("game_title_ranking_you");
    EXPECT_EQ(you->isVisible(), c.youY != 0);
    if (c.youY != 0) {
      EXPECT_EQ(you->getPositionY(), c.youY);
    }
    if (c.rows == 0) {
      EXPECT_EQ(title().getRankLabel(1)->getString(), "");
      EXPECT_EQ(title().getScoreLabel(1)->getString(), "");
    }
  }
}

TEST_F(miniGameTamagoTitleTest, OnlyAnOwnScoreInRangeRaisesTheHighScore) {
  struct Case {
    const char* score;
    int hiScore;
  };
  // The saved score changes only for a whole number up to 999999 that beats it. "12a" must not
  // pass as 12, and 400 is valid but lower than the 500 already saved.
  const Case cases[] = {{"999999", 999999}, {"1000000", 500}, {"-1", 500}, {"abc", 500},
                        {"12a", 500},       {"", 500},        {"400", 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    SaveData::getInstance()->setMiniGameHiScore(500);
    ASSERT_TRUE(open());
    deliverRanking({{0, true, "me", c.score, "1", ""}});
    EXPECT_EQ(SaveData::getInstance()->getMiniGameHiScore(), c.hiScore);
  }
}

// Our HTTP client speaks TLS, so a secure icon address is fetched as it is, never downgraded.
TEST_F(miniGameTamagoTitleTest, SecureIconAddressesKeepTheirScheme) {
  ASSERT_TRUE(open());
  deliverRanking({{0, false, "a", "3", "1", "https://icons.example/a.png"},
                  {1, true, "b", "2", "2", "http://icons.example/b.png"}});
  // Read before any frame runs, while both addresses still wait in the queue under their line
  // numbers.
  const std::map<int, std::string>& queue = title().getIconQueue();
  ASSERT_EQ(queue.count(0), 1u);
  EXPECT_EQ(queue.at(0), "https://icons.example/a.png");
  EXPECT_EQ(queue.at(1), "http://icons.example/b.png");
}

// Icons from a test server: a good one, a page that is no picture, one too large, a missing one.
TEST_F(miniGameTamagoTitleTest, IconsThatDoNotDecodeOrAreTooLargeCountAsFailedDownloads) {
  LoopbackHttpServer server;
  RealTransfers transfers;
  server.serve("/good.png", 200, png(48, 48, false));
  // Answers with status 200, so only decoding can show that it is no picture.
  server.serve("/portal.png", 200, "<html><body>log in first</body></html>");
  const std::string big = png(400, 400, true);
  // 400 x 400 x 4 is 640000 bytes of noise; the check makes sure that the packed file really
  // exceeds the limit, or the size case would prove nothing.
  ASSERT_GT(big.size(), miniGameTamagoTitle::kIconMaxBytes);
  server.serve("/big.png", 200, big);
  ASSERT_TRUE(open());
  deliverRanking({{0, false, "a", "3", "1", server.url("/portal.png")},
                  {1, false, "b", "2", "2", server.url("/good.png")},
                  {2, true, "c", "1", "3", server.url("/big.png")}});
  // Both conditions are needed: the queue says nothing is waiting, the flag says nothing is still
  // on its way.
  EXPECT_TRUE(
      stepUntil(driver(), [this] { return title().getIconQueue().empty() && !title().isDownloading(); }));
  EXPECT_EQ(title().getIconSprite(0), nullptr);
  ASSERT_NE(title().getIconSprite(1), nullptr);
  EXPECT_EQ(title().getIconSprite(1)->getContentSize().width, 48);
  EXPECT_EQ(title().getIconSprite(2), nullptr);
  Node* layout = title().getLayout();
  EXPECT_TRUE(layout->getChildByName("game_ranking_faceicon")->isVisible());
  EXPECT_FALSE(layout->getChildByName("game_ranking_faceicon_0")->isVisible());
  EXPECT_TRUE(layout->getChildByName("game_ranking_faceicon_1")->isVisible());

  // A second panel with only two lines: the icons go to their own lines.
  PlatformIF::LobiIF::getLobiRanking(game);
  deliverRanking({{0, false, "a", "3", "1", server.url("/good.png")}, {1, true, "b", "2", "2", ""}});
  EXPECT_TRUE(
      stepUntil(driver(), [this] { return title().getIconQueue().empty() && !title().isDownloading(); }));
  EXPECT_NE(title().getIconSprite(0), nullptr);
  screenshot("minigame_title_icons");
}

TEST_F(miniGameTamagoTitleTest, ADownloadCancelledByHidingTheTitleLetsLaterIconsLoad) {
  LoopbackHttpServer server;
  RealTransfers transfers;
  // The server keeps this reply back until release(), which holds the download open while the
  // title is hidden.
  server.serveHeld("/held.png");
  server.serve("/good.png", 200, png(32, 32, false));
  ASSERT_TRUE(open());
  deliverRanking({{0, false, "a", "1", "1", server.url("/held.png")}});
  clock->stepFrames(1);
  ASSERT_TRUE(title().isDownloading());
  // Waits until the request has reached the server, so that hiding cancels a transfer already
  // under way and not one still unsent.
  ASSERT_TRUE(server.waitForRequests("/held.png", 1));
  title().setVisible(false);
  EXPECT_FALSE(title().isDownloading());
  // Lets the late reply go out after the cancel; it must not disturb the icon asked for next.
  server.release();
  title().setVisible(true);
  PlatformIF::LobiIF::getLobiRanking(game);
  deliverRanking({{0, false, "a", "1", "1", server.url("/good.png")}});
  EXPECT_TRUE(stepUntil(driver(), [this] { return title().getIconSprite(0) != nullptr; }));
  // The cancelled transfer has to leave the client as well, or it would stay counted as pending.
  EXPECT_TRUE(stepUntil(driver(), [] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
}

}  // namespace
