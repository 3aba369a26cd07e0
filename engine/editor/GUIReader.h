#pragma once

#include <map>
#include <string>

namespace engine {

class Node;
struct WidgetDesc;

namespace ui {
class Widget;
}

// Builds widget trees from layout files (engine/README.md) and registers their timelines with
// ActionManagerEx under the file's base name.
class GUIReader {
 public:
  static GUIReader* getInstance();
  static void destroyInstance();

  // The root widget of the layout found through the search paths (autoreleased), or null when the file is
  // missing or malformed; the log then says what and where. Warnings are logged too.
  ui::Widget* widgetFromJsonFile(const std::string& path);
  // The same from the file's text; `path` names it in messages and keys its timelines.
  ui::Widget* widgetFromJsonString(const std::string& text, const std::string& path);

 private:
  GUIReader() = default;
  // Builds the widget and its children, noting the first widget of each name in file order.
  // Builds the widget and its children, recording each under its bare name and its path (track targets).
  ui::Widget* build(const WidgetDesc& desc, const std::string& path, bool isRoot,
                    std::map<std::string, Node*>& widgetsByName);
};

}  // namespace engine
