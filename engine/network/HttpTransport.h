#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The outcome of one GET: succeeded only for a completed transfer with a 2xx status.
// A failed transfer carries an empty body.
struct HttpResult {
  bool succeeded = false;
  long statusCode = 0;
  std::vector<char> body;
  std::string error;
};

// Moves GET requests over some wire. The HTTP client owns one; tests swap in a scripted one.
class HttpTransport {
 public:
  using Completion = std::function<void(HttpResult&&)>;

  virtual ~HttpTransport();

  // Starts a GET of url. `done` is called exactly once, on any thread, unless the transfer is
  // cancelled first. Returns the transfer's id (never 0).
  virtual uint64_t get(const std::string& url, Completion done) = 0;

  // Stops a transfer. Once this returns its completion is not called; an unknown id is ignored.
  virtual void cancel(uint64_t id) = 0;
};

}  // namespace engine
