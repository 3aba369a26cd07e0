// Parses arbitrary bytes as the server's news list.
#include <cstdint>
#include <string>

#include "game/data/NewsFileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  NewsFileParser::Result result = NewsFileParser::parse(text);
  for (const std::string& path : result.paths) {
    // The empty test comes first because back() needs a character; a path must also have lost its
    // carriage return and not be the end marker.
    if (path.empty() || path == "End" || path.back() == '\r') __builtin_trap();
  }
  return 0;
}
