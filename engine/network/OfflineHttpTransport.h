#pragma once

#include <atomic>

#include "engine/network/HttpTransport.h"

namespace engine {

// The transport the HTTP client starts with: no network at all. Every GET fails at once, without a
// status, so nothing waits on an answer that cannot come. The backends install a real one.
class OfflineHttpTransport : public HttpTransport {
 public:
  uint64_t get(const std::string& url, Completion done) override;
  void cancel(uint64_t id) override;

 private:
  std::atomic<uint64_t> mNextId{1};
};

}  // namespace engine
