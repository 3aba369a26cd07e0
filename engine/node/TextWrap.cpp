/*
 * Cuts text at each newline, then breaks paragraphs that are too wide by measuring ever longer
 * prefixes.
 */
#include "engine/node/TextWrap.h"

#include "engine/renderer/FontMetrics.h"

namespace engine {

std::vector<std::string> TextWrap::split(const std::string& text) {
  // Width 0 skips the wrapping branch, so the empty Measure is never called.
  return wrap(text, 0, Measure());
}

std::vector<std::string> TextWrap::wrap(const std::string& text, float width, const Measure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (width > 0) {
      // Greedy: break before the word, or failing that the character, that would cross the width.
      while (!paragraph.empty() && measure(paragraph) > width) {
        size_t pos = 0, fit = 0, lastSpace = std::string::npos;
        while (pos < paragraph.size()) {
          size_t next = pos;
          char32_t cp = FontMetrics::nextCodePoint(paragraph, &next);
          if (measure(paragraph.substr(0, next)) > width) break;
          if (cp == ' ') lastSpace = pos;
          pos = next;
          fit = next;
        }
        // Without this a width narrower than the first character would cut nothing and loop
        // forever.
        if (fit == 0) FontMetrics::nextCodePoint(paragraph, &fit);  // at least one character per line
        // With room for 4 equal characters, "ab cd" has fit 4 and lastSpace 2: the line is "ab"
        // and "cd" remains. A space at position 0 does not count, as cutting there would give an
        // empty line.
        size_t cut =
            (lastSpace != std::string::npos && lastSpace > 0 && fit < paragraph.size()) ? lastSpace : fit;
        lines.push_back(paragraph.substr(0, cut));
        size_t rest = cut;
        while (rest < paragraph.size() && paragraph[rest] == ' ') ++rest;
        paragraph = paragraph.substr(rest);
      }
    }
    lines.push_back(paragraph);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

}  // namespace engine
