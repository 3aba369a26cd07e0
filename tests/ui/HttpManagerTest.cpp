/*
 * Drives HttpManager against a loopback server to pin down which callback gets which answer.
 * Requests are matched by address: callbacks append to the shared calls list, and settle() steps
 * frames until the transfers are done, so calls and the pending count are final only after it.
 * Dropping a request in the manager does not stop its transfer, which is why several tests also
 * ask the server how many requests arrived.
 */
#include "game/ui/HttpManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/ui/ServerUrl.h"
#include "tests/engine_backends/LoopbackHttpServer.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

class HttpManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.serve("/a.txt", 200, "alpha");
    server.serve("/b.txt", 200, "beta");
    // The manager is shared between tests and its callbacks capture the fixture, so nothing
    // pending may outlive a test.
    http->resetForTest();
  }
  void TearDown() override { http->resetForTest(); }

  // A callback that logs "name:body" into calls.
  HttpManager::Callback logAs(const std::string& name) {
    return [this, name](engine::HttpClient*, engine::HttpResponse* response) {
      calls.push_back(name + ":" + (response->isSucceed() ? bodyOf(response) : "failed"));
    };
  }
  // Steps until every request has been answered, then a few frames more for stray answers.
  void settle() {
    // Waits on the client's count, not the manager's: a cancelled or repeated request has left the
    // manager while its transfer still runs.
    EXPECT_TRUE(stepUntil(driver, [] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
    driver.step(3);
  }

  engine::SceneTestDriver driver{kDesignSize};
  RealTransfers transfers;
  LoopbackHttpServer server;
  // Built from server, so it must stay declared after it.
  ServerSetting setting{server.url("")};
  HttpManager* http = HttpManager::getInstance();
  std::vector<std::string> calls;
};

TEST_F(HttpManagerTest, PathsGoToTheConfiguredServerAndTheAnswerReachesItsCallbackOnce) {
  http->setRequest("a.txt", logAs("first"));
  // Asked for without the leading slash, yet pending under the address with it.
  EXPECT_TRUE(http->isPending("/a.txt"));
  settle();
  EXPECT_EQ(calls, std::vector<std::string>{"first:alpha"});
  EXPECT_EQ(http->getPendingCount(), 0u);
}

TEST_F(HttpManagerTest, TheSameAddressTwiceCallsOnlyTheFirstCallbackOnce) {
  http->setRequest("/a.txt", logAs("first"));
  http->setRequest("/a.txt", logAs("second"));
  EXPECT_EQ(http->getPendingCount(), 1u);
  settle();
  EXPECT_TRUE(server.waitForRequests("/a.txt", 2));
  EXPECT_EQ(calls, std::vector<std::string>{"first:alpha"});
}

TEST_F(HttpManagerTest, ACallbackAskingForItsOwnAddressAgainIsDroppedAndItsAnswerIgnored) {
  http->setRequest("/a.txt", [this](engine::HttpClient*, engine::HttpResponse* response) {
    calls.push_back("outer:" + bodyOf(response));
    // The inner request still goes out, hence two requests at the server, but its callback is not
    // kept.
    http->setRequest("/a.txt", logAs("inner"));
  });
  settle();
  EXPECT_TRUE(server.waitForRequests("/a.txt", 2));
  EXPECT_EQ(calls, std::vector<std::string>{"outer:alpha"});
  EXPECT_EQ(http->getPendingCount(), 0u);
}

TEST_F(HttpManagerTest, ACallbackMayCancelAndRequestOtherAddresses) {
  server.serveHeld("/held.txt");
  auto held = [this](const std::string& name) {
    return [this, name](engine::HttpClient*, engine::HttpResponse* response) {
      calls.push_back(name + (response->isSucceed() ? ":ok" : ":failed"));
    };
  };
  http->setRequest("/held.txt", held("cancelled"));
  http->setRequest("/a.txt", [this, held](engine::HttpClient*, engine::HttpResponse*) {
    calls.push_back("a");
    http->setCancel("/held.txt");
    http->setRequest("/held.txt", held("again"));
  });
  EXPECT_TRUE(stepUntil(driver, [this] { return !calls.empty(); }));
  // Both held requests must have arrived before release(), so the cancelled answer really competes
  // with the new one for the same address.
  EXPECT_TRUE(server.waitForRequests("/held.txt", 2));
  server.release();
  settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "again:ok"}));
}

TEST_F(HttpManagerTest, CancelledAnswersAreIgnoredAndCancellingNothingIsHarmless) {
  http->setCancel("/nothing.txt");
  http->setRequest("/a.txt", logAs("a"));
  http->setCancel("/a.txt");
  EXPECT_FALSE(http->isPending("/a.txt"));
  settle();
  EXPECT_TRUE(server.waitForRequests("/a.txt", 1));
  EXPECT_TRUE(calls.empty());
}

TEST_F(HttpManagerTest, FailedTransfersStillReachTheCallback) {
  // Replaces the fixture's server address with a port nobody listens on.
  ServerSetting closed("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()));
  http->setRequest("/a.txt", logAs("a"));
  settle();
  EXPECT_EQ(calls, std::vector<std::string>{"a:failed"});
}

}  // namespace
