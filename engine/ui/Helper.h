#pragma once

#include <string>

namespace engine {
namespace ui {

class Widget;

// Lookups over a whole widget tree.
class Helper {
 public:
  // The first widget named `name` in `root`'s tree, `root` included: parent before children, children in
  // child order (a scroll view's through its inner container). Null for a null root, an empty name or
  // no match.
  static Widget* seekWidgetByName(Widget* root, const std::string& name);
};

}  // namespace ui
}  // namespace engine
