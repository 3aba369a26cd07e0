// Parses arbitrary bytes as the server's weekly messages.
#include <cstdint>
#include <string>

#include "game/data/DailyMessageParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const DailyMessageParser::Week week = DailyMessageParser::parse(text);
  for (const auto& day : week) {
    for (const std::string& message : day) {
      // A message must be non-empty and no longer than the whole input: 6 bytes out of a 5-byte
      // input would trap.
      if (message.empty() || message.size() > size) __builtin_trap();
    }
  }
  return 0;
}
