#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class HttpRequest;
class HttpTransport;
struct HttpResult;

// Sends GET requests on a worker thread and delivers every response on the engine thread, in phase 1
// of a later tick (never inside send), in completion order. Every sent request gets exactly one
// response, failures included, unless its owner cancels it. Engine thread only.
class HttpClient {
 public:
  static HttpClient* getInstance();

  // Retains the request until its response has been delivered or it is cancelled.
  void send(HttpRequest* request);
  // Withdraws every pending send of the request: its callback is not called for them.
  void cancel(HttpRequest* request);
  size_t getPendingCount() const { return mPending.size(); }

  // Replaces the transport (null: the offline one it starts with, which fails every request); pending
  // requests are dropped without callbacks.
  void setTransport(std::unique_ptr<HttpTransport> transport);
  HttpTransport* getTransport() const { return mTransport.get(); }
  // Drops every pending request without callbacks and puts the default transport back.
  void reset();

 private:
  struct Pending {
    HttpRequest* request;
    uint64_t transferId;
  };

  HttpClient();
  ~HttpClient();
  void deliver(uint64_t serial, HttpResult&& result);
  void dropAll();

  std::unique_ptr<HttpTransport> mTransport;
  std::map<uint64_t, Pending> mPending;  // by send serial
  uint64_t mNextSerial = 1;
  uint64_t mGeneration = 0;  // bumped by setTransport so stale answers are ignored
};

}  // namespace engine
