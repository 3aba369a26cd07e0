#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

namespace engine {

namespace {
// Removed slots are swept once they make up half of the run order and at least this many.
const size_t kMinSweep = 64;
}  // namespace

ActionManager::~ActionManager() {
  removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  if (mByAction.count(action)) {
    log("ActionManager", "runAction: this action is already running on a node; run a clone() of it instead");
    return;
  }
  action->retain();
  mOrder.push_back(std::unique_ptr<Entry>(
      new Entry{action, target, Director::getInstance()->getScheduler()->firstTickForNewWork(), false}));
  Entry* entry = mOrder.back().get();
  mByTarget[target].push_back(entry);
  mByAction[action] = entry;
}

Action* ActionManager::unlist(Entry* entry) {
  Action* action = entry->action;
  entry->action = nullptr;
  ++mRemoved;
  mByAction.erase(action);
  return action;
}

void ActionManager::removeAction(Action* action) {
  auto found = mByAction.find(action);
  if (found == mByAction.end()) return;
  Entry* entry = found->second;
  auto list = mByTarget.find(entry->target);
  if (list != mByTarget.end()) {
    std::vector<Entry*>& entries = list->second;
    entries.erase(std::find(entries.begin(), entries.end(), entry));
    if (entries.empty()) mByTarget.erase(list);
  }
  unlist(entry)->release();
  compactIfSparse();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  auto list = mByTarget.find(target);
  if (list == mByTarget.end()) return;
  // Releasing may free other nodes, which remove their own actions: unlist everything first.
  std::vector<Entry*> entries = std::move(list->second);
  mByTarget.erase(list);
  std::vector<Action*> released;
  released.reserve(entries.size());
  for (Entry* entry : entries) released.push_back(unlist(entry));
  for (Action* action : released) action->release();
  compactIfSparse();
}

void ActionManager::removeAllActions() {
  std::vector<Action*> released;
  for (auto& entry : mOrder)
    if (entry->action) released.push_back(unlist(entry.get()));
  mByTarget.clear();
  for (Action* action : released) action->release();
  compact();
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  auto it = mByTarget.find(target);
  return it == mByTarget.end() ? 0 : it->second.size();
}

void ActionManager::compactIfSparse() {
  if (mRemoved >= kMinSweep && mRemoved * 2 >= mOrder.size()) compact();
}

void ActionManager::compact() {
  if (mIterating > 0 || mRemoved == 0) return;
  mOrder.erase(std::remove_if(mOrder.begin(), mOrder.end(),
                              [](const std::unique_ptr<Entry>& e) { return !e->action; }),
               mOrder.end());
  mRemoved = 0;
}

void ActionManager::update(float dt) {
  unsigned long tick = Director::getInstance()->getScheduler()->getTick();
  ++mIterating;
  // Entries added while stepping are appended and wait for their first tick; slots stay put until the end.
  for (size_t i = 0; i < mOrder.size(); ++i) {
    Entry* entry = mOrder[i].get();
    Action* action = entry->action;
    Node* target = entry->target;
    if (!action || entry->firstTick > tick || !target->isRunning()) continue;
    // Both stay alive through the step even when the step removes the node (B9).
    action->retain();
    target->retain();
    if (!entry->started) {
      entry->started = true;
      action->startWithTarget(target);
    }
    action->step(dt);
    if (entry->action == action && action->isDone()) {
      action->stop();
      // stop() may itself have removed the action.
      if (entry->action == action) removeAction(action);
    }
    target->release();
    action->release();
  }
  --mIterating;
  compactIfSparse();
}

}  // namespace engine
