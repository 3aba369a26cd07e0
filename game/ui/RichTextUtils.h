#pragma once

#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
namespace ui {
class RichText;
}
}  // namespace engine

// Text with colour tags ("<red>", "<default>", ...) turned into rich-text elements. A tag switches the
// colour until the next tag or the end of the text; there is no closing form.
class RichTextUtils {
 public:
  // Appends the pieces of `text` between separators to `out`; the piece after the last separator is
  // always added, so "" gives [""] and "a\n" gives ["a", ""].
  static void split(std::vector<std::string>& out, const std::string& text, char separator);
  // For a known tag name (without brackets) sets `color` and answers true; "default" gives
  // `defaultColor`. Otherwise leaves `color` alone and answers false.
  static bool checkTagColor(const std::string& name, engine::Color3B& color,
                            const engine::Color3B& defaultColor);
  // Pushes one text element per run of `text` into `richText`, tagged 0, 1, 2, ... A "<" without a
  // closing ">", or an unknown tag, ends the walk: the rest of the text is one element, unchanged, in
  // the colour in force.
  static void addRichElements(engine::ui::RichText* richText, const std::string& text,
                              const std::string& fontName, int fontSize, const engine::Color3B& defaultColor);
  // One rich-text line per "\n" piece, each sized to `node`, anchored top-left and added to `node` at
  // (position - node size / 2), `lineSpacing` lower per line. Returns the lines in order (owned by `node`).
  static std::vector<engine::ui::RichText*> addRichText(engine::Node* node, const engine::Vec2& position,
                                                        const std::string& text, const std::string& fontName,
                                                        int fontSize, int lineSpacing,
                                                        const engine::Color3B& defaultColor);
};
