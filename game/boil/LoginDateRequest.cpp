/*
 * Fetches the server date and the weekly messages and feeds the replies to LoginBonus. Scene start
 * and button use the same date path, so a newer request replaces a pending one. The callbacks hold
 * a pointer to this object, which is why the destructor cancels them.
 */
#include "game/boil/LoginDateRequest.h"

#include <string>

#include "engine/network/HttpResponse.h"
#include "game/boil/LoginBonus.h"
#include "game/data/SaveData.h"
#include "game/ui/HttpManager.h"
#include "game/ui/ServerUrl.h"

namespace {

// A null or failed response reads as an empty body, which parseServerDate turns into 0, the same
// as no date.
std::string bodyOf(engine::HttpResponse* response) {
  if (!response || !response->isSucceed()) return std::string();
  const std::vector<char>& body = *response->getResponseData();
  return std::string(body.begin(), body.end());
}

// Cancels a pending request of the path, then asks again.
void requestAgain(const char* path, const HttpManager::Callback& callback) {
  HttpManager* http = HttpManager::getInstance();
  http->setCancel(path);
  http->setRequest(path, callback);
}

}  // namespace

LoginDateRequest::~LoginDateRequest() {
  cancel();
}

void LoginDateRequest::start(bool network, bool tutorial, const std::function<void()>& showButton) {
  LoginBonus::onSceneStart();
  auto apply = [this, tutorial, showButton](long date) {
    const LoginBonus::DateAction action = LoginBonus::onServerDate(date, tutorial);
    if (action.showButton && showButton) showButton();
    if (action.requestMessages) requestMessages();
  };
  if (!network) return apply(0);
  // The request below cancels the button's pending one, whose callback would have cleared this
  // flag; left set, it would block every later press.
  mButtonPending = false;
  requestAgain(ServerUrl::kSiteDate, [apply](engine::HttpClient*, engine::HttpResponse* response) {
    apply(LoginBonus::parseServerDate(bodyOf(response)));
  });
}

void LoginDateRequest::requestForButton(bool network, const std::function<void(bool)>& open) {
  if (mButtonPending) return;
  if (!network) {
    if (open) open(false);
    return;
  }
  mButtonPending = true;
  requestAgain(ServerUrl::kSiteDate, [this, open](engine::HttpClient*, engine::HttpResponse* response) {
    mButtonPending = false;
    const bool online = LoginBonus::onButtonDate(LoginBonus::parseServerDate(bodyOf(response)));
    if (open) open(online);
  });
}

void LoginDateRequest::requestMessages() {
  requestAgain(ServerUrl::kWeeklyWords, [](engine::HttpClient*, engine::HttpResponse* response) {
    // Success is checked here as well, so a failed reply does not reach the stored messages.
    if (response && response->isSucceed()) SaveData::getInstance()->downloadSetDaily(bodyOf(response));
  });
}

void LoginDateRequest::cancel() {
  HttpManager* http = HttpManager::getInstance();
  http->setCancel(ServerUrl::kSiteDate);
  http->setCancel(ServerUrl::kWeeklyWords);
  mButtonPending = false;
}
