/*
 * Keeps the timelines of loaded layouts, finds them by file and name, and steps the active ones
 * from a single scheduler callback. A timeline can be referenced by three lists: mRegistry for
 * lookup, mCreated until releaseActions(), and mActive while it is stepped. addActive() installs
 * the callback when it is absent, and tick() drops timelines that have gone idle. Timeline
 * callbacks may release everything or destroy the manager, so lists are swapped or copied before
 * they are walked, and deletion waits for the end of the pass.
 */
#include "engine/editor/ActionManagerEx.h"

#include <algorithm>
#include <cstdint>

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/Log.h"
#include "engine/base/LookupAudit.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/editor/TimelineAction.h"

namespace engine {

namespace {

ActionManagerEx* sInstance = nullptr;
const char* const kLogTag = "ActionManagerEx";

}  // namespace

ActionManagerEx* ActionManagerEx::getInstance() {
  if (!sInstance) sInstance = new ActionManagerEx();
  return sInstance;
}

void ActionManagerEx::destroyInstance() {
  ActionManagerEx* manager = sInstance;
  // Cleared first, so getInstance() called during the teardown creates a new manager instead of
  // returning this one.
  sInstance = nullptr;
  if (!manager) return;
  if (manager->mTicking) {
    // Called from a timeline's end action: finish the pass first.
    manager->releaseActions();
    // tick() is still on the call stack and uses the members, so it deletes the manager itself
    // when it ends.
    manager->mDestroyPending = true;
    return;
  }
  delete manager;
}

// Each manager steps under a key of its own, so a new one made while an old one finishes its last pass
// does not replace the old one's schedule.
ActionManagerEx::ActionManagerEx()
    : mScheduleKey("engine.ActionManagerEx." + std::to_string(reinterpret_cast<uintptr_t>(this))) {}

ActionManagerEx::~ActionManagerEx() {
  releaseActions();
  // The scheduled callback holds a bare pointer to this manager and must not outlive it.
  Director::getInstance()->getScheduler()->unschedule(mScheduleKey, nullptr);
}

// Reduces a path to its last component, accepting both slash styles: "ui/shop/menu.json" gives
// "menu.json". Files with the same name in different folders therefore share one registry slot.
std::string ActionManagerEx::keyForFile(const std::string& file) {
  size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

void ActionManagerEx::registerTimelines(const std::string& file,
                                        const std::vector<TimelineAction*>& timelines) {
  std::vector<TimelineAction*>& slot = mRegistry[keyForFile(file)];
  // Only the registry's reference is dropped. mCreated still holds the replaced timelines, so
  // pointers handed out earlier stay valid until releaseActions().
  for (TimelineAction* old : slot) old->release();
  slot = timelines;
  for (TimelineAction* timeline : timelines) {
    timeline->retain();  // for the registry
    timeline->retain();  // for release
    mCreated.push_back(timeline);
  }
}

// Returns a borrowed pointer, or null after logging and recording the miss. If two timelines of a
// file share a name, the first one registered wins.
TimelineAction* ActionManagerEx::getActionByName(const std::string& file, const std::string& name) {
  auto slot = mRegistry.find(keyForFile(file));
  if (slot != mRegistry.end()) {
    for (TimelineAction* timeline : slot->second) {
      if (timeline->getName() == name) return timeline;
    }
  }
  log(kLogTag, "no timeline \"%s\" in \"%s\"%s", name.c_str(), file.c_str(),
      slot == mRegistry.end() ? " (the layout is not loaded)" : "");
  LookupAudit::record(LookupAudit::Kind::TIMELINE, name, keyForFile(file));
  return nullptr;
}

TimelineAction* ActionManagerEx::playActionByName(const std::string& file, const std::string& name) {
  TimelineAction* timeline = getActionByName(file, name);
  if (timeline) timeline->play();
  return timeline;
}

TimelineAction* ActionManagerEx::playActionByName(const std::string& file, const std::string& name,
                                                  FiniteTimeAction* endAction) {
  TimelineAction* timeline = getActionByName(file, name);
  if (timeline) {
    // Set before play(), so the end action is in place when the timeline starts.
    timeline->setEndAction(endAction);
    timeline->play();
  }
  return timeline;
}

void ActionManagerEx::releaseActions() {
  // The members are emptied up front, so code called from here finds no half-released lists. All
  // timelines are invalidated while every reference is still held, and the mCreated references go
  // last.
  std::vector<TimelineAction*> created;
  created.swap(mCreated);
  std::map<std::string, std::vector<TimelineAction*>> registry;
  registry.swap(mRegistry);
  std::vector<TimelineAction*> active;
  active.swap(mActive);
  for (TimelineAction* timeline : created) timeline->invalidate();
  for (auto& slot : registry) {
    for (TimelineAction* timeline : slot.second) timeline->release();
  }
  for (TimelineAction* timeline : active) timeline->release();
  for (TimelineAction* timeline : created) timeline->release();
}

void ActionManagerEx::addActive(TimelineAction* timeline) {
  // A timeline that is already listed is not added again, so it is stepped once per tick and holds
  // one reference here.
  if (std::find(mActive.begin(), mActive.end(), timeline) == mActive.end()) {
    timeline->retain();
    mActive.push_back(timeline);
  }
  // Checked on the scheduler itself: a director purge drops the schedule while this manager lives on.
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  if (!scheduler->isScheduled(mScheduleKey, nullptr)) {
    scheduler->schedule([this](float dt) { tick(dt); }, nullptr, 0, false, mScheduleKey);
  }
}

void ActionManagerEx::tick(float dt) {
  unsigned long now = Director::getInstance()->getScheduler()->getTick();
  // Timelines started during this pass wait for the next tick; the list may change under the callbacks.
  mTicking = true;
  // The copy keeps the loop valid when callbacks alter mActive, and the extra references keep its
  // timelines alive even through releaseActions().
  std::vector<TimelineAction*> stepping = mActive;
  for (TimelineAction* timeline : stepping) timeline->retain();
  for (TimelineAction* timeline : stepping) {
    // Checked at its turn, because an earlier timeline's callback may have stopped this one.
    if (timeline->isActive() && timeline->getFirstTick() <= now) timeline->step(dt);
  }
  for (TimelineAction* timeline : stepping) timeline->release();
  // A releaseActions() from a callback has emptied the list already.
  auto idle =
      std::stable_partition(mActive.begin(), mActive.end(), [](TimelineAction* t) { return t->isActive(); });
  // Copied out before the erase and released after it, so mActive never holds a pointer to a
  // deleted timeline.
  std::vector<TimelineAction*> finished(idle, mActive.end());
  mActive.erase(idle, mActive.end());
  for (TimelineAction* timeline : finished) timeline->release();
  mTicking = false;
  // Must stay the last statement. The destructor unschedules the callback now running, which works
  // because the scheduler invokes a copy and only marks the entry dead while iterating.
  if (mDestroyPending) delete this;
}

}  // namespace engine
