/*
 * Steps updates and timers from two vectors and runs functions queued by other threads.
 * Unscheduling marks entries dead; compact() erases them once no loop is walking the vectors, so
 * callbacks may schedule and unschedule. mEntriesPerTarget counts the live entries of a target and
 * has to change together with the dead flags. beginTick() must come before the stepping calls,
 * because an entry waits until mTick reaches its firstTick.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/SchedulerTarget.h"

namespace engine {

namespace {
// Float time steps do not add up exactly; a timer due within this margin fires.
const double kTimeEpsilon = 1e-6;

bool targetActive(const SchedulerTarget* target) {
  return !target || target->isRunning();
}
}  // namespace

Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(SchedulerTarget* target) {
  for (const UpdateEntry& e : mUpdates)
    if (!e.dead && e.target == target) return;
  // During the stepping of tick 5 the entry gets firstTick 6, so the running loop skips it even if
  // it reaches it.
  mUpdates.push_back({target, firstTickForNewWork(), false});
  ++mEntriesPerTarget[target];
}

void Scheduler::unscheduleUpdate(SchedulerTarget* target) {
  for (UpdateEntry& e : mUpdates) {
    if (!e.dead && e.target == target) {
      e.dead = true;
      if (--mEntriesPerTarget[target] == 0) mEntriesPerTarget.erase(target);
    }
  }
  compact();
}

void Scheduler::schedule(const std::function<void(float)>& callback, SchedulerTarget* target, float interval,
                         bool once, const std::string& key) {
  unschedule(key, target);
  mTimers.push_back(
      {callback, target, key, std::max(0.0f, interval), once, 0, false, firstTickForNewWork(), false});
  ++mEntriesPerTarget[target];
}

void Scheduler::unschedule(const std::string& key, const SchedulerTarget* target) {
  for (Timer& t : mTimers) {
    if (!t.dead && t.target == target && t.key == key) {
      t.dead = true;
      if (--mEntriesPerTarget[target] == 0) mEntriesPerTarget.erase(target);
    }
  }
  compact();
}

bool Scheduler::isScheduled(const std::string& key, const SchedulerTarget* target) const {
  for (const Timer& t : mTimers)
    if (!t.dead && t.target == target && t.key == key) return true;
  return false;
}

void Scheduler::unscheduleAllForTarget(const SchedulerTarget* target) {
  // The count spares a target without entries the scan of both vectors.
  if (mEntriesPerTarget.find(target) == mEntriesPerTarget.end()) return;
  mEntriesPerTarget.erase(target);
  for (UpdateEntry& e : mUpdates)
    if (e.target == target) e.dead = true;
  for (Timer& t : mTimers)
    if (t.target == target) t.dead = true;
  compact();
}

void Scheduler::unscheduleAll() {
  for (UpdateEntry& e : mUpdates) e.dead = true;
  for (Timer& t : mTimers) t.dead = true;
  mEntriesPerTarget.clear();
  compact();
}

void Scheduler::compact() {
  // Erasing now would shift the indexes of a running loop, which calls compact() itself when it
  // ends.
  if (mIterating > 0) return;
  mUpdates.erase(
      std::remove_if(mUpdates.begin(), mUpdates.end(), [](const UpdateEntry& e) { return e.dead; }),
      mUpdates.end());
  mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(), [](const Timer& t) { return t.dead; }),
                mTimers.end());
}

void Scheduler::performFunctionInEngineThread(std::function<void()> function) {
  std::lock_guard<std::mutex> lock(mQueueMutex);
  mQueue.push_back(std::move(function));
}

void Scheduler::beginTick() {
  ++mTick;
}

void Scheduler::runQueuedFunctions() {
  // The queue is emptied under the lock but run outside it, so a function can queue another
  // without deadlock; that one waits for the next tick.
  std::deque<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(mQueueMutex);
    work.swap(mQueue);
  }
  for (auto& function : work) function();
}

void Scheduler::discardQueuedFunctions() {
  // Declared before the lock, so the dropped functions are destroyed after the mutex is released.
  std::deque<std::function<void()>> work;
  std::lock_guard<std::mutex> lock(mQueueMutex);
  work.swap(mQueue);
}

void Scheduler::updateNodes(float dt) {
  ++mIterating;
  for (size_t i = 0; i < mUpdates.size(); ++i) {
    // A copy, because update() may schedule more and move the vector's storage.
    UpdateEntry e = mUpdates[i];
    if (e.dead || e.firstTick > mTick || !targetActive(e.target)) continue;
    e.target->retain();
    e.target->update(dt);
    e.target->release();
  }
  --mIterating;
  compact();
}

void Scheduler::updateTimers(float dt) {
  ++mIterating;
  for (size_t i = 0; i < mTimers.size(); ++i) {
    if (mTimers[i].dead || mTimers[i].firstTick > mTick || !targetActive(mTimers[i].target)) continue;
    Timer& t = mTimers[i];
    // The first eligible tick only starts the clock. With interval 0.5 and dt 0.2, elapsed goes 0,
    // 0.2, 0.4, 0.6; the fourth tick fires with 0.6 and keeps 0.1.
    if (t.started)
      t.elapsed += dt;
    else
      t.started = true;
    bool fire = t.interval <= 0 || t.elapsed + kTimeEpsilon >= t.interval;
    if (!fire) continue;
    float passed = t.interval <= 0 ? dt : static_cast<float>(t.elapsed);
    if (t.interval > 0) t.elapsed = std::max(0.0, t.elapsed - t.interval);
    SchedulerTarget* target = t.target;
    std::function<void(float)> callback = t.callback;  // the entry may be replaced inside the call
    if (t.once) {
      // Retired before the call, so the callback can schedule the same key again without the count
      // dropping twice.
      t.dead = true;
      if (--mEntriesPerTarget[target] == 0) mEntriesPerTarget.erase(target);
    }
    if (target) target->retain();
    callback(passed);
    if (target) target->release();
  }
  --mIterating;
  compact();
}

}  // namespace engine
