#pragma once

#include <string>
#include <vector>

// Parses the server's news list: a switch line "0" or "1", news paths, and an optional "End" line after
// which everything is ignored.
class NewsFileParser {
 public:
  struct Result {
    int newsSwitch = -1;             // 0 off, 1 on, -1 when the file has no switch line (the last one counts)
    std::vector<std::string> paths;  // in file order; the store sorts them
  };

  // Carriage returns at a line end are ignored and empty lines are no path.
  static Result parse(const std::string& text);

  // The lines of a server text file split at "\n", each without its trailing "\r"s.
  static std::vector<std::string> lines(const std::string& text);
};
