#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SchedulerTarget;

// Per-frame updates, timers and the engine-thread work queue.
// Work made during the stepping phases of a tick (actions, updates, timers) is first stepped in the next
// tick; work made anywhere else is stepped in the coming phases. Entries of a target are stepped only while
// the target is running; a null target never pauses.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();

  // Calls target->update(dt) once per tick, in the order of scheduling. Scheduling twice is a no-op.
  void scheduleUpdate(SchedulerTarget* target);
  void unscheduleUpdate(SchedulerTarget* target);
  // A callback under (target, key), replacing an older one with that key. interval 0: every tick with dt;
  // otherwise each time `interval` seconds have passed. once: removed after its first call.
  void schedule(const std::function<void(float)>& callback, SchedulerTarget* target, float interval,
                bool once, const std::string& key);
  void unschedule(const std::string& key, const SchedulerTarget* target);
  bool isScheduled(const std::string& key, const SchedulerTarget* target) const;
  void unscheduleAllForTarget(const SchedulerTarget* target);
  void unscheduleAll();

  // Thread-safe: queues a function for phase 1 of the next tick on the engine thread, in arrival order.
  void performFunctionInEngineThread(std::function<void()> function);

  // Driven by the director.
  void beginTick();
  void runQueuedFunctions();
  // Drops queued work without running it (director purge).
  void discardQueuedFunctions();
  void setStepping(bool stepping) { mStepping = stepping; }
  void updateNodes(float dt);
  void updateTimers(float dt);
  // The tick in which work made now is first stepped.
  unsigned long firstTickForNewWork() const { return mStepping ? mTick + 1 : mTick; }
  unsigned long getTick() const { return mTick; }

 private:
  struct UpdateEntry {
    SchedulerTarget* target;
    unsigned long firstTick;
    bool dead;
  };
  struct Timer {
    std::function<void(float)> callback;
    SchedulerTarget* target;
    std::string key;
    float interval;
    bool once;
    double elapsed;
    bool started;
    unsigned long firstTick;
    bool dead;
  };

  void compact();

  std::vector<UpdateEntry> mUpdates;
  std::vector<Timer> mTimers;
  std::unordered_map<const SchedulerTarget*, int> mEntriesPerTarget;
  int mIterating = 0;
  bool mStepping = false;
  unsigned long mTick = 0;

  std::mutex mQueueMutex;
  std::deque<std::function<void()>> mQueue;
};

}  // namespace engine
