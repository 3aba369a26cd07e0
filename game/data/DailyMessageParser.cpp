/*
 * Walks the lines once with two flags, inside a day and inside a message. Days are matched in
 * order from Sunday, so when one day's block is missing, that day and the ones after it stay
 * empty.
 */
#include "game/data/DailyMessageParser.h"

#include "game/data/NewsFileParser.h"

namespace {
const char* const kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char* const kEnd = "End";
const char* const kMessage = "Message";
const char* const kMessageEnd = "MessageEnd";
}  // namespace

DailyMessageParser::Week DailyMessageParser::parse(const std::string& text) {
  Week week;
  size_t day = 0;
  bool inDay = false;
  bool inMessage = false;
  std::string message;
  auto closeMessage = [&] {
    if (!message.empty()) week[day].push_back(message);
    message.clear();
    inMessage = false;
  };
  for (const std::string& line : NewsFileParser::lines(text)) {
    if (!inDay) {
      inDay = line == kDayNames[day];
      continue;
    }
    // Tested before the message state, so a text line reading exactly "End" closes the day even
    // inside a message.
    if (line == kEnd) {
      closeMessage();
      inDay = false;
      if (++day >= week.size()) break;
      continue;
    }
    if (inMessage) {
      if (line == kMessageEnd) {
        closeMessage();
      } else {
        // Blank lines at the start of a message are lost, because message is still empty when the
        // next line arrives; later ones are kept.
        if (!message.empty()) message += '\n';
        message += line;
      }
      continue;
    }
    inMessage = line == kMessage;
  }
  return week;
}
