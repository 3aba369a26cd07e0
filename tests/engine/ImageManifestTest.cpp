/*
 * Checks how a manifest of image names, sizes, colours and shapes is parsed and looked up, and how
 * it decides the look of an image that cannot be loaded. The parsing tests use local manifests.
 * The last test goes through a fixture that fills the shared ImageManifest, which the texture code
 * consults when it has to build a placeholder, and that undoes its changes to shared state
 * afterwards.
 */
#include "engine/renderer/ImageManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

using Shape = PlaceholderHint::Shape;

TEST(ImageManifest, ReadsEntriesAndSkipsMalformedLinesNamingThem) {
  ImageManifest manifest;
  // Rows 1 and 2, a comment and a blank, are passed over without a problem but still count in the
  // line numbers. Row 3 ends in a carriage return and row 4 has extra spaces around its fields;
  // both must parse.
  manifest.loadString(
      "# name  width height colour shape\n"
      "\n"
      "common/ad/ad_empty_00.png 640 100 #80a0c0 panel\r\n"
      "  egg_nama_00.png   120 160 #FFF0D0 egg   \n"
      "short.png 10 10 #ffffff\n"
      "zero.png 0 10 #ffffff box\n"
      "huge.png 10 9000 #ffffff box\n"
      "frac.png 10.5 10 #ffffff box\n"
      "colour.png 10 10 ffffff box\n"
      "colour2.png 10 10 #ggg000 box\n"
      "shape.png 10 10 #ffffff star\n"
      "egg_nama_00.png 1 1 #000000 box\n"
      "gauge.png 300 24 #40c040 bar\n"
      "spacer.png 640 100 #000000 empty\n",
      "test.manifest");
  // The valid rows are 3, 4, 13 and 14; parsing carries on after a bad row.
  ASSERT_EQ(manifest.entries().size(), 4u);
  const ImageManifest::Entry* ad = manifest.find("common/ad/ad_empty_00.png");
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->width, 640);
  EXPECT_EQ(ad->height, 100);
  EXPECT_EQ(ad->hint, (PlaceholderHint{Shape::PANEL, Color3B(0x80, 0xa0, 0xc0)}));
  const ImageManifest::Entry* egg = manifest.find("egg_nama_00.png");
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->hint, (PlaceholderHint{Shape::EGG, Color3B(0xff, 0xf0, 0xd0)}));
  // Row 12 names the same file with size 1 x 1. The earlier row wins, so the width is still 120.
  EXPECT_EQ(egg->width, 120);
  EXPECT_EQ(manifest.find("gauge.png")->hint.shape, Shape::BAR);
  EXPECT_EQ(manifest.find("spacer.png")->hint.shape, Shape::EMPTY);

  // Rows 5 to 12 each break one rule: shape left out, zero size, 9000 too large, fractional size,
  // colour without #, colour with non-hex digits, unknown shape, repeated name.
  const std::vector<std::string> skipped = {
      "test.manifest:5:", "test.manifest:6:",  "test.manifest:7:",  "test.manifest:8:",
      "test.manifest:9:", "test.manifest:10:", "test.manifest:11:", "test.manifest:12:"};
  ASSERT_EQ(manifest.problems().size(), skipped.size());
  // `rfind(prefix, 0)` looks only at position 0, so a result of 0 means the message starts with
  // that file and line.
  for (size_t i = 0; i < skipped.size(); ++i)
    EXPECT_EQ(manifest.problems()[i].rfind(skipped[i] + " ", 0), 0u) << manifest.problems()[i];
  EXPECT_NE(manifest.problems().back().find("listed already"), std::string::npos);
}

