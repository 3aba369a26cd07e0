#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/http/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/testing/SceneTestDriver.h"

// Points the game at a server for the test's lifetime and puts the old setting back afterwards.
class ServerSetting {
 public:
  explicit ServerSetting(const std::string& base) {
    if (const char* old = std::getenv(kName)) {
      mOld = old;
      mHadOld = true;
    }
    setenv(kName, base.c_str(), 1);
  }
  ~ServerSetting() {
    if (mHadOld) {
      setenv(kName, mOld.c_str(), 1);
    } else {
      unsetenv(kName);
    }
  }

 private:
  static constexpr const char* kName = "BRINDO_SERVER_URL";
  std::string mOld;
  bool mHadOld = false;
};

// Sends the HTTP client's requests over the network (the core's default answers every one offline) for the
// test's lifetime. Declared after the scene test driver, whose resets would put the offline transport back.
class RealTransfers {
 public:
  RealTransfers() {
    engine::HttpClient::getInstance()->setTransport(std::make_unique<engine::CurlTransport>());
  }
  ~RealTransfers() { engine::HttpClient::getInstance()->setTransport(nullptr); }
};

// Steps frames until done() holds or a generous time passes (real transfers take real time).
inline bool stepUntil(engine::SceneTestDriver& driver, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    driver.step();
  }
  return true;
}

inline std::string bodyOf(engine::HttpResponse* response) {
  const std::vector<char>& data = *response->getResponseData();
  return std::string(data.begin(), data.end());
}
