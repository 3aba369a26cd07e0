#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action in the order it was started. An action starts on its target at its first step, so it
// begins from the node's state at that moment. An action of a node that is not running is kept and waits;
// removing the node's actions (cleanup, destruction) drops them. Actions added while actions are being
// stepped wait for the next tick.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();

  // Holds a reference to the action until it is done or removed.
  void addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  // One step of every active action.
  void update(float dt);

 private:
  struct Entry {
    Action* action;
    Node* target;
    unsigned long firstTick;
    bool started;
  };
  void drop(size_t index);
  void compact();

  std::vector<Entry> mEntries;
  std::unordered_map<const Node*, size_t> mCounts;
  int mIterating = 0;
};

}  // namespace engine
