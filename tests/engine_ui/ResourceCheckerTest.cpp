#include "tools/resource_check/ResourceChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

std::string layout(const std::string& root, const std::string& timelines = "[]") {
  return "{\"version\": 1, \"root\": " + root + ", \"timelines\": " + timelines + "}";
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(ResourceChecker, ACleanTreePasses) {
  TempDir tree;
  tree.write("Scene/title/pics/title_bg.png", "png");
  tree.write("Scene/title/json/brindo2_title_1.json",
             layout("{\"kind\": \"Layout\", \"children\": [{\"kind\": \"ImageView\", \"name\": \"bg\", "
                    "\"image\": \"title_bg.png\"}]}"));
  tree.write("Scene/navi/navi.ExportJson",
             "{\"version\": 1, \"armatures\": [{\"name\": \"navi\", \"bones\": [{\"name\": \"b\", \"image\": "
             "\"Scene/title/pics/title_bg.png\"}], \"movements\": [{\"name\": \"m\", \"frames\": 3}]}]}");
  ResourceChecker checker(tree.path(), true);
  EXPECT_TRUE(checker.run()) << joined(checker.problems());
  EXPECT_EQ(checker.filesChecked(), 2);
}

TEST(ResourceChecker, ReportsMissingTexturesDuplicateNamesUnknownKeysAndBrokenFiles) {
  TempDir tree;
  tree.write(
      "a/menu.json",
      layout("{\"kind\": \"Layout\", \"children\": ["
             "{\"kind\": \"Button\", \"name\": \"ok\", \"normal\": \"ok_off.png\", \"colour\": [1, 2, 3]},"
             "{\"kind\": \"TextBMFont\", \"name\": \"ok\", \"fntFile\": \"digits.fnt\"}]}"));
  tree.write("b/menu.json", layout("{\"kind\": \"Widget\"}"));
  tree.write("b/broken.json", layout("{\"kind\": \"Slider\"}"));
  tree.write("c/one.ExportJson",
             "{\"version\": 1, \"armatures\": [{\"name\": \"hen\", \"bones\": [{\"name\": \"b\", \"image\": "
             "\"hen_body.png\"}]}]}");
  tree.write("c/two.ExportJson", "{\"version\": 1, \"armatures\": [{\"name\": \"hen\"}]}");
  ResourceChecker checker(tree.path(), true);
  EXPECT_FALSE(checker.run());
  std::string all = joined(checker.problems());
  const char* expected[] = {
      "a/menu.json: /root/children/0/normal: missing picture \"ok_off.png\"",
      "a/menu.json: /root/children/1/fntFile: missing bitmap font \"digits.fnt\"",
      "a/menu.json: /root/children/1: duplicate name \"ok\" among its siblings",
      "a/menu.json: /root/children/0/colour: unknown key \"colour\"",
      "b/broken.json: /root/kind: unknown widget kind \"Slider\"",
      "b/menu.json: /: duplicate layout name \"menu.json\" (also a/menu.json)",
      "c/one.ExportJson: /armatures/0/bones/0/image: missing picture \"hen_body.png\"",
      "c/two.ExportJson: /armatures/0: duplicate armature name \"hen\" (also c/one.ExportJson)",
  };
  for (const char* line : expected) EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
  EXPECT_EQ(checker.problems().size(), std::size(expected)) << all;

  ResourceChecker withoutPictures(tree.path(), false);
  withoutPictures.run();
  EXPECT_EQ(joined(withoutPictures.problems()).find("missing"), std::string::npos);
  EXPECT_EQ(withoutPictures.problems().size(), std::size(expected) - 3);
}

TEST(ResourceChecker, AMissingRootIsAProblem) {
  ResourceChecker checker("/nonexistent/resources", true);
  EXPECT_FALSE(checker.run());
  ASSERT_EQ(checker.problems().size(), 1u);
  EXPECT_NE(checker.problems()[0].find("not a directory"), std::string::npos);
}

}  // namespace
}  // namespace engine
