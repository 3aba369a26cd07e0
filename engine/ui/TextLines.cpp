/*
 * Cuts text into lines in one forward scan that keeps empty pieces.
 */
#include "engine/ui/TextLines.h"

namespace engine {
namespace ui {

std::vector<std::string> TextLines::split(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    // After a trailing newline start equals text.size(), where substr still yields an empty
    // string.
    start = end + 1;
  }
}

}  // namespace ui
}  // namespace engine
