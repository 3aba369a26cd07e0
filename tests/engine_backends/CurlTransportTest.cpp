/*
 * Runs the curl transport against a small HTTP server on the loopback interface and checks the
 * result handed to the completion callback. Held paths keep a transfer open until the server
 * releases it, which lets the tests cancel it or destroy the transport midway.
 */
#include "engine/backends/http/CurlTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "tests/engine_backends/LoopbackHttpServer.h"

namespace {

using engine::CurlTransport;
using engine::HttpResult;

// Starts a GET and waits for its completion.
HttpResult fetch(CurlTransport& transport, const std::string& url) {
  // The callback refers to this local promise, so fetch must not return before it has run;
  // future.get() sees to that.
  std::promise<HttpResult> promise;
  auto future = promise.get_future();
  transport.get(url, [&promise](HttpResult&& r) { promise.set_value(std::move(r)); });
  EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  return future.get();
}

TEST(CurlTransport, AnswersSuccessAndFailuresOverLoopback) {
  LoopbackHttpServer server;
  server.serve("/hello.txt", 200, "hello, eggs");
  server.serve("/big", 200, std::string(5000, 'x'));
  // Bodies are capped at 4096 bytes. The 5000 bytes of /big go over that, so the result fails with
  // an empty body but keeps status 200. Status 0 means that no HTTP answer came at all.
  CurlTransport transport(4096);

  struct Case {
    std::string url;
    bool succeeded;
    long status;
    std::string body;
  };
  const Case cases[] = {
      {server.url("/hello.txt"), true, 200, "hello, eggs"},
      {server.url("/missing"), false, 404, ""},
      {server.url("/big"), false, 200, ""},
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/x", false, 0, ""},
      {"file:///etc/hostname", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpResult r = fetch(transport, c.url);
    EXPECT_EQ(r.succeeded, c.succeeded);
    EXPECT_EQ(r.statusCode, c.status);
    EXPECT_EQ(std::string(r.body.begin(), r.body.end()), c.body);
    EXPECT_EQ(r.error.empty(), c.succeeded);
  }
}

TEST(CurlTransport, CancelledTransferNeverCompletesAndOthersGoOn) {
  LoopbackHttpServer server;
  server.serveHeld("/slow");
  server.serve("/after", 200, "after");
  CurlTransport transport;

  std::atomic<int> slowCompletions{0};
  uint64_t id = transport.get(server.url("/slow"), [&](HttpResult&&) { ++slowCompletions; });
  // Once the server has seen the request, the cancel is sure to hit a running transfer.
  ASSERT_TRUE(server.waitForRequests("/slow", 1));
  transport.cancel(id);
  server.release();

  HttpResult after = fetch(transport, server.url("/after"));
  EXPECT_TRUE(after.succeeded);
  EXPECT_EQ(slowCompletions.load(), 0);
  transport.cancel(id);  // a second cancel, and one of a finished transfer, are ignored
}

TEST(CurlTransport, DestroyingWithTransfersRunningCallsNoCompletion) {
  LoopbackHttpServer server;
  server.serveHeld("/slow");
  // Declared outside the block so that it outlives the transport, whose callbacks refer to it.
  std::atomic<int> completions{0};
  {
    CurlTransport transport;
    transport.get(server.url("/slow"), [&](HttpResult&&) { ++completions; });
    ASSERT_TRUE(server.waitForRequests("/slow", 1));
    // This one is not waited for, so destruction may also meet a transfer that has barely started.
    transport.get(server.url("/slow"), [&](HttpResult&&) { ++completions; });
  }
  server.release();
  EXPECT_EQ(completions.load(), 0);
}

}  // namespace
