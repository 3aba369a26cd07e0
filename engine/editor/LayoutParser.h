#pragma once

#include <memory>
#include <string>

#include "engine/editor/LayoutDesc.h"
#include "engine/editor/ParseReport.h"

namespace engine {

// Reads the layout file format (engine/README.md) into a plain description.
class LayoutParser {
 public:
  // Parses `text`, naming `file` in messages. Returns null when the file is malformed, with the reason
  // in report.error; warnings (unknown keys, duplicate names, timeline tracks without a widget) do not
  // stop the parse.
  static std::unique_ptr<LayoutDesc> parse(const std::string& text, const std::string& file,
                                           ParseReport& report);

  // The kind's name as files spell it.
  static const char* kindName(WidgetKind kind);

  // A track names its widget by a bare name (the first widget of that name, parent before children, in
  // file order) or by a path from the root: the names from one of the root's children down, joined by "/"
  // ("btn_shop/btn_on"). This gives the path of a child from its parent's path ("" for the root); it is
  // empty when the child or a widget above it (other than the root) has no name.
  static std::string childPath(const std::string& parentPath, bool parentIsRoot, const std::string& name);

  // The first widget named `name` in pre-order below and including `root`, or null.
  static const WidgetDesc* findByName(const WidgetDesc& root, const std::string& name);
};

}  // namespace engine
