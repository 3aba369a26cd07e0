#pragma once

#include <functional>
#include <list>
#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// One pending request: the callback its answer goes to, under the address it was asked for.
struct THttpManagerData {
  std::function<void(engine::HttpClient*, engine::HttpResponse*)> callback;
  std::string url;
};

// The game's GET requests, with at most one pending callback per address, so that an owner that leaves
// can forget its request. Owners cancel the addresses they asked for when they leave. Engine thread only.
class HttpManager {
 public:
  using Callback = std::function<void(engine::HttpClient*, engine::HttpResponse*)>;

  static HttpManager* getInstance();

  // Sends a GET for the address of path (ServerUrl::forPath), tagged with that address. The callback is
  // kept unless one is already pending for the address (the pending one stays) or the address's answer
  // is being delivered right now (the callback asking again is dropped; its answer is ignored).
  void setRequest(const std::string& path, const Callback& callback);
  // Forgets the pending callback of path's address; its answer is then ignored. Nothing when none.
  void setCancel(const std::string& path);
  bool isPending(const std::string& path) const;
  size_t getPendingCount() const { return mRequests.size(); }
  // Forgets every pending callback (between tests).
  void resetForTest() { mRequests.clear(); }

 private:
  HttpManager() = default;
  // Takes the entry out before calling it, so the callback may request or cancel any address.
  void onResponse(engine::HttpClient* client, engine::HttpResponse* response);
  std::list<THttpManagerData>::iterator find(const std::string& url);

  std::list<THttpManagerData> mRequests;
  std::string mDelivering;  // the address whose callback is running, "" otherwise
};
