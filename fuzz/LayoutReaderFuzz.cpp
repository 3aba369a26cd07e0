// Feeds arbitrary bytes to the layout and armature readers; any crash, hang or sanitizer report is a bug.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/editor/ArmatureParser.h"
#include "engine/editor/LayoutParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParseReport report;
  auto layout = engine::LayoutParser::parse(text, "fuzz.json", report);
  // A layout is either read or rejected with a reason, never both or neither.
  if (!layout == report.ok()) __builtin_trap();
  auto armature = engine::ArmatureParser::parse(text, "fuzz.ExportJson", report);
  if (!armature == report.ok()) __builtin_trap();
  return 0;
}
