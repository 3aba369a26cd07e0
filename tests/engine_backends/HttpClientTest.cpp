/*
 * Follows requests through the HTTP client from send() to their callbacks, which run while the
 * director's main loop is stepped. The first tests use the curl transport with a loopback server
 * and pump frames until the answers arrive; the others use a scripted transport, where the tick of
 * an answer is predictable. The fixture's callback copies each response into a shared list that
 * the tests then inspect. Requests are reference counted, and the tests drop their own reference
 * once they no longer need the pointer.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/backends/http/CurlTransport.h"
#include "engine/director/Director.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ScriptedHttpTransport.h"
#include "tests/engine_backends/LoopbackHttpServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Holds copies of the response's values, so it stays usable after the callback has returned. The
// tick is the director's frame count at delivery.
struct Answer {
  std::string tag;
  bool succeeded;
  long code;
  std::string body;
  unsigned long tick;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpClient::getInstance()->setTransport(std::make_unique<engine::CurlTransport>());
  }
  void TearDown() override {
    // The callbacks point at this fixture, so the transport goes away before the fixture does.
    HttpClient::getInstance()->setTransport(nullptr);
    engine::Director::getInstance()->purge();
  }

  // A request whose answer is appended to `answers`.
  HttpRequest* request(const std::string& url, const std::string& tag) {
    // The caller gets the first reference and must release it.
    auto* r = new HttpRequest;
    r->setUrl(url);
    r->setRequestType(HttpRequest::Type::GET);
    r->setTag(tag);
    r->setResponseCallback([this](HttpClient*, HttpResponse* response) {
      std::vector<char>* data = response->getResponseData();
      answers.push_back({response->getHttpRequest()->getTag(), response->isSucceed(),
                         response->getResponseCode(), std::string(data->begin(), data->end()),
                         engine::Director::getInstance()->getTotalFrames()});
    });
    return r;
  }

  void send(const std::string& url, const std::string& tag) {
    HttpRequest* r = request(url, tag);
    HttpClient::getInstance()->send(r);
    // Released straight after sending, so the client has to keep the request alive until it is
    // answered.
    r->release();
  }

  // Steps frames until `count` answers are in (real transfers take real time).
  void pumpUntil(size_t count) {
    // On timeout the loop just ends, so callers must still check how many answers came.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
      // The list has no lock, which requires callbacks to run on the thread that steps the main
      // loop.
      engine::Director::getInstance()->mainLoop(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::vector<Answer> answers;
};

TEST_F(HttpClientTest, EveryRequestGetsOneAnswerOnALaterTick) {
  LoopbackHttpServer server;
  server.serve("/sitedate.php", 200, "20140503");
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/x";
  // Taken before sending, so a larger tick in an answer proves that it came in a later frame.
  const unsigned long sentAt = engine::Director::getInstance()->getTotalFrames();
  send(server.url("/sitedate.php"), "date");
  send(server.url("/missing.txt"), "missing");
  send(refused, "refused");
  // A request without a URL still gets its one answer, a failed one.
  send("", "empty");
  EXPECT_TRUE(answers.empty());  // never inside send
  pumpUntil(4);
  ASSERT_EQ(answers.size(), 4u);
  // Extra frames give a duplicate answer the chance to appear.
  for (int extra = 0; extra < 3; ++extra) engine::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_EQ(answers.size(), 4u);  // exactly one each

  // Transfers may finish in any order, so answers are looked up by tag.
  std::map<std::string, Answer> byTag;
  for (const Answer& a : answers) {
    byTag[a.tag] = a;
    EXPECT_GT(a.tick, sentAt);
  }
  EXPECT_TRUE(byTag["date"].succeeded);
  EXPECT_EQ(byTag["date"].body, "20140503");
  EXPECT_FALSE(byTag["missing"].succeeded);
  EXPECT_EQ(byTag["missing"].code, 404);
  EXPECT_EQ(byTag["missing"].body, "");
  EXPECT_FALSE(byTag["refused"].succeeded);
  EXPECT_EQ(byTag["refused"].code, 0);
  EXPECT_FALSE(byTag["empty"].succeeded);
  EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestIsNeverAnsweredAndBigBodiesFail) {
  LoopbackHttpServer server;
  server.serveHeld("/slow");
  server.serve("/big", 200, std::string(2048, 'b'));
  // Replaces the fixture's transport with one that takes at most 1024 bytes, half the size of
  // /big.
  HttpClient::getInstance()->setTransport(std::make_unique<engine::CurlTransport>(1024));

  HttpRequest* slow = request(server.url("/slow"), "slow");
  HttpClient::getInstance()->send(slow);
  // The cancel should meet a request that the server is already holding, not one still waiting to
  // start.
  ASSERT_TRUE(server.waitForRequests("/slow", 1));
  // Cancelling needs the pointer, so it comes before the test gives up its reference.
  HttpClient::getInstance()->cancel(slow);
  slow->release();
  server.release();
  send(server.url("/big"), "big");
  pumpUntil(1);
  for (int extra = 0; extra < 3; ++extra) engine::Director::getInstance()->mainLoop(1.0f / 60);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].tag, "big");
  EXPECT_FALSE(answers[0].succeeded);
  EXPECT_EQ(answers[0].body, "");
}

TEST_F(HttpClientTest, ScriptedAnswersArriveNextTickInOrderAndCallbacksMaySendAgain) {
  auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
  // The client takes ownership below; this pointer is kept to change and query the transport
  // later.
  engine::ScriptedHttpTransport* transport = scripted.get();
  transport->setAnswer("http://server/a", 200, "A");
  HttpClient::getInstance()->setTransport(std::move(scripted));

  HttpRequest* first = request("http://server/a", "a");
  // The recording callback is wrapped, not replaced, so the answer is still added to the list.
  HttpRequest::Callback record = first->getResponseCallback();
  first->setResponseCallback([this, record](HttpClient* client, HttpResponse* response) {
    record(client, response);
    send("http://server/b", "b");  // sent from inside a delivery
  });
  HttpClient::getInstance()->send(first);
  first->release();
  EXPECT_TRUE(answers.empty());
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  // The request for b was sent during this tick, yet its answer has to wait for the next one.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].body, "A");
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].tag, "b");
  // A URL with no scripted answer gives 404.
  EXPECT_EQ(answers[1].code, 404);

  // Being offline overrides the answer scripted for this URL, but the request still appears among
  // the requested URLs.
  transport->setOffline(true);
  send("http://server/a", "offline");
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers[2].succeeded);
  EXPECT_EQ(answers[2].body, "");
  EXPECT_EQ(transport->requestedUrls(),
            (std::vector<std::string>{"http://server/a", "http://server/b", "http://server/a"}));
}

TEST_F(HttpClientTest, ACallbackMayCancelAndDropARequestWhoseAnswerIsAlreadyQueued) {
  auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
  scripted->setAnswer("http://server/a", 200, "A");
  scripted->setAnswer("http://server/b", 200, "B");
  HttpClient::getInstance()->setTransport(std::move(scripted));

  // Created first so that the callback of the other request can refer to it.
  HttpRequest* second = request("http://server/b", "b");
  HttpRequest* first = request("http://server/a", "a");
  HttpRequest::Callback record = first->getResponseCallback();
  first->setResponseCallback([&second, record](HttpClient* client, HttpResponse* response) {
    record(client, response);
    // Cancel comes before release, while the pointer is certain to be valid. The client must then
    // skip the queued answer without touching the request again.
    client->cancel(second);  // its answer already waits in this tick's queue
    second->release();       // the owner lets go of it at once
    second = nullptr;
  });
  // The sending order matters: a has to be delivered first, while the answer for b is still queued
  // behind it.
  HttpClient::getInstance()->send(first);
  HttpClient::getInstance()->send(second);
  // Only the first request is released here; the callback has the job of releasing the second.
  first->release();
  for (int tick = 0; tick < 3; ++tick) engine::Director::getInstance()->mainLoop(1.0f / 60);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].tag, "a");
  // The cancelled request must not stay counted as pending either.
  EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
}

}  // namespace
