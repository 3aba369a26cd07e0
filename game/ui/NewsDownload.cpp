/*
 * Requests the news list, parses the answer and stores its paths in the save data. One URL is the
 * key for both request and cancel, so start and cancel act on the same download, and both failure
 * paths end in the same notice.
 */
#include "game/ui/NewsDownload.h"

#include <string>

#include "engine/network/HttpResponse.h"
#include "game/data/NewsFileParser.h"
#include "game/data/SaveData.h"
#include "game/platform/SnsIF.h"
#include "game/ui/HttpManager.h"
#include "game/ui/ServerUrl.h"
#include "game/ui/ShellNotice.h"

namespace {

void showNetworkError(const std::function<void(bool)>& done) {
  ShellNotice::show(ShellNotice::kNetworkError, [done] {
    if (done) done(false);
  });
}

}  // namespace

void NewsDownload::start(const std::function<void(bool)>& done) {
  if (!PlatformIF::SnsIF::checkNetwork()) return showNetworkError(done);
  HttpManager* http = HttpManager::getInstance();
  http->setCancel(ServerUrl::kNews);
  http->setRequest(ServerUrl::kNews, [done](engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->isSucceed()) return showNetworkError(done);
    const std::vector<char>& body = *response->getResponseData();
    // Built from the vector's range because the body need not end in a zero byte.
    SaveData::getInstance()->downloadSetInfo(
        NewsFileParser::parse(std::string(body.begin(), body.end())).paths);
    if (done) done(true);
  });
}

void NewsDownload::cancel() {
  HttpManager::getInstance()->setCancel(ServerUrl::kNews);
}
