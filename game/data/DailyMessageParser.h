#pragma once

#include <array>
#include <string>
#include <vector>

// Parses the server's weekly-messages file: seven day blocks "Sunday" .. "Saturday", each closed by "End",
// holding messages between "Message" and "MessageEnd" lines.
class DailyMessageParser {
 public:
  using Week = std::array<std::vector<std::string>, 7>;  // 0 = Sunday

  // The messages of each weekday, their lines joined with "\n". Carriage returns at a line end are
  // ignored, a message without text is no entry, and an "End" line closes a message left open.
  static Week parse(const std::string& text);
};
