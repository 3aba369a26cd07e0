#pragma once

namespace engine {
class Node;
}

// Places nodes by their top-left corner, measured from the top-left of the visible area.
class LayoutUtils {
 public:
  // Anchor (0, 0), position (x, visible height - scaleY x node height - y), scales scaleX and scaleY.
  // A null node is ignored.
  static void setTopLeftPosition(engine::Node* node, float x, float y, float scaleX, float scaleY);
  static void setTopLeftPosition(engine::Node* node, float x, float y, float scale);
  static void setTopLeftPosition(engine::Node* node, float x, float y);
};
