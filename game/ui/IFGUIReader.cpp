/*
 * Loads layouts through the engine's reader and tears the layout singletons down in a fixed order.
 */
#include "game/ui/IFGUIReader.h"

#include "engine/editor/GUIReader.h"
#include "game/ui/IFActionManagerEx.h"

namespace {

IFGUIReader* sInstance = nullptr;

}  // namespace

IFGUIReader* IFGUIReader::getInstance() {
  if (!sInstance) sInstance = new IFGUIReader();
  return sInstance;
}

void IFGUIReader::destroyInstance() {
  // Timelines go first, so they are stopped before the reader is destroyed.
  IFActionManagerEx::destroyInstance();
  engine::GUIReader::destroyInstance();
  delete sInstance;
  sInstance = nullptr;
}

engine::ui::Widget* IFGUIReader::widgetFromJsonFile(const std::string& path) {
  return engine::GUIReader::getInstance()->widgetFromJsonFile(path);
}
