/*
 * Hands out job numbers from a shared counter to sleeping worker threads and the caller. run()
 * publishes the job under the mutex and wakes the workers, then takes numbers itself; drain()
 * holds the lock only to take a number, so jobs run in parallel. The caller leaves once no thread
 * is still inside a job.
 */
#include "engine/backends/render/RenderPool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

constexpr int kMaxDefaultThreads = 8;

}  // namespace

RenderPool::RenderPool(int threads) {
  const int workers = std::clamp(threads, 1, kMaxThreads) - 1;
  for (int i = 0; i < workers; ++i) mWorkers.emplace_back([this] { work(); });
}

RenderPool::~RenderPool() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  for (std::thread& t : mWorkers) t.join();
}

int RenderPool::defaultThreadCount() {
  if (const char* value = std::getenv("BRINDO_RENDER_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    if (end != value && *end == '\0' && n >= 1 && n <= kMaxThreads) return static_cast<int>(n);
  }
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kMaxDefaultThreads);
}

void RenderPool::run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  if (mWorkers.empty() || count == 1) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mJob = &job;
    mCount = count;
    mNext = 0;
    // The caller counts as busy from the start, so a worker that finishes early can't bring the
    // count to zero while the caller still drains.
    mBusy = 1;
    ++mGeneration;
  }
  mWake.notify_all();
  drain(job, count);
  std::unique_lock<std::mutex> lock(mMutex);
  --mBusy;
  mDone.wait(lock, [this] { return mBusy == 0; });
  mJob = nullptr;
}

void RenderPool::drain(const std::function<void(int)>& job, int count) {
  for (;;) {
    int i;
    {
      std::lock_guard<std::mutex> lock(mMutex);
      if (mNext >= count) return;
      i = mNext++;
    }
    job(i);
  }
}

void RenderPool::work() {
  unsigned long seen = 0;
  std::unique_lock<std::mutex> lock(mMutex);
  for (;;) {
    // The generation number keeps a worker from joining the same batch twice, and the null check
    // sends one that wakes after the batch has ended back to sleep.
    mWake.wait(lock, [&] { return mStopping || (mGeneration != seen && mJob); });
    if (mStopping) return;
    seen = mGeneration;
    const std::function<void(int)>& job = *mJob;
    const int count = mCount;
    ++mBusy;
    lock.unlock();
    drain(job, count);
    lock.lock();
    if (--mBusy == 0) mDone.notify_one();
  }
}

}  // namespace engine
