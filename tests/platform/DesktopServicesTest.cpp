/*
 * Runs the same facades against desktop services that keep their state as files in a data
 * directory. A request queues its answer, and the callback hears nothing until a drain delivers
 * it; discarding the queue stands for a process that ended first. Calling start() again on the
 * same directory acts as a restart, which is how the tests show what survives in the files.
 * Results are read from the recorder's text and from the files themselves.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/platform/AppInterface.h"
#include "game/platform/CommonIF.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiIF.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "tests/platform/CallbackRecorder.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/TempDir.h"

using android::AppInterface;
namespace P = PlatformIF;

namespace {

constexpr const char* k100 = "com.vantrel.brindo2.100rolls";
constexpr const char* k250 = "com.vantrel.brindo2.250rolls";

// A missing file reads as "", the same as an empty one.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> listDir(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* d = opendir(path.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
  }
  // readdir gives no fixed order; sorting makes the first match in outboxFile predictable.
  std::sort(names.begin(), names.end());
  return names;
}

// The outbox file whose name ends with suffix; "" when there is none.
std::string outboxFile(const std::string& dataDir, const std::string& suffix) {
  for (const std::string& name : listDir(dataDir + "outbox")) {
    // The size test comes first because the subtraction would wrap round for a name shorter than
    // the suffix.
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return dataDir + "outbox/" + name;
  }
  return "";
}

class DesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JvmHarness::env();
    // Drops answers still queued from an earlier test, which would otherwise be delivered in this
    // test's first drain.
    JvmHarness::discardAnswers();
  }
  void TearDown() override {
    // The facades hold plain pointers to this recorder, so they are withdrawn before it is
    // destroyed.
    P::PurchaseIF::clearCallback(&a);
    P::SnsIF::clearTweetCallback(&a);
    P::SnsIF::clearLineCallback(&a);
    P::CommonIF::clearWallPaperSavedCallback(&a);
    P::LobiIF::clearCallback(&a);
    P::TapjoyIF::clearCallback(&a);
    AppInterface::clearAppFinishedCallback(&a);
  }
  // Starts desktop services on the data directory with these settings lines.
  void start(const std::string& settings = "") {
    // With no settings given the file is left alone, so a plain start() keeps what an earlier one
    // wrote to this directory.
    if (!settings.empty()) dir.write("settings.properties", settings);
    JvmHarness::useDesktopServices(dir.path());
  }
  TempDir dir;
  CallbackRecorder a;
};

TEST_F(DesktopServicesTest, PurchaseIsAnsweredOnceAndConsumed) {
  start();
  P::PurchaseIF::requestPurchase(&a, k250);
  EXPECT_EQ(a.take(), "");  // nothing before the engine thread drains
  EXPECT_EQ(AppInterface::drainAnswers(), 1);
  EXPECT_EQ(AppInterface::drainAnswers(), 0);
  EXPECT_EQ(a.take(), std::string("onPurchaseFinised|") + k250 + "|0");
  // purchases.txt holds purchases still to be settled and is empty once the answer is delivered.
  // purchases.log keeps its line.
  EXPECT_EQ(readFile(dir.path() + "purchases.txt"), "");
  EXPECT_EQ(readFile(dir.path() + "purchases.log"), std::string("bought\t") + k250 + "\n");
}

TEST_F(DesktopServicesTest, AnswerToARequestMadeWhileDrainingWaitsForTheNextDrain) {
  start();
  CallbackRecorder b;
  P::PurchaseIF::requestPurchase(&a, k100);
  // The second request is made inside the first one's answer. That drain returns 1, not 2, because
  // it leaves alone what was queued while it ran.
  a.hook = [&] { P::PurchaseIF::requestPurchase(&b, k250); };
  EXPECT_EQ(AppInterface::drainAnswers(), 1);
  EXPECT_EQ(b.take(), "");
  EXPECT_EQ(AppInterface::drainAnswers(), 1);
  EXPECT_EQ(b.take(), std::string("onPurchaseFinised|") + k250 + "|0");
  EXPECT_EQ(a.take(), std::string("onPurchaseFinised|") + k100 + "|0");
  // `b` is local to the test, so its pointer must not stay behind in the facade.
  P::PurchaseIF::clearCallback(&b);
}

TEST_F(DesktopServicesTest, UndeliveredPurchaseIsReportedAfterARestart) {
  start();
  P::PurchaseIF::requestPurchase(&a, k100);
  JvmHarness::discardAnswers();  // the process ends before the answer reaches the game
  start();
  // Asking for another product answers false and leaves the pending purchase untouched for the
  // next check.
  P::PurchaseIF::checkInventory(&a, k250);
  JvmHarness::drainAnswers();
  P::PurchaseIF::checkInventory(&a, k100);
  JvmHarness::drainAnswers();
  P::PurchaseIF::checkInventory(&a, k100);  // credited once: consumed with its answer
  JvmHarness::drainAnswers();
  EXPECT_EQ(a.take(), std::string("onInventoryFinished|") + k250 + "|false\nonInventoryFinished|" + k100 +
                          "|true\nonInventoryFinished|" + k100 + "|false");
}

TEST_F(DesktopServicesTest, OnePurchaseIsReportedOnceByChecksQueuedTogether) {
  start();
  P::PurchaseIF::requestPurchase(&a, k100);
  JvmHarness::discardAnswers();
  start();
  // Both checks are queued while the purchase is pending. The outcome is settled on delivery: the
  // first answer reports and consumes it, so the second one is false.
  P::PurchaseIF::checkInventory(&a, k100);
  P::PurchaseIF::checkInventory(&a, k100);
  CallbackRecorder b;
  a.hook = [&] { P::PurchaseIF::checkInventory(&b, k100); };  // the second answer needs a holder
  EXPECT_EQ(AppInterface::drainAnswers(), 2);
  EXPECT_EQ(a.take(), std::string("onInventoryFinished|") + k100 + "|true");
  EXPECT_EQ(b.take(), std::string("onInventoryFinished|") + k100 + "|false");
  P::PurchaseIF::clearCallback(&b);
  // Removes the check that the hook queued during the drain, so it can't mix with the next part.
  JvmHarness::discardAnswers();

  // A check queued behind the purchase's own answer finds it consumed.
  P::PurchaseIF::requestPurchase(&a, k250);
  P::PurchaseIF::checkInventory(&a, k250);
  // The purchase answer comes first. The hook then registers `a` again, so that the check already
  // in the queue finds a callback; the extra check it queues is discarded below.
  a.hook = [&] { P::PurchaseIF::checkInventory(&a, k250); };
  EXPECT_EQ(AppInterface::drainAnswers(), 2);
  JvmHarness::discardAnswers();
  EXPECT_EQ(a.take(),
            std::string("onPurchaseFinised|") + k250 + "|0\nonInventoryFinished|" + k250 + "|false");
  // The 250 purchase was consumed with its answer; the 100 one waits for a save to commit its credit.
  EXPECT_EQ(readFile(dir.path() + "purchases.txt").find(k250), std::string::npos);
}

TEST_F(DesktopServicesTest, APurchaseEndedWithTheProcessDuringItsAnswerIsReportedOnlyIfItsCreditWasNotSaved) {
  for (bool committed : {false, true}) {
    SCOPED_TRACE(committed);
    TempDir data;
    // The saved game is what tells the two cases apart: it changes during the answer if the credit
    // was committed and stays as it is here if not.
    data.write("playdata.xml", "<root/>");
    JvmHarness::useDesktopServices(data.path());
    const std::string pending = data.path() + "purchases.txt";
    std::string atAnswer;
    P::PurchaseIF::requestPurchase(&a, k100);
    a.hook = [&] {
      // Captures the pending list as it stands while the game handles the answer, when the entry
      // is already marked as delivered.
      atAnswer = readFile(pending);
      if (committed) data.write("playdata.xml", "<root><Money>100</Money></root>");
    };
    EXPECT_EQ(JvmHarness::drainAnswers(), 1);
    a.hook = nullptr;
    a.take();
    EXPECT_EQ(atAnswer.rfind(std::string(k100) + "\tdelivered\t", 0), 0u) << atAnswer;
    // The process ends while the game has the answer, before the purchase is consumed.
    data.write("purchases.txt", atAnswer);
    // A fresh start on the restored files. An unchanged save means the credit was lost, so the
    // purchase is reported again; a changed save means it was kept, and the check answers false.
    JvmHarness::useDesktopServices(data.path());
    P::PurchaseIF::checkInventory(&a, k100);
    JvmHarness::drainAnswers();
    EXPECT_EQ(a.take(), std::string("onInventoryFinished|") + k100 + (committed ? "|false" : "|true"));
  }
}

TEST_F(DesktopServicesTest, StoreOutcomeComesFromTheSettings) {
  for (const char* outcome : {"cancelled", "failed"}) {
    // A directory of its own for each outcome keeps the settings and purchase files of one case
    // out of the other.
    TempDir other;
    other.write("settings.properties", std::string("store.outcome=") + outcome + "\n");
    JvmHarness::useDesktopServices(other.path());
    P::PurchaseIF::requestPurchase(&a, k100);
    JvmHarness::drainAnswers();
    P::PurchaseIF::checkInventory(&a, k100);
    JvmHarness::drainAnswers();
    // Cancelled arrives as 1 and failed as 2. Neither leaves a purchase behind, so the check that
    // follows answers false.
    EXPECT_EQ(a.take(), std::string("onPurchaseFinised|") + k100 + (outcome[0] == 'c' ? "|1" : "|2") +
                            "\nonInventoryFinished|" + k100 + "|false");
  }
}

TEST_F(DesktopServicesTest, PostsAndWallpaperGoToTheOutbox) {
  start();
  std::string shot = dir.write("in/screenshot.jpg", "JPEGDATA");
  std::string face = dir.write("in/face.png", "FACE");
  // A drain follows each request, so that answers come in request order and a callback is free
  // before the same facade is used again.
  P::SnsIF::postTweet(&a, "むいちゃいました #むっぼたまご", shot);
  JvmHarness::drainAnswers();
  P::SnsIF::postImageToLine(&a, 1, face, face, face, face);
  JvmHarness::drainAnswers();
  P::CommonIF::saveWallPaper(shot, &a);
  JvmHarness::drainAnswers();
  // A picture that can't be found turns the answer into false, for the tweet here and for the
  // wallpaper below.
  P::SnsIF::postTweet(&a, "no picture", dir.path() + "in/missing.jpg");
  JvmHarness::drainAnswers();
  P::CommonIF::saveWallPaper(dir.path() + "in/missing.jpg", &a);
  JvmHarness::drainAnswers();
  EXPECT_EQ(a.take(),
            "onTweetFinised|true\nonLineFinised|true\nonFinishedWallPaperSave|true\nonTweetFinised|false\n"
            "onFinishedWallPaperSave|false");

  // Posts are numbered in order, and their pictures count from 0. The fourth face of the second
  // post is therefore "0002-line-3-face.png", distinct even though all four come from one file.
  EXPECT_EQ(readFile(outboxFile(dir.path(), "0001-tweet.txt")), "むいちゃいました #むっぼたまご");
  EXPECT_EQ(readFile(outboxFile(dir.path(), "0001-tweet-0-screenshot.jpg")), "JPEGDATA");
  EXPECT_EQ(readFile(outboxFile(dir.path(), "0002-line.txt")), "layout 1");
  EXPECT_EQ(readFile(outboxFile(dir.path(), "0002-line-3-face.png")), "FACE");
  EXPECT_EQ(readFile(outboxFile(dir.path(), "0003-wallpaper-0-screenshot.jpg")), "JPEGDATA");
}

TEST_F(DesktopServicesTest, NotificationsAreKeptInAFile) {
  start();
  // Year, month, day, hour, minute, second, with the month counted from 1: these numbers are
  // written as 2027-03-04 05:06:07.
  const int first[6] = {2027, 3, 4, 5, 6, 7};
  const int second[6] = {2027, 12, 31, 23, 59, 59};
  AppInterface::addNotifyBoil(first, "old");
  // Wipes the list, so "old" must not show up in the file.
  AppInterface::clrNotifyBoil();
  AppInterface::addNotifyBoil(first, "養鶏場にたまごが溜まってきたよ。\n収穫しにいこう♪");
  AppInterface::addNotifyBoil(second, "たまごがゆで上がったよ♪");
  // One line per notification: the line break inside the first message is stored as a backslash
  // and an n.
  EXPECT_EQ(readFile(dir.path() + "notifications.txt"),
            "2027-03-04 05:06:07\t養鶏場にたまごが溜まってきたよ。\\n収穫しにいこう♪\n"
            "2027-12-31 23:59:59\tたまごがゆで上がったよ♪\n");
}

TEST_F(DesktopServicesTest, RankingKeepsALocalTable) {
  start("ranking.name=ぴよ\n");
  // Columns are score, name and an optional icon, separated by tabs.
  dir.write("ranking.txt", "900\tだれか\thttps://icons.example/a.png\n100\tもうひとり\n");
  P::LobiIF::getLobiRanking(&a);
  JvmHarness::drainAnswers();
  // The score is appended to the end of the file under the configured name. Sorting happens on
  // reading: 500 comes back second, between 900 and 100, and that row alone is marked as the
  // player's own.
  P::LobiIF::sendLobiRanking(500);
  P::LobiIF::getLobiRanking(&a);
  JvmHarness::drainAnswers();
  // A row without an icon column gets the game server's icon for its name.
  const std::string other = "/ranking/icon/%E3%82%82%E3%81%86%E3%81%B2%E3%81%A8%E3%82%8A.png";
  EXPECT_EQ(a.take(),
            "onResultRanking|0|false|だれか|900|1|https://icons.example/"
            "a.png\nonResultRanking|1|false|もうひとり|100|2|" +
                other +
                "\nonResultRanking|0|false|だれか|900|1|https://icons.example/a.png\n"
                "onResultRanking|1|true|ぴよ|500|2|/ranking/icon/%E3%81%B4%E3%82%88.png\n"
                "onResultRanking|2|false|もうひとり|100|3|" +
                other);
  EXPECT_EQ(readFile(dir.path() + "ranking.txt"),
            "900\tだれか\thttps://icons.example/a.png\n100\tもうひとり\n500\tぴよ\n");
}

TEST_F(DesktopServicesTest, EmptyRankingEndsAsNotPlayed) {
  start();
  P::LobiIF::getLobiRanking(&a);
  JvmHarness::drainAnswers();
  // An empty table still gives one call, so the caller isn't left waiting: slot 1, a placeholder
  // name, and empty score, rank and icon.
  EXPECT_EQ(a.take(), "onResultRanking|1|false|未プレイ|||");
}

TEST_F(DesktopServicesTest, DialogsAnswerWithTheConfiguredChoice) {
  start();
  // With no setting the dialog answers as finished. Each later start() changes the choice and is
  // tried on a different dialog.
  AppInterface::showFinishDialog(&a);
  JvmHarness::drainAnswers();
  start("dialog.answer=home\n");
  AppInterface::showExitGameFeatPopup(&a);
  JvmHarness::drainAnswers();
  start("dialog.answer=cancel\n");
  // The download callback may be null here because the configured answer is cancel, which goes to
  // the second callback.
  AppInterface::showExpansionFileCopyFailedDialog(nullptr, &a);
  JvmHarness::drainAnswers();
  EXPECT_EQ(a.take(), "onAppFinished\nonClickHomeButton\nonAppFinishedCancel");
}

TEST_F(DesktopServicesTest, OfferWallAnswersWithZeroPointsByDefault) {
  start();
  P::TapjoyIF::actTapjoy(&a);
  P::TapjoyIF::updateTapjoyPoint(&a);
  JvmHarness::drainAnswers();
  EXPECT_EQ(a.take(), "tapjoyFinished\nonTapjoyFinished|0");
}

TEST_F(DesktopServicesTest, OfferWallPointsAreAnsweredOnce) {
  start("tapjoy.points=30\n");
  P::TapjoyIF::updateTapjoyPoint(&a);
  // The first answer uses up the stored callback. The second is still drained and counted but
  // reaches nobody, so 30 points are reported once.
  P::TapjoyIF::updateTapjoyPoint(&a);
  EXPECT_EQ(AppInterface::drainAnswers(), 2);  // the second answer finds no holder
  EXPECT_EQ(a.take(), "onTapjoyFinished|30");
  // The setting is a running total, and what has been paid out is remembered across restarts. With
  // 30 already paid, 30 gives 0 and 45 gives 15.
  start("tapjoy.points=30\n");
  P::TapjoyIF::updateTapjoyPoint(&a);
  JvmHarness::drainAnswers();
  start("tapjoy.points=45\n");
  P::TapjoyIF::updateTapjoyPoint(&a);
  JvmHarness::drainAnswers();
  EXPECT_EQ(a.take(), "onTapjoyFinished|0\nonTapjoyFinished|15");
}

TEST_F(DesktopServicesTest, AnalyticsAreLoggedUnchanged) {
  start();
  std::string expected;
  for (int page = 0; page < GoogleAnalytics::EPageView_Max; ++page) {
    GoogleAnalytics::trackPageView(static_cast<GoogleAnalytics::EPageView>(page));
    expected += std::string("page\t") +
                GoogleAnalytics::getPageName(static_cast<GoogleAnalytics::EPageView>(page)) + "\n";
  }
  GoogleAnalytics::trackButtonEvent("クエスト：報酬受け取り");
  expected += "button\tクエスト：報酬受け取り\n";
  // Names and labels are written as UTF-8 text, one event per line in the order they were tracked.
  EXPECT_EQ(readFile(dir.path() + "analytics.log"), expected);
}

TEST_F(DesktopServicesTest, NetworkIsUpWhenTheServerAcceptsConnections) {
  int server = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  // The port stays 0, so the system picks a free one; getsockname reads it back below.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Nothing calls accept: the system completes connections into the backlog, which is enough for
  // the check to succeed.
  ASSERT_EQ(listen(server, 4), 0);
  socklen_t len = sizeof addr;
  getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string port = std::to_string(ntohs(addr.sin_port));

  start("server.host=127.0.0.1\nserver.port=" + port + "\n");
  EXPECT_TRUE(P::SnsIF::checkNetwork());
  // With the listener gone the same port refuses connections, so the answer changes without a
  // restart.
  close(server);
  EXPECT_FALSE(P::SnsIF::checkNetwork());
}

TEST_F(DesktopServicesTest, VersionAndExpansionArchiveComeFromTheBuild) {
  std::string source = dir.write("build/archive.obb", "ZIPDATA");
  // The setting names the archive that copyExpansionFile copies into the data directory, under the
  // name checked below.
  start("expansion.source=" + source + "\n");
  EXPECT_EQ(AppInterface::getAppVersion(), "1.0.0");
  EXPECT_EQ(AppInterface::getExpansionFileName(), "main.0.com.vantrel.brindo2.obb");
  const std::string copy = dir.path() + "main.0.com.vantrel.brindo2.obb";
  EXPECT_EQ(AppInterface::getExpansionFilePath(), dir.path());
  EXPECT_TRUE(AppInterface::copyExpansionFile());
  EXPECT_EQ(readFile(copy), "ZIPDATA");
  EXPECT_FALSE(AppInterface::removeCopyExpansionFile(source));  // only the copy is ever deleted
  EXPECT_EQ(readFile(source), "ZIPDATA");
  EXPECT_TRUE(AppInterface::removeCopyExpansionFile(copy));
  // The copy is already gone, so a second removal reports false.
  EXPECT_FALSE(AppInterface::removeCopyExpansionFile(copy));

  // A source that doesn't exist makes the copy fail and report false.
  start("expansion.source=" + dir.path() + "build/none.obb\n");
  EXPECT_FALSE(AppInterface::copyExpansionFile());
}

}  // namespace
