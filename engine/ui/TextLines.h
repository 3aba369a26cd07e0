#pragma once

#include <string>
#include <vector>

namespace engine {
namespace ui {

// The lines of a widget's text.
class TextLines {
 public:
  // Splits at every '\n'; "" gives one empty line and a trailing '\n' gives an empty last line.
  static std::vector<std::string> split(const std::string& text);
};

}  // namespace ui
}  // namespace engine
