#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace engine {

// A transport for tests: answers each GET at once from a table of scripted answers.
// Unknown addresses answer 404; offline, every request fails without a status.
class ScriptedHttpTransport : public HttpTransport {
 public:
  // Answers url with the status and body (success for a 2xx status).
  void setAnswer(const std::string& url, long statusCode, const std::string& body);
  void setOffline(bool offline);
  // Every URL asked for, in order.
  std::vector<std::string> requestedUrls() const;

  uint64_t get(const std::string& url, Completion done) override;
  void cancel(uint64_t id) override;

 private:
  struct Answer {
    long statusCode;
    std::string body;
  };
  mutable std::mutex mMutex;
  std::map<std::string, Answer> mAnswers;
  std::vector<std::string> mRequested;
  bool mOffline = false;
  uint64_t mNextId = 1;
};

}  // namespace engine
