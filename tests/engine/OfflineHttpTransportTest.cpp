/*
 * Runs the client without a backend from send to answer. Two requests are sent, nothing may come
 * back inside the send calls, and one hand-driven director tick then delivers both failures to
 * callbacks that gather them for the checks.
 */
#include "engine/network/OfflineHttpTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Without a backend the client is offline: every request, even one to a server that would answer, fails
// on a later tick, once, without a status or a body.
TEST(OfflineHttpTransport, TheCoreClientFailsEveryRequestOnALaterTick) {
  HttpClient* client = HttpClient::getInstance();
  client->setTransport(nullptr);
  // The cast shows that a null transport is replaced by the offline one, not stored as null.
  ASSERT_NE(dynamic_cast<engine::OfflineHttpTransport*>(client->getTransport()), nullptr);

  struct Answer {
    bool succeeded;
    long code;
    size_t bodySize;
    std::string error;
  };
  // The callbacks hold this vector by reference, so it has to outlive the tick that delivers the
  // answers.
  std::vector<Answer> answers;
  for (const char* url : {"http://127.0.0.1:1/news.txt", "https://example.invalid/"}) {
    auto* request = new HttpRequest;
    request->setUrl(url);
    request->setResponseCallback([&answers](HttpClient*, HttpResponse* response) {
      answers.push_back({response->isSucceed(), response->getResponseCode(),
                         response->getResponseData()->size(), response->getErrorBuffer()});
    });
    client->send(request);
    // Drops the reference that came with new. The request still has to be answered later, so the
    // client can't depend on the sender to keep it alive.
    request->release();
  }
  EXPECT_TRUE(answers.empty());
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  ASSERT_EQ(answers.size(), 2u);
  for (const Answer& a : answers) {
    EXPECT_FALSE(a.succeeded);
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.bodySize, 0u);
    EXPECT_EQ(a.error, "offline");
  }
  EXPECT_EQ(client->getPendingCount(), 0u);
  engine::Director::getInstance()->purge();
}

}  // namespace
