/*
 * Records the URL and picks its result under one mutex, then runs the completion on the calling
 * thread before get returns.
 */
#include "engine/network/ScriptedHttpTransport.h"

namespace engine {

void ScriptedHttpTransport::setAnswer(const std::string& url, long statusCode, const std::string& body) {
  std::lock_guard<std::mutex> lock(mMutex);
  mAnswers[url] = Answer{statusCode, body};
}

void ScriptedHttpTransport::setOffline(bool offline) {
  std::lock_guard<std::mutex> lock(mMutex);
  mOffline = offline;
}

std::vector<std::string> ScriptedHttpTransport::requestedUrls() const {
  std::lock_guard<std::mutex> lock(mMutex);
  return mRequested;
}

uint64_t ScriptedHttpTransport::get(const std::string& url, Completion done) {
  HttpResult result;
  uint64_t id;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    id = mNextId++;
    mRequested.push_back(url);
    auto it = mAnswers.find(url);
    // Tested before the table, so being offline overrides a scripted answer; the URL has already
    // been recorded.
    if (mOffline) {
      result.error = "offline";
    } else if (it == mAnswers.end()) {
      result.statusCode = 404;
      result.error = "HTTP status 404";
    } else {
      result.statusCode = it->second.statusCode;
      result.succeeded = result.statusCode >= 200 && result.statusCode <= 299;
      if (result.succeeded) {
        result.body.assign(it->second.body.begin(), it->second.body.end());
      } else {
        result.error = "HTTP status " + std::to_string(result.statusCode);
      }
    }
  }
  // Runs after the lock's scope has ended: the mutex is not recursive, so a completion that calls
  // get or setAnswer would otherwise deadlock.
  done(std::move(result));
  return id;
}

// Nothing is left to stop, because get finishes a transfer before returning its id.
void ScriptedHttpTransport::cancel(uint64_t) {}

}  // namespace engine
