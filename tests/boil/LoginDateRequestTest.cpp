/*
 * Runs the date request through the real HTTP manager and client, with a scripted transport that
 * answers by URL. A served date passes through the login bonus rules, which decide whether the
 * button callback runs and whether the weekly messages are fetched by a second request. Answers
 * arrive only while frames are stepped, so a test can look at the state before and after them.
 */
#include "game/boil/LoginDateRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/network/ScriptedHttpTransport.h"
#include "game/boil/LoginBonus.h"
#include "game/data/SaveData.h"
#include "game/ui/HttpManager.h"
#include "game/ui/ServerUrl.h"
#include "tests/ui/DialogFixture.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

const char* const kWeek =
    "Sunday\nEnd\nMonday\nEnd\nTuesday\nEnd\nWednesday\nEnd\nThursday\nEnd\nFriday\nMessage\nやあ\nMessageEnd"
    "\nEnd\n"
    "Saturday\nEnd\n";

class LoginDateRequestTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    HttpManager::getInstance()->resetForTest();
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    // The client takes ownership of the transport below, so this plain pointer is kept to set
    // answers and read the requested URLs.
    transport = scripted.get();
    engine::HttpClient::getInstance()->setTransport(std::move(scripted));
    transport->setAnswer(url(ServerUrl::kWeeklyWords), 200, kWeek);
  }
  void TearDown() override {
    // Drops requests still waiting, so that none of them reaches into the next test.
    HttpManager::getInstance()->resetForTest();
    DialogFixture::TearDown();
  }
  static std::string url(const char* path) { return ServerUrl::forPath(path); }
  void serve(const std::string& body, long status = 200) {
    transport->setAnswer(url(ServerUrl::kSiteDate), status, body);
  }
  // How often the path was asked for since the last call.
  int asked(const char* path) {
    const std::vector<std::string> urls = transport->requestedUrls();
    const int total = static_cast<int>(std::count(urls.begin(), urls.end(), url(path)));
    // seen[path] starts at 0 for a new path, so the first call returns the full count and later
    // calls just the increase.
    const int since = total - seen[path];
    seen[path] = total;
    return since;
  }
  // A scene start: whether the button showed once the answers are in.
  bool sceneStart(bool network = true, bool tutorial = false) {
    bool shown = false;
    // The request lives only in this function, so the frames must be stepped before it returns;
    // destroying it earlier would drop the answers.
    LoginDateRequest request;
    request.start(network, tutorial, [&shown] { shown = true; });
    step(3);
    return shown;
  }

  ServerSetting setting{"http://login.test"};
  engine::ScriptedHttpTransport* transport = nullptr;
  std::map<std::string, int> seen;
};

TEST_F(LoginDateRequestTest, ServedDatesOpenOneBonusADayAndNeverReopenATakenOne) {
  SaveData* save = SaveData::getInstance();
  serve("20270115\n");
  EXPECT_FALSE(sceneStart()) << "first start ever: no bonus that day";
  EXPECT_EQ(save->getLoginDates(), 20270115);
  EXPECT_EQ(asked(ServerUrl::kSiteDate), 1);
  EXPECT_EQ(asked(ServerUrl::kWeeklyWords), 1);
  // The messages come from the second request, so this also proves that three frames are enough
  // for both answers.
  EXPECT_EQ(save->getDaily(), std::vector<std::string>{"やあ"});

  EXPECT_FALSE(sceneStart()) << "the same day again";
  EXPECT_EQ(asked(ServerUrl::kWeeklyWords), 0) << "messages already loaded";

  serve("20270116\n");
  EXPECT_TRUE(sceneStart()) << "the next server day";
  // False means that the bonus is open and not yet taken; the prize added next takes it.
  EXPECT_FALSE(save->getLoginBonus());
  LoginBonus::addPrize(EPrize_Coin_500);
  EXPECT_FALSE(sceneStart()) << "the same day after taking it";

  serve("20270110\n");
  EXPECT_FALSE(sceneStart()) << "a server clock set back";
  EXPECT_EQ(save->getLoginDates(), 20270116);
  EXPECT_TRUE(save->getLoginBonus());

  serve("<html><body>Sign in to the network</body></html>");
  EXPECT_FALSE(sceneStart()) << "a captive portal's page";
  EXPECT_FALSE(save->chkDaily()) << "messages dropped without a date";
  serve("", 503);
  EXPECT_FALSE(sceneStart());
  EXPECT_EQ(save->getLoginDates(), 20270116);

  save->setLoginBonus(false);
  EXPECT_TRUE(sceneStart(false)) << "offline with the bonus still open";
  // Counts from the check after the first start: same day, next day, same day after taking, clock
  // set back, portal page and 503 make six, and the offline start adds none.
  EXPECT_EQ(asked(ServerUrl::kSiteDate), 6) << "offline asks nothing";
  EXPECT_FALSE(sceneStart(false, true)) << "not while the tutorial runs";
  serve("20270117\n");
  EXPECT_FALSE(sceneStart(true, true));
  EXPECT_EQ(save->getLoginDates(), 20270116) << "a new day waits until the tutorial is over";
}

TEST_F(LoginDateRequestTest, TheButtonAsksAgainOnceAndOpensOnlineOnlyWithADate) {
  serve("20270115\n");
  LoginDateRequest request;
  // Gets one entry per callback, so its length shows how often the button was answered and each
  // value whether that was online.
  std::vector<bool> opened;
  auto open = [&opened](bool online) { opened.push_back(online); };
  request.requestForButton(true, open);
  request.requestForButton(true, open);
  EXPECT_TRUE(request.isButtonPending());
  step(3);
  EXPECT_EQ(opened, std::vector<bool>{true});
  EXPECT_EQ(asked(ServerUrl::kSiteDate), 1) << "a second press while pending is ignored";
  EXPECT_EQ(SaveData::getInstance()->getLoginDates(), 20270115);

  // The server answers, but without a valid date, so the callback gets false just as it does
  // offline.
  serve("garbage\n\n");
  request.requestForButton(true, open);
  step(3);
  // Without a network the callback runs at once, which is why no frames are stepped before the
  // check.
  request.requestForButton(false, open);
  EXPECT_EQ(opened, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(request.isButtonPending());
}

TEST_F(LoginDateRequestTest, AnOwnerThatLeavesGetsNoAnswer) {
  serve("20270115\n");
  bool called = false;
  {
    LoginDateRequest request;
    request.start(true, false, [&called] { called = true; });
    // Both requests are still waiting when the block ends and destroys their owner. Neither
    // callback may run after that, nothing may stay pending, and the served date must not reach
    // the save.
    request.requestForButton(true, [&called](bool) { called = true; });
  }
  step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(HttpManager::getInstance()->getPendingCount(), 0u);
  EXPECT_EQ(SaveData::getInstance()->getLoginDates(), 0) << "the answer was ignored";
}

}  // namespace
