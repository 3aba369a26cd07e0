#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace engine {

// Runs GET transfers with libcurl on one worker thread; completions are called on that thread.
// Only http and https are accepted, bodies over the size limit fail, and every transfer has a
// connect and a total time-out so none can hang.
class CurlTransport : public HttpTransport {
 public:
  static constexpr size_t kDefaultMaxBodyBytes = 8 * 1024 * 1024;

  explicit CurlTransport(size_t maxBodyBytes = kDefaultMaxBodyBytes);
  // Aborts every transfer still running without calling its completion.
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  uint64_t get(const std::string& url, Completion done) override;
  void cancel(uint64_t id) override;

  // Applies to transfers started afterwards.
  void setMaxBodyBytes(size_t bytes) { mMaxBodyBytes = bytes; }

 private:
  struct Transfer;

  void run();
  void startPending();
  void finish(void* easy, int curlCode);
  static size_t onBody(char* data, size_t size, size_t count, void* transfer);

  std::atomic<size_t> mMaxBodyBytes;
  void* mMulti = nullptr;
  std::thread mWorker;

  std::mutex mMutex;  // guards everything below
  bool mStopping = false;
  uint64_t mNextId = 1;
  std::vector<Transfer*> mPending;      // queued by get(), not yet added to the multi handle
  std::map<uint64_t, Transfer*> mLive;  // every transfer not yet completed or cancelled
  std::vector<Transfer*> mCancelled;    // cancelled while running; the worker frees them

  std::mutex mCompletionMutex;  // held while a completion runs, so cancel() can wait it out
};

}  // namespace engine
