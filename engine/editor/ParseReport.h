#pragma once

#include <string>
#include <vector>

namespace engine {

// What a parser found wrong with a file. Each message reads "file: /json/pointer: what".
struct ParseReport {
  std::string error;                  // the first fatal problem; empty when the file was read
  std::vector<std::string> warnings;  // unknown keys and other problems the loader works around

  bool ok() const { return error.empty(); }
};

}  // namespace engine
