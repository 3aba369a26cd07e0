#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Worker threads that share out numbered jobs: each job runs once, on whichever thread comes free first,
// the calling thread included.
class RenderPool {
 public:
  static constexpr int kMaxThreads = 64;

  // `threads` counts the calling thread; from one to kMaxThreads.
  explicit RenderPool(int threads);
  ~RenderPool();
  RenderPool(const RenderPool&) = delete;
  RenderPool& operator=(const RenderPool&) = delete;

  int getThreadCount() const { return static_cast<int>(mWorkers.size()) + 1; }
  // Runs job(0) ... job(count - 1) and returns when all have finished. Not reentrant.
  void run(int count, const std::function<void(int)>& job);

  // The thread count to use when none is set: BRINDO_RENDER_THREADS when it holds a number from 1 to
  // kMaxThreads, otherwise the machine's cores, at most eight.
  static int defaultThreadCount();

 private:
  void work();
  void drain(const std::function<void(int)>& job, int count);

  std::vector<std::thread> mWorkers;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mDone;
  const std::function<void(int)>* mJob = nullptr;
  int mCount = 0;
  int mNext = 0;
  int mBusy = 0;
  unsigned long mGeneration = 0;
  bool mStopping = false;
};

}  // namespace engine
