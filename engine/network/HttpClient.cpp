/*
 * Sends requests through a replaceable transport and passes each result to the request's callback
 * on the engine thread. send() files a retained request under a new serial, the completion is
 * queued on the scheduler, and deliver() finds the entry and builds the response. A missing entry
 * or an outdated generation drops the result.
 */
#include "engine/network/HttpClient.h"

#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/OfflineHttpTransport.h"

namespace engine {

namespace {

void onEngineThread(std::function<void()> work) {
  Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(work));
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  static HttpClient* instance = new HttpClient;  // lives to process end; its worker must not outlive it
  return instance;
}

HttpClient::HttpClient() : mTransport(new OfflineHttpTransport) {}

HttpClient::~HttpClient() {
  dropAll();
}

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  request->retain();
  const uint64_t serial = mNextSerial++;
  const uint64_t generation = mGeneration;
  mPending[serial] = Pending{request, 0};
  auto done = [this, serial, generation](HttpResult&& result) {
    // A queued std::function must be copyable, so its copies share one result instead of
    // duplicating the body.
    auto shared = std::make_shared<HttpResult>(std::move(result));
    onEngineThread([this, serial, generation, shared] {
      if (generation == mGeneration) deliver(serial, std::move(*shared));
    });
  };
  // This failure takes the same queued path as a transport's result.
  if (request->getUrl().empty()) {
    HttpResult failed;
    failed.error = "no address";
    done(std::move(failed));
    return;
  }
  const uint64_t transfer = mTransport->get(request->getUrl(), done);
  // Looked up again because the entry may be gone by the time get() returns.
  auto it = mPending.find(serial);
  if (it != mPending.end()) it->second.transferId = transfer;
}

void HttpClient::cancel(HttpRequest* request) {
  // A request sent twice has two entries, and both are cancelled.
  for (auto it = mPending.begin(); it != mPending.end();) {
    if (it->second.request != request) {
      ++it;
      continue;
    }
    if (it->second.transferId != 0) mTransport->cancel(it->second.transferId);
    HttpRequest* cancelled = it->second.request;
    it = mPending.erase(it);
    cancelled->release();
  }
}

void HttpClient::deliver(uint64_t serial, HttpResult&& result) {
  auto it = mPending.find(serial);
  if (it == mPending.end()) return;  // cancelled
  HttpRequest* request = it->second.request;
  // Erased before the callback, which may send the same request again or cancel it.
  mPending.erase(it);
  auto* response = new HttpResponse(request, result.succeeded, result.statusCode,
                                    result.succeeded ? std::move(result.body) : std::vector<char>(),
                                    std::move(result.error));
  request->release();  // the response holds its own reference
  // A copy, so the callback may replace itself on the request while it runs.
  HttpRequest::Callback callback = request->getResponseCallback();
  if (callback) callback(this, response);
  response->release();
}

void HttpClient::reset() {
  setTransport(nullptr);
}

void HttpClient::dropAll() {
  std::map<uint64_t, Pending> pending;
  // Emptying mPending first keeps it consistent while cancel() and release() run.
  pending.swap(mPending);
  for (auto& entry : pending) {
    if (entry.second.transferId != 0) mTransport->cancel(entry.second.transferId);
    entry.second.request->release();
  }
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
  // Transfers must be cancelled while their transport still exists; the new generation then
  // discards results already queued.
  dropAll();
  ++mGeneration;
  mTransport = transport ? std::move(transport) : std::make_unique<OfflineHttpTransport>();
}

}  // namespace engine
