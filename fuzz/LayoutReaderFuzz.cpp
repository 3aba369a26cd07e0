// Feeds arbitrary bytes to the layout and armature readers and builds the widget tree of every layout that
// reads; any crash, hang or sanitizer report is a bug.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/ArmatureParser.h"
#include "engine/editor/GUIReader.h"
#include "engine/editor/LayoutParser.h"
#include "engine/editor/TimelineAction.h"
#include "engine/renderer/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::setLogFile("/dev/null"), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParseReport report;
  auto layout = engine::LayoutParser::parse(text, "fuzz.json", report);
  // A file is either read or rejected with a reason, never both or neither.
  if (!layout == report.ok()) __builtin_trap();
  auto armature = engine::ArmatureParser::parse(text, "fuzz.ExportJson", report);
  if (!armature == report.ok()) __builtin_trap();

  if (layout) {
    engine::ui::Widget* root = engine::GUIReader::getInstance()->widgetFromJsonString(text, "fuzz.json");
    if (!root) __builtin_trap();
    // Play every timeline once to its end.
    engine::ActionManagerEx* manager = engine::ActionManagerEx::getInstance();
    for (const engine::TimelineDesc& timeline : layout->timelines) {
      if (engine::TimelineAction* action = manager->getActionByName("fuzz.json", timeline.name)) {
        action->play();
        action->jumpToTime(action->getTotalTime() / 2);
        action->step(0);
        action->step(3600);
      }
    }
    manager->releaseActions();
  }
  engine::AutoreleasePool::getInstance()->clear();
  // Missing pictures are cached as placeholders under their names; drop them so memory stays flat.
  engine::Director::getInstance()->getTextureCache()->removeAllTextures();
  return 0;
}
