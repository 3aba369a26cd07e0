/*
 * Builds small resource trees in temporary directories and checks which problems the checker
 * reports for them. A checker gets the tree's root, a flag that turns the search for pictures on
 * and, if wanted, a directory of source code; run then collects the problems and returns whether
 * there were none. References come from layouts, armatures, bitmap fonts, plists and string
 * literals in code. A picture counts as present when it is a file in the tree or a row of
 * images.manifest.
 */
#include "tools/resource_check/ResourceChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

std::string layout(const std::string& root, const std::string& timelines = "[]") {
  return "{\"version\": 1, \"root\": " + root + ", \"timelines\": " + timelines + "}";
}

// A layout whose only widget shows `picture`.
std::string showing(const std::string& picture) {
  return layout(
      "{\"kind\": \"Layout\", \"children\": [{\"kind\": \"ImageView\", \"name\": \"bg\", \"image\": \"" +
      picture + "\"}]}");
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Its page names digits.png without a directory: the clean tree lists that picture in the
// manifest, the faulty one lacks it.
const char* const kFont =
    "common lineHeight=40\npage id=0 file=\"digits.png\"\nchar id=48 x=0 y=0 width=20 height=40\n";

TEST(ResourceChecker, ACleanTreePasses) {
  TempDir tree;
  tree.write("images.manifest",
             "Scene/title/json/title_logo.png 400 200 #ffffff panel\n"
             "Scene/boil/main/wave_00.png 640 1472 #3060c0 box\n"
             "common/fonts/digits.png 200 40 #ffffff box\n"
             "kira.png 16 16 #ffff00 circle\n"
             "shot_frame.png 640 640 #ffffff box\n");
  // The three letters are no real image; the tree still passes, so the presence of the picture
  // counts here, not its content.
  tree.write("Scene/title/title_bg.png", "png");
  tree.write("Scene/title/json/brindo2_title_1.json",
             layout("{\"kind\": \"Layout\", \"children\": ["
                    "{\"kind\": \"ImageView\", \"name\": \"bg\", \"image\": \"title_bg.png\"},"
                    "{\"kind\": \"ImageView\", \"name\": \"logo\", \"image\": \"title_logo.png\"},"
                    "{\"kind\": \"TextBMFont\", \"name\": \"n\", \"fntFile\": \"digits.fnt\"}]}"));
  tree.write("common/fonts/digits.fnt", kFont);
  tree.write("Scene/pot/common/pot_kira.plist",
             "<plist><dict><key>texture</key><string>kira.png</string></dict></plist>");
  tree.write("Scene/navi/navi.ExportJson",
             "{\"version\": 1, \"armatures\": [{\"name\": \"navi\", \"bones\": [{\"name\": \"b\", \"image\": "
             "\"Scene/title/title_bg.png\"}], \"movements\": [{\"name\": \"m\", \"frames\": 3}]}]}");
  // Two layouts without timelines may share a base name.
  tree.write("Scene/other/quest/main/brindo2_quest_1.json", showing("wave_00.png"));
  tree.write("Scene/other/quest/button/brindo2_quest_1.json", showing("wave_00.png"));
  // The code lies in a tree of its own, so its files are not among the resources.
  TempDir code;
  code.write("boil/BoilScene.cpp",
             "auto* a = Sprite::create(\"wave_00.png\");\n"
             "auto* b = Sprite::create(\"title_bg.png\"); auto* c = Sprite::create(\"shot_frame.png\");\n"
             "snprintf(name, sizeof name, \"egg_nama_%02d.png\", kind);  // formats are not checked\n");
  ResourceChecker checker(tree.path(), true);
  checker.setCodeDirectory(code.path());
  EXPECT_TRUE(checker.run()) << joined(checker.problems());
  // Three layouts, a font, a plist and an armature file make 3 + 1 + 1 + 1 = 6; the manifest, the
  // picture and the code are not counted.
  EXPECT_EQ(checker.filesChecked(), 6);
}

TEST(ResourceChecker, ReportsMissingTexturesDuplicateNamesUnknownKeysAndBrokenFiles) {
  TempDir tree;
  tree.write(
      "a/menu.json",
      layout("{\"kind\": \"Layout\", \"children\": ["
             "{\"kind\": \"Button\", \"name\": \"ok\", \"normal\": \"ok_off.png\", \"colour\": [1, 2, 3]},"
             "{\"kind\": \"TextBMFont\", \"name\": \"ok\", \"fntFile\": \"gone.fnt\"}]}"));
  // Shares its base name with a/menu.json and has a timeline, unlike the pair in the clean tree,
  // so the name is a problem.
  tree.write("b/menu.json", layout("{\"kind\": \"Widget\"}", "[{\"name\": \"pop\", \"frames\": 10}]"));
  tree.write("b/broken.json", layout("{\"kind\": \"Slider\"}"));
  tree.write("c/one.ExportJson",
             "{\"version\": 1, \"armatures\": [{\"name\": \"hen\", \"bones\": [{\"name\": \"b\", \"image\": "
             "\"hen_body.png\"}]}]}");
  tree.write("c/two.ExportJson", "{\"version\": 1, \"armatures\": [{\"name\": \"hen\"}]}");
  tree.write("common/fonts/digits.fnt", kFont);
  tree.write("common/fonts/empty.fnt", "common lineHeight=40\n");
  tree.write("d/steam.plist", "<plist><dict><key>texture</key><string>steam.png</string></dict></plist>");
  tree.write("d/broken.plist", "<plist><dict><key>life</key><string>long</string></dict></plist>");
  tree.write("images.manifest", "ok_on.png 10 10 #ffffff star\n");
  TempDir code;
  code.write("Title.cpp", "\n  Sprite::create(\"title_missing.png\");\n");
  ResourceChecker checker(tree.path(), true);
  checker.setCodeDirectory(code.path());
  EXPECT_FALSE(checker.run());
  std::string all = joined(checker.problems());
  const std::string code1 = code.path() + "Title.cpp:2: literal: missing picture \"title_missing.png\"";
  // A duplicate is reported at the later file and names the earlier one, as with b/menu.json and
  // a/menu.json.
  const char* expected[] = {
      "images.manifest:1: shape must be",
      "a/menu.json: /root/children/0/normal: missing picture \"ok_off.png\"",
      "a/menu.json: /root/children/1/fntFile: missing bitmap font \"gone.fnt\"",
      "a/menu.json: /root/children/1: duplicate name \"ok\" among its siblings",
      "a/menu.json: /root/children/0/colour: unknown key \"colour\"",
      "b/broken.json: /root/kind: unknown widget kind \"Slider\"",
      "b/menu.json: /: duplicate layout name \"menu.json\" (also a/menu.json)",
      "c/one.ExportJson: /armatures/0/bones/0/image: missing picture \"hen_body.png\"",
      "c/two.ExportJson: /armatures/0: duplicate armature name \"hen\" (also c/one.ExportJson)",
      "common/fonts/digits.fnt: page: missing picture \"digits.png\"",
      "common/fonts/empty.fnt: not a usable bitmap font",
      "d/broken.plist: key life: expected a number",
      "d/steam.plist: texture: missing picture \"steam.png\"",
      code1.c_str(),
  };
  for (const char* line : expected) EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
  // One problem for each of the 14 lines, so a fault reported twice would fail here.
  EXPECT_EQ(checker.problems().size(), std::size(expected)) << all;

  ResourceChecker withoutPictures(tree.path(), false);
  withoutPictures.setCodeDirectory(code.path());
  withoutPictures.run();
  // Turning the flag off drops the six missing lines, which are four pictures, the bitmap font and
  // the literal in the code, and leaves 14 - 6 = 8.
  EXPECT_EQ(joined(withoutPictures.problems()).find("missing"), std::string::npos);
  EXPECT_EQ(withoutPictures.problems().size(), std::size(expected) - 6);
}

// Bare names are found only where the start-up searches: the root and its search directories.
TEST(ResourceChecker, BarePicturesResolveOnlyInTheSearchDirectories) {
  struct Case {
    const char* picture;   // as the layout names it
    const char* file;      // a file in the tree, or null
    const char* manifest;  // a manifest row's name, or null
    bool found;
  };
  // A name without a directory is found in the root or in a search directory such as
  // Scene/boil/main, but not beside the layout that uses it, here common/news. A name with a
  // directory is taken from the root and does not fall back to its last part. The row
  // common/adx.png shows that the directory common/ad must match as a whole, not as the start of a
  // string.
  const Case cases[] = {
      {"x.png", "Scene/boil/main/x.png", nullptr, true},
      {"x.png", "x.png", nullptr, true},
      {"x.png", "common/news/x.png", nullptr, false},
      {"x.png", "Scene/boil/x.png", nullptr, false},
      {"x.png", nullptr, "common/ad/x.png", true},
      {"x.png", nullptr, "x.png", true},
      {"x.png", nullptr, "common/news/x.png", false},
      {"x.png", nullptr, "common/adx.png", false},
      {"common/news/x.png", nullptr, "common/news/x.png", true},
      {"common/news/x.png", "common/news/x.png", nullptr, true},
      {"common/news/x.png", nullptr, "x.png", false},
      {"common/news/x.png", "common/ad/x.png", nullptr, false},
  };
  for (const Case& c : cases) {
    TempDir tree;
    tree.write("common/news/brindo2_news_1.json", showing(c.picture));
    // A case has either a file or a manifest row, so each source is tried alone.
    if (c.file) tree.write(c.file, "png");
    if (c.manifest) tree.write("images.manifest", std::string(c.manifest) + " 10 10 #ffffff box\n");
    ResourceChecker checker(tree.path(), true);
    // The layout has no other fault, so the result of run depends on the picture alone.
    EXPECT_EQ(checker.run(), c.found) << c.picture << " file " << (c.file ? c.file : "-") << " row "
                                      << (c.manifest ? c.manifest : "-") << "\n"
                                      << joined(checker.problems());
  }
}

TEST(ResourceChecker, AMissingRootIsAProblem) {
  ResourceChecker checker("/nonexistent/resources", true);
  EXPECT_FALSE(checker.run());
  // Asserted, since the next line takes the first problem by index.
  ASSERT_EQ(checker.problems().size(), 1u);
  EXPECT_NE(checker.problems()[0].find("not a directory"), std::string::npos);
}

}  // namespace
}  // namespace engine
