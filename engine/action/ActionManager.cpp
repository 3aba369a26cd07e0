#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/node/Node.h"

namespace engine {

ActionManager::~ActionManager() {
  removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  action->retain();
  mEntries.push_back({action, target, Director::getInstance()->getScheduler()->firstTickForNewWork(), false});
  ++mCounts[target];
}

void ActionManager::drop(size_t index) {
  Entry& e = mEntries[index];
  if (!e.action) return;
  Action* action = e.action;
  e.action = nullptr;
  auto it = mCounts.find(e.target);
  if (it != mCounts.end() && --it->second == 0) mCounts.erase(it);
  action->release();
}

void ActionManager::removeAction(Action* action) {
  for (size_t i = 0; i < mEntries.size(); ++i)
    if (mEntries[i].action == action) drop(i);
  compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  if (mCounts.find(target) == mCounts.end()) return;
  for (size_t i = 0; i < mEntries.size(); ++i)
    if (mEntries[i].action && mEntries[i].target == target) drop(i);
  compact();
}

void ActionManager::removeAllActions() {
  for (size_t i = 0; i < mEntries.size(); ++i) drop(i);
  compact();
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  auto it = mCounts.find(target);
  return it == mCounts.end() ? 0 : it->second;
}

void ActionManager::compact() {
  if (mIterating > 0) return;
  mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return !e.action; }),
                 mEntries.end());
}

void ActionManager::update(float dt) {
  unsigned long tick = Director::getInstance()->getScheduler()->getTick();
  ++mIterating;
  for (size_t i = 0; i < mEntries.size(); ++i) {
    Entry e = mEntries[i];
    if (!e.action || e.firstTick > tick || !e.target->isRunning()) continue;
    // Both stay alive through the step even when the step removes the node (B9).
    e.action->retain();
    e.target->retain();
    if (!e.started) {
      mEntries[i].started = true;
      e.action->startWithTarget(e.target);
    }
    e.action->step(dt);
    if (mEntries[i].action == e.action && e.action->isDone()) {
      e.action->stop();
      drop(i);
    }
    e.target->release();
    e.action->release();
  }
  --mIterating;
  compact();
}

}  // namespace engine
