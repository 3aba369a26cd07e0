/*
 * Feeds armature files to the parser as text and checks the two ways it reports trouble. A fatal
 * fault gives a null result and a message in the report's error, while a tolerable one still gives
 * the armatures and adds a line to the warnings. Each parse gets a fresh report and a file name,
 * which the expected errors carry in front of the place.
 */
#include "engine/editor/ArmatureParser.h"

#include <gtest/gtest.h>

#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

TEST(ArmatureParser, ReadsTheSampleArmature) {
  ParseReport report;
  auto file = ArmatureParser::parse(UiTestFixture::fixture("Scene/sample/sample_chara.ExportJson"),
                                    "c.ExportJson", report);
  ASSERT_TRUE(file) << report.error;
  EXPECT_TRUE(report.warnings.empty());
  ASSERT_EQ(file->armatures.size(), 1u);
  const ArmatureDesc& armature = file->armatures[0];
  EXPECT_EQ(armature.name, "sample_chara");
  EXPECT_FLOAT_EQ(armature.size.y, 160);
  EXPECT_FLOAT_EQ(armature.anchor.y, 0);
  ASSERT_EQ(armature.bones.size(), 2u);
  EXPECT_EQ(armature.bones[1].image, "chara_head.png");
  ASSERT_EQ(armature.movements.size(), 2u);
  EXPECT_EQ(armature.movements[0].name, "wait");
  EXPECT_TRUE(armature.movements[0].loop);
  EXPECT_EQ(armature.movements[0].blend, 5);
  EXPECT_EQ(armature.movements[1].frames, 60);
  EXPECT_EQ(armature.movements[1].tracks[0].keyframes.size(), 3u);
}

TEST(ArmatureParser, MalformedFilesGiveNullAndSayWhere) {
  const std::pair<std::string, const char*> cases[] = {
      {"{", "byte"},
      {"{\"version\": 1}", "/armatures: needs at least one armature"},
      {"{\"version\": 1, \"armatures\": [{}]}", "/armatures/0/name: missing"},
      {"{\"version\": 1, \"armatures\": [{\"name\": \"a\", \"movements\": [{\"name\": \"m\"}]}]}",
       "/armatures/0/movements/0/frames: missing"},
      {"{\"version\": 1, \"armatures\": [{\"name\": \"a\", \"fps\": 0}]}",
       "/armatures/0/fps: number out of range"},
      {"{\"version\": 1, \"armatures\": [{\"name\": \"a\", \"bones\": [{\"image\": \"x.png\"}]}]}",
       "/armatures/0/bones/0/name: missing"},
  };
  for (const auto& [text, where] : cases) {
    ParseReport report;
    EXPECT_EQ(ArmatureParser::parse(text, "bad.ExportJson", report), nullptr) << text;
    // The place must follow the file name directly, but the text after it is free. For the lone
    // brace only the word byte is asked for, not the position.
    EXPECT_NE(report.error.find(std::string("bad.ExportJson: ") + where), std::string::npos) << report.error;
  }
}

TEST(ArmatureParser, WarnsAboutDuplicatesUnknownKeysAndOrphanTracks) {
  // The second bone b, the second movement m and the second armature a each repeat a name among
  // their own kind; the track for z names no bone, and durationTo is not a key the parser knows.
  std::string text =
      "{\"version\": 1, \"armatures\": ["
      "{\"name\": \"a\", \"bones\": [{\"name\": \"b\"}, {\"name\": \"b\"}], \"movements\": ["
      "{\"name\": \"m\", \"frames\": 2, \"tracks\": [{\"bone\": \"z\", \"keyframes\": [{\"frame\": 0}]}]},"
      "{\"name\": \"m\", \"frames\": 2, \"durationTo\": 3}]},"
      "{\"name\": \"a\"}]}";
  ParseReport report;
  auto file = ArmatureParser::parse(text, "w.ExportJson", report);
  ASSERT_TRUE(file) << report.error;
  std::string all;
  for (const std::string& w : report.warnings) all += w + "\n";
  for (const char* line : {"/armatures/0/bones/1: duplicate bone name \"b\"",
                           "/armatures/0/movements/1: duplicate movement name \"m\"",
                           "/armatures/0/movements/1/durationTo: unknown key",
                           "/armatures/0/movements/0/tracks/0: no bone named \"z\"",
                           "/armatures/1: duplicate armature name \"a\""}) {
    EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
  }
  // The count catches surplus warnings: absent fields, such as the bones of the second armature,
  // must pass without one.
  EXPECT_EQ(report.warnings.size(), 5u) << all;
}

}  // namespace
}  // namespace engine
