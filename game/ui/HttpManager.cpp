/*
 * Sends GET requests and routes each answer to the callback stored under its address. setRequest
 * tags the request with the full address; onResponse looks that tag up, removes the entry and runs
 * it. An answer without an entry is dropped, so cancelling needs no access to the transfer itself.
 */
#include "game/ui/HttpManager.h"

#include <utility>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "game/ui/ServerUrl.h"

HttpManager* HttpManager::getInstance() {
  static HttpManager* instance = new HttpManager();
  return instance;
}

std::list<THttpManagerData>::iterator HttpManager::find(const std::string& url) {
  auto it = mRequests.begin();
  while (it != mRequests.end() && it->url != url) ++it;
  return it;
}

void HttpManager::setRequest(const std::string& path, const Callback& callback) {
  std::string url = ServerUrl::forPath(path);
  // Only the storing is conditional: asking twice for one address sends two GETs, and the first
  // answer uses up the single callback.
  if (url != mDelivering && find(url) == mRequests.end()) mRequests.push_back({callback, url});
  auto* request = new engine::HttpRequest();
  request->setUrl(url);
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setTag(url);
  request->setResponseCallback(
      [this](engine::HttpClient* client, engine::HttpResponse* response) { onResponse(client, response); });
  engine::HttpClient::getInstance()->send(request);
  request->release();
}

void HttpManager::setCancel(const std::string& path) {
  auto it = find(ServerUrl::forPath(path));
  if (it != mRequests.end()) mRequests.erase(it);
}

bool HttpManager::isPending(const std::string& path) const {
  std::string url = ServerUrl::forPath(path);
  for (const THttpManagerData& data : mRequests) {
    if (data.url == url) return true;
  }
  return false;
}

void HttpManager::onResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  auto it = find(response->getHttpRequest()->getTag());
  if (it == mRequests.end()) return;
  // Moved out first, because erasing the entry destroys the callback it holds.
  Callback callback = std::move(it->callback);
  mRequests.erase(it);
  // The previous address is put back afterwards, so a delivery nested inside a callback does not
  // clear the outer one.
  std::string outer = std::exchange(mDelivering, response->getHttpRequest()->getTag());
  if (callback) callback(client, response);
  mDelivering = outer;
}
