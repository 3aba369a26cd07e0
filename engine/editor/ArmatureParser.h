#pragma once

#include <memory>
#include <string>

#include "engine/editor/LayoutDesc.h"
#include "engine/editor/ParseReport.h"

namespace engine {

// Reads the armature file format (engine/README.md) into a plain description.
class ArmatureParser {
 public:
  // Parses `text`, naming `file` in messages. Returns null when the file is malformed, with the reason in
  // report.error; warnings (unknown keys, duplicate names, tracks without a bone) do not stop the parse.
  static std::unique_ptr<ArmatureFileDesc> parse(const std::string& text, const std::string& file,
                                                 ParseReport& report);
};

}  // namespace engine
