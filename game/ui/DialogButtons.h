#pragma once

#include <functional>

namespace engine {
class Node;
}

// The yes and no buttons shared by the content dialogs, placed by their top-left corners in a menu over
// the whole window.
class DialogButtons {
 public:
  static constexpr const char* kMenuName = "buttons";
  static constexpr const char* kYesName = "yes";
  static constexpr const char* kNoName = "no";

  // Kind 0: yes centred; kind 1: no on the left, yes on the right; any other kind: no buttons. The menu
  // goes into `dialog` at z-order 10.
  static void add(engine::Node* dialog, int kind, const std::function<void()>& onYes,
                  const std::function<void()>& onNo);
  // The window picture "commonwindow_0N.png" (N a random 0-3) at its place, z-order -10.
  static void addWindow(engine::Node* dialog);
};
