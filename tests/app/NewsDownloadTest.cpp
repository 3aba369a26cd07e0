/*
 * Downloads the news list through a scripted transport and checks what reaches the save data and
 * the completion callback. A good answer replaces nothing but the list, a failure reports false
 * and keeps the old list, and a cancelled download stays silent.
 */
#include "game/ui/NewsDownload.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/network/ScriptedHttpTransport.h"
#include "game/data/SaveData.h"
#include "game/ui/HttpManager.h"
#include "game/ui/ServerUrl.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/JvmHarness.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

class NewsDownloadTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    // Ownership moves to the HTTP client on the next line, so the raw pointer is kept first for
    // scripting answers and reading requests.
    transport = scripted.get();
    engine::HttpClient::getInstance()->setTransport(std::move(scripted));
    JvmHarness::setResult("checkNetwork", "true");
  }
  // Starts a download and steps until its answer; the results given to done.
  std::vector<bool> download() {
    std::vector<bool> results;
    NewsDownload::start([&results](bool ok) { results.push_back(ok); });
    driver->step(3);
    if (results.empty()) closeNotice();  // a failure waits for the network notice to be closed
    return results;
  }
  std::string news() const { return ServerUrl::forPath(ServerUrl::kNews); }

  ServerSetting setting{"http://news.test"};
  engine::ScriptedHttpTransport* transport = nullptr;
};

TEST_F(NewsDownloadTest, AGoodAnswerStoresThePathsAndLeavesTheSwitchAlone) {
  SaveData::getInstance()->infoEnabled = true;
  // The leading "0" neither becomes a path nor turns infoEnabled off, and the path after "End" is
  // dropped. The other two were sent as b, a and come back as a, b.
  transport->setAnswer(news(), 200, "0\n/n/b.html\n/n/a.html\nEnd\n/n/c.html\n");
  EXPECT_EQ(download(), std::vector<bool>{true});
  EXPECT_TRUE(SaveData::getInstance()->infoEnabled);
  std::vector<std::string> paths;
  for (const auto& item : SaveData::getInstance()->infoList) paths.push_back(item.first);
  EXPECT_EQ(paths, (std::vector<std::string>{"/n/a.html", "/n/b.html"}));
}

TEST_F(NewsDownloadTest, OfflineOrAFailedAnswerStillEndsTheDownload) {
  SaveData::getInstance()->downloadSetInfo({"/kept.html"});
  transport->setAnswer(news(), 500, "");
  EXPECT_EQ(download(), std::vector<bool>{false});
  transport->setOffline(true);
  EXPECT_EQ(download(), std::vector<bool>{false});
  JvmHarness::setResult("checkNetwork", "false");
  EXPECT_EQ(download(), std::vector<bool>{false});
  // The status 500 and the offline transport each account for one request; the third attempt stops
  // at the device's network check.
  EXPECT_EQ(transport->requestedUrls().size(), 2u);  // offline by the device: nothing was asked
  EXPECT_EQ(SaveData::getInstance()->infoList.count("/kept.html"), 1u);
}

TEST_F(NewsDownloadTest, ACancelledDownloadNeverCallsBack) {
  transport->setAnswer(news(), 200, "/n/a.html\n");
  std::vector<bool> results;
  NewsDownload::start([&results](bool ok) { results.push_back(ok); });
  // Cancelling comes before any step, while the request is still pending, and must also take it
  // out of the manager's count.
  NewsDownload::cancel();
  driver->step(3);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(HttpManager::getInstance()->getPendingCount(), 0u);
}

}  // namespace
