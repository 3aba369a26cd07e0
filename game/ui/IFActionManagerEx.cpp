/*
 * Forwards timeline calls to the engine's manager and keeps a reference to what passes through:
 * the timelines it returns and the end actions of plays that succeeded. releaseActions() empties
 * both lists, stopping the timelines before giving up the references.
 */
#include "game/ui/IFActionManagerEx.h"

#include "engine/action/FiniteTimeAction.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/TimelineAction.h"

using engine::ActionManagerEx;
using engine::TimelineAction;

namespace {

IFActionManagerEx* sInstance = nullptr;

}  // namespace

IFActionManagerEx* IFActionManagerEx::getInstance() {
  if (!sInstance) sInstance = new IFActionManagerEx();
  return sInstance;
}

void IFActionManagerEx::destroyInstance() {
  if (sInstance) sInstance->releaseActions();
  ActionManagerEx::destroyInstance();
  delete sInstance;
  sInstance = nullptr;
}

IFActionManagerEx::~IFActionManagerEx() {
  releaseActions();
}

TimelineAction* IFActionManagerEx::remember(TimelineAction* action) {
  if (action) {
    // One retain per list entry: a timeline fetched twice is listed twice and later released
    // twice, which keeps the count balanced.
    action->retain();
    mActions.push_back(action);
  }
  return action;
}

TimelineAction* IFActionManagerEx::playActionByName(const std::string& file, const std::string& name) {
  return remember(ActionManagerEx::getInstance()->playActionByName(file, name));
}

TimelineAction* IFActionManagerEx::playActionByName(const std::string& file, const std::string& name,
                                                    engine::FiniteTimeAction* endAction) {
  TimelineAction* action = ActionManagerEx::getInstance()->playActionByName(file, name, endAction);
  // When the name is unknown no timeline will run the end action, so no reference to it is taken.
  if (action && endAction) {
    endAction->retain();
    mEndActions.push_back(endAction);
  }
  return remember(action);
}

TimelineAction* IFActionManagerEx::getActionByName(const std::string& file, const std::string& name) {
  return remember(ActionManagerEx::getInstance()->getActionByName(file, name));
}

void IFActionManagerEx::releaseActions() {
  // The members are emptied before any timeline is stopped, so a call that comes back here
  // meanwhile finds empty lists and cannot disturb these loops.
  std::vector<TimelineAction*> actions;
  actions.swap(mActions);
  std::vector<engine::FiniteTimeAction*> endActions;
  endActions.swap(mEndActions);
  // Every timeline is stopped while it and its end action are still held.
  for (TimelineAction* action : actions) action->stop();
  for (engine::FiniteTimeAction* endAction : endActions) endAction->release();
  for (TimelineAction* action : actions) action->release();
  ActionManagerEx::getInstance()->releaseActions();
}
