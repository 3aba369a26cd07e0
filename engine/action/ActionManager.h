#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action in the order it was started. An action starts on its target at its first step, so it
// begins from the node's state at that moment. An action of a node that is not running is kept and waits;
// removing the node's actions (cleanup, destruction) drops them. Actions added while actions are being
// stepped wait for the next tick. Each node's actions are also listed per node, so removing them costs what
// that node has, not what the scene has.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();

  // Holds a reference to the action until it is done or removed. An action drives one node at a time:
  // one that is already running (on this node or another) is refused and logged; run a clone() instead.
  void addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  // One step of every active action.
  void update(float dt);

 private:
  struct Entry {
    Action* action;  // null once removed; the slot goes at the next compaction
    Node* target;
    unsigned long firstTick;
    bool started;
  };
  // Marks the entry removed and forgets its action, which it hands back to be released; the caller takes
  // the entry out of its node's list.
  Action* unlist(Entry* entry);
  void compactIfSparse();
  void compact();

  std::vector<std::unique_ptr<Entry>> mOrder;
  std::unordered_map<const Node*, std::vector<Entry*>> mByTarget;
  std::unordered_map<const Action*, Entry*> mByAction;
  size_t mRemoved = 0;
  int mIterating = 0;
};

}  // namespace engine
