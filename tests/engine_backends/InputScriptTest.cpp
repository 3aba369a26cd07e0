/*
 * Parses short scripts and drains takeDue once per simulated frame, so the frame on which each
 * command arrives becomes visible. Malformed lines must fail the parse and be named by number in
 * the error.
 */
#include "host/InputScript.h"

#include <gtest/gtest.h>

namespace {

using Kind = InputScript::Command::Kind;

// What each frame receives, as "frame:kind" strings.
std::vector<std::string> replay(InputScript& script, int frames) {
  std::vector<std::string> seen;
  for (int f = 0; f < frames; ++f)
    for (const InputScript::Command& c : script.takeDue())
      seen.push_back(std::to_string(f) + ":" + std::to_string(int(c.kind)));
  return seen;
}

TEST(InputScript, WaitsFramesAndSplitsTapsOverTwoFrames) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(
      script.parse("# start\nwait 2\ntap 10 20  # middle\nback\n\nwait 3\nbackground\nforeground\n", &error));
  // The first wait puts the press on frame 2 and its release on frame 3. The back command shares
  // frame 3, and the second wait counts from there: 3 + 3 = 6.
  const std::vector<std::string> expected = {
      "2:" + std::to_string(int(Kind::DOWN)), "3:" + std::to_string(int(Kind::UP)),
      "3:" + std::to_string(int(Kind::BACK)), "6:" + std::to_string(int(Kind::BACKGROUND)),
      "6:" + std::to_string(int(Kind::FOREGROUND))};
  EXPECT_EQ(replay(script, 10), expected);
  EXPECT_TRUE(script.finished());
}

TEST(InputScript, RejectsMalformedLinesWithTheirNumber) {
  const char* bad[] = {"jump 1 2", "wait", "wait -1", "tap 1", "down 1 2 3", "back now"};
  for (const char* line : bad) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse(std::string("wait 1\n") + line + "\n", &error)) << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
