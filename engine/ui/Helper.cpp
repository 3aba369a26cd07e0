/*
 * Finds a widget by name through a recursive depth-first search and reports a miss to the root
 * widget.
 */
#include "engine/ui/Helper.h"

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

namespace {
Widget* seek(Node* node, const std::string& name) {
  // A node that is not a widget cannot match, but its children are still searched.
  auto* widget = dynamic_cast<Widget*>(node);
  if (widget && widget->getName() == name) return widget;
  for (Node* child : node->getChildren())
    if (Widget* found = seek(child, name)) return found;
  return nullptr;
}
}  // namespace

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
  if (!root || name.empty()) return nullptr;
  Widget* found = seek(root, name);
  if (!found) root->auditMissingChild(name);
  return found;
}

}  // namespace ui
}  // namespace engine