TEST(ImageManifest, BareNamesFindPathEntriesButPathsNeedTheirOwnRow) {
  ImageManifest manifest;
  manifest.loadString(
      "Scene/boil/main/wave_00.png 640 1472 #3060c0 box\n"
      "Scene/other/wave_00.png 10 10 #3060c0 box\n"
      "title_bg.png 640 1136 #ffffff box\n",
      "m");
  ASSERT_NE(manifest.find("wave_00.png"), nullptr);
  EXPECT_EQ(manifest.find("wave_00.png")->height, 1472);  // the first row of that base name
  // The manifest has a bare "title_bg.png", but a name with a path is not shortened to its base
  // name when it is looked up.
  EXPECT_EQ(manifest.find("Scene/x/title_bg.png"), nullptr);
  // Two rows end in "wave_00.png", yet neither has this exact path, so there is no match.
  EXPECT_EQ(manifest.find("Scene/boil/wave_00.png"), nullptr);
  EXPECT_EQ(manifest.find("missing.png"), nullptr);
}

TEST(ImageManifest, AnUnreadableFileKeepsTheEntriesAndALoadReplacesThem) {
  TempDir dir;
  ImageManifest manifest;
  manifest.loadString("a.png 1 2 #000000 box\n", "m");
  EXPECT_FALSE(manifest.loadFile(dir.path() + "absent.manifest"));
  // A directory is not a readable manifest, so this fails like the absent file does, and "a.png"
  // survives both.
  EXPECT_FALSE(manifest.loadFile(dir.path()));
  EXPECT_NE(manifest.find("a.png"), nullptr);
  // An empty file does load: it returns true and replaces the old entries with none.
  EXPECT_TRUE(manifest.loadFile(dir.write("empty.manifest", "")));
  EXPECT_TRUE(manifest.entries().empty());
  EXPECT_TRUE(manifest.loadFile(dir.write("images.manifest", "b.png 3 4 #000000 circle\n")));
  EXPECT_EQ(manifest.find("a.png"), nullptr);
  EXPECT_EQ(manifest.find("b.png")->hint.shape, Shape::CIRCLE);
  manifest.clear();
  EXPECT_TRUE(manifest.entries().empty());
}

class PlaceholderSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The search paths belong to the shared FileUtils instance, so they are saved before being
    // replaced and put back in TearDown.
    saved = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    ImageManifest::getInstance()->loadString(
        "wave_00.png 640 1472 #3060c0 box\n"
        "common/ad/ad_empty_00.png 640 100 #808080 panel\n",
        "m");
  }
  // Clearing the manifest matters as much as restoring the paths: rows left behind would change
  // placeholder sizes in tests that run later in the same process.
  void TearDown() override {
    ImageManifest::getInstance()->clear();
    FileUtils::getInstance()->setSearchPaths(saved);
  }
  TempDir dir;
  SceneTestDriver driver{kDesignSize};
  std::vector<std::string> saved;
};

TEST_F(PlaceholderSizeTest, AMissingImageTakesTheManifestSizeAndHint) {
  dir.write("wave_00.png", "not a picture");  // unusable files count as missing
  TextureCache cache;
  Texture2D* wave = cache.addImage("wave_00.png");
  ASSERT_TRUE(wave->isPlaceholder());
  EXPECT_EQ(wave->getContentSize(), Size(640, 1472));
  EXPECT_EQ(wave->getPlaceholderHint().colour, Color3B(0x30, 0x60, 0xc0));
  Texture2D* ad = cache.addImage("common/ad/ad_empty_00.png");
  EXPECT_EQ(ad->getContentSize(), Size(640, 100));
  EXPECT_EQ(ad->getPlaceholderHint().shape, Shape::PANEL);
  // With no row to go by, the placeholder falls back to the default square and a default hint.
  Texture2D* unknown = cache.addImage("unknown.png");
  EXPECT_EQ(unknown->getContentSize(), Size(Texture2D::kPlaceholderSize, Texture2D::kPlaceholderSize));
  EXPECT_EQ(unknown->getPlaceholderHint(), PlaceholderHint());

  // A sheet row sliced out of the placeholder lies inside it, as with the real picture.
  Sprite* row = Sprite::create("wave_00.png", Rect(0, 184 * 7, 640, 184));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getContentSize(), Size(640, 184));
  EXPECT_EQ(row->getTexture()->getContentSize(), Size(640, 1472));
}

}  // namespace
