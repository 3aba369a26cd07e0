#pragma once

#include <string>

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// The game's way in to the engine's layout reader, and the one call that releases every loader's state
// before a scene replaces itself.
class IFGUIReader {
 public:
  static IFGUIReader* getInstance();
  // Releases the timelines (IFActionManagerEx::destroyInstance), then the engine's layout reader, then
  // this wrapper. Handles kept from the old layouts must not be used afterwards.
  static void destroyInstance();

  // The root widget of the layout file (autoreleased), or null when it is missing or malformed.
  engine::ui::Widget* widgetFromJsonFile(const std::string& path);

 private:
  IFGUIReader() = default;
};
