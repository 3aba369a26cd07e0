/*
 * Cuts server text into lines and takes each as switch, path or nothing until "End".
 */
#include "game/data/NewsFileParser.h"

#include "game/data/SaveData.h"

std::vector<std::string> NewsFileParser::lines(const std::string& text) {
  std::vector<std::string> pieces = SaveData::split(text, '\n');
  for (std::string& line : pieces) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return pieces;
}

NewsFileParser::Result NewsFileParser::parse(const std::string& text) {
  Result result;
  for (const std::string& line : lines(text)) {
    if (line == "End") break;
    // Only the exact texts count, wherever they stand; "01" would be taken as a path.
    if (line == "0" || line == "1") {
      result.newsSwitch = line == "1" ? 1 : 0;
    } else if (!line.empty()) {
      result.paths.push_back(line);
    }
  }
  return result;
}
