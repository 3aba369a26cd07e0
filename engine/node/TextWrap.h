#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks text into lines, shared by every label and text widget.
class TextWrap {
 public:
  // Width of a run of text, in points.
  using Measure = std::function<float(const std::string&)>;

  // Splits at every '\n'; "" gives one empty line and a trailing '\n' gives an empty last line.
  static std::vector<std::string> split(const std::string& text);
  // The same, and with a positive width each line also breaks before the word (or, for text without
  // spaces, the character) that would cross it; a line holds at least one character. Spaces at a break
  // are dropped.
  static std::vector<std::string> wrap(const std::string& text, float width, const Measure& measure);
};

}  // namespace engine
