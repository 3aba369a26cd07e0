/*
 * Checks the layout parser and the keyframe sampler that reads the timelines it produces. Parsing
 * gives either a layout, with tolerable faults listed as warnings, or a null result and an error
 * made of the file name, a pointer to the place and what is wrong there. The sampler takes the
 * keyframes of one track and a frame number and returns a pose with a value for each property.
 * Small documents are built in place by withRoot; the sample file serves the reading and the
 * sampling tests.
 */
#include "engine/editor/LayoutParser.h"

#include <gtest/gtest.h>

#include "engine/editor/KeyframeSampler.h"
#include "tests/engine_ui/UiTestFixture.h"

namespace engine {
namespace {

// Wraps a root widget in a minimal layout document.
std::string withRoot(const std::string& root, const std::string& timelines = "[]") {
  // Both pieces go in as raw JSON without quoting, which lets a case pass a wrongly typed or
  // incomplete widget.
  return "{\"version\": 1, \"root\": " + root + ", \"timelines\": " + timelines + "}";
}

TEST(LayoutParser, ReadsTheSampleLayout) {
  ParseReport report;
  auto layout = LayoutParser::parse(UiTestFixture::fixture("Scene/sample/sample_layout.json"),
                                    "sample_layout.json", report);
  ASSERT_TRUE(layout) << report.error;
  EXPECT_TRUE(report.warnings.empty());

  const WidgetDesc& root = layout->root;
  EXPECT_EQ(root.kind, WidgetKind::Layout);
  ASSERT_EQ(root.children.size(), 2u);
  const WidgetDesc& panel = root.children[0];
  EXPECT_EQ(panel.name, "panel");
  EXPECT_EQ(panel.tag, 7);
  EXPECT_FLOAT_EQ(panel.position.x, 100);
  // The colour is optional and must be present before it is dereferenced.
  ASSERT_TRUE(panel.backgroundColor);
  EXPECT_EQ(panel.backgroundColor->a, 128);
  const WidgetDesc& icon = panel.children[1];
  EXPECT_EQ(icon.kind, WidgetKind::ImageView);
  EXPECT_EQ(icon.image, "icon.png");
  EXPECT_EQ(icon.opacity, 200);
  EXPECT_EQ(icon.color.g, 0);
  ASSERT_TRUE(icon.textureRect);
  EXPECT_FLOAT_EQ(icon.textureRect->width, 64);
  const WidgetDesc& label = panel.children[2];
  EXPECT_EQ(label.text, "こんにちは");
  EXPECT_EQ(label.align, DescAlign::Center);
  EXPECT_FLOAT_EQ(label.fontSize, 28);
  const WidgetDesc& list = root.children[1];
  EXPECT_EQ(list.kind, WidgetKind::ScrollView);
  EXPECT_TRUE(list.bounce);
  // Compared as an optional, so a list without the key would fail as well as one set to false.
  EXPECT_EQ(list.touchEnabled, std::optional<bool>(true));

  ASSERT_EQ(layout->timelines.size(), 2u);
  EXPECT_EQ(layout->timelines[0].name, "pop");
  EXPECT_EQ(layout->timelines[0].frames, 60);
  EXPECT_FALSE(layout->timelines[0].loop);
  EXPECT_TRUE(layout->timelines[1].loop);
  EXPECT_FLOAT_EQ(layout->timelines[1].unitTime, 1.0f / 60);
  // The search goes below the root's direct children and returns the address of the widget in the
  // tree, not of a copy.
  EXPECT_EQ(LayoutParser::findByName(root, "count"), &list.children[1]);
}

struct Malformed {
  std::string text;
  const char* where;  // expected in the error: pointer and what
};

TEST(LayoutParser, MalformedFilesGiveNullAndSayWhatAndWhere) {
  // Pointers count from zero: the bad fontSize in the first child is /root/children/0/fontSize.
  // Several cases lie beyond a limit, such as opacity 256, colour part 300 or a key at frame 11 of
  // 10. Two keys at frame 5 fail because frames must rise strictly. Text that ends too early is
  // reported by byte, as there is no complete element to point to.
  const Malformed cases[] = {
      {"", "byte"},
      {"{\"version\": 1, \"root\": {\"kind\": \"Widget\"", "byte"},
      {"{\"version\": 1e999}", "not readable JSON"},
      {"[]", "/: expected an object"},
      {"{\"root\": {\"kind\": \"Widget\"}}", "/version: missing"},
      {"{\"version\": 2, \"root\": {\"kind\": \"Widget\"}}", "/version: unsupported version 2"},
      {"{\"version\": 1}", "/root: missing"},
      {"{\"version\": 1, \"root\": []}", "/root: expected an object"},
      {withRoot("{\"name\": \"x\"}"), "/root/kind: missing"},
      {withRoot("{\"kind\": \"Slider\"}"), "/root/kind: unknown widget kind \"Slider\""},
      {withRoot("{\"kind\": \"Widget\", \"children\": [{\"kind\": \"Text\", \"fontSize\": \"big\"}]}"),
       "/root/children/0/fontSize: expected a number"},
      {withRoot("{\"kind\": \"Widget\", \"position\": [1]}"), "/root/position: expected [x, y]"},
      {withRoot("{\"kind\": \"Widget\", \"size\": [-1, 2]}"), "/root/size: a size is never negative"},
      {withRoot("{\"kind\": \"Widget\", \"opacity\": 256}"), "/root/opacity: number out of range"},
      {withRoot("{\"kind\": \"Widget\", \"color\": [1, 2, 300]}"), "/root/color/2: expected a whole"},
      {withRoot("{\"kind\": \"Widget\", \"visible\": 1}"), "/root/visible: expected true or false"},
      {withRoot("{\"kind\": \"Widget\", \"children\": {}}"), "/root/children: expected an array"},
      {withRoot("{\"kind\": \"Text\", \"align\": \"middle\"}"), "/root/align: \"middle\" is none of"},
      {withRoot("{\"kind\": \"Widget\", \"tag\": 1.5}"), "/root/tag: expected a whole number"},
      {withRoot("{\"kind\": \"Widget\"}", "[{\"name\": \"t\"}]"), "/timelines/0/frames: missing"},
      {withRoot("{\"kind\": \"Widget\"}", "[{\"name\": \"\", \"frames\": 2}]"),
       "/timelines/0/name: a timeline needs a name"},
      {withRoot("{\"kind\": \"Widget\"}", "[{\"name\": \"t\", \"frames\": 0}]"),
       "/timelines/0/frames: number out of range"},
      {withRoot("{\"kind\": \"Widget\", \"name\": \"w\"}",
                "[{\"name\": \"t\", \"frames\": 10, \"tracks\": [{\"widget\": \"w\", \"keyframes\": "
                "[{\"frame\": 5}, {\"frame\": 5}]}]}]"),
       "/timelines/0/tracks/0/keyframes/1/frame: frames must increase"},
      {withRoot("{\"kind\": \"Widget\", \"name\": \"w\"}",
                "[{\"name\": \"t\", \"frames\": 10, \"tracks\": [{\"widget\": \"w\", \"keyframes\": "
                "[{\"frame\": 11}]}]}]"),
       "/timelines/0/tracks/0/keyframes/0/frame: number out of range"},
      {withRoot("{\"kind\": \"Widget\", \"name\": \"w\"}",
                "[{\"name\": \"t\", \"frames\": 10, \"tracks\": [{\"widget\": \"w\", \"keyframes\": []}]}]"),
       "/timelines/0/tracks/0/keyframes: needs at least one key"},
  };
  for (const Malformed& c : cases) {
    ParseReport report;
    EXPECT_EQ(LayoutParser::parse(c.text, "bad.json", report), nullptr) << c.text;
    // Matching stops at the end of where, so a case can give only the start of the message, as
    // with "expected a whole".
    EXPECT_NE(report.error.find(std::string("bad.json: ") + c.where), std::string::npos)
        << "error was: " << report.error << "\nfor: " << c.text;
  }
}

TEST(LayoutParser, NestingBeyondTheLimitIsAnErrorNotACrash) {
  std::string root = "{\"kind\": \"Widget\"}";
  // Each pass wraps the previous widget in a new one, so the innermost ends 201 levels deep, well
  // past the limit of 64.
  for (int i = 0; i < 200; ++i) root = "{\"kind\": \"Widget\", \"children\": [" + root + "]}";
  ParseReport report;
  EXPECT_EQ(LayoutParser::parse(withRoot(root), "deep.json", report), nullptr);
  EXPECT_NE(report.error.find("nested more than 64 deep"), std::string::npos) << report.error;
}

TEST(LayoutParser, WarnsAboutUnknownKeysDuplicatesAndOrphanTracks) {
  // The two widgets named a are siblings and give a duplicate warning. The two named b have
  // different parents, which is allowed, but the track for b then names both and gets a warning of
  // its own.
  std::string text = withRoot(
      "{\"kind\": \"Widget\", \"colour\": [1, 2, 3], \"children\": ["
      "{\"kind\": \"Text\", \"name\": \"a\", \"image\": \"x.png\"},"
      "{\"kind\": \"Widget\", \"name\": \"a\", \"children\": [{\"kind\": \"Widget\", \"name\": \"b\"}]},"
      "{\"kind\": \"Widget\", \"name\": \"b\"}]}",
      "[{\"name\": \"t\", \"frames\": 5, \"speed\": 2, \"tracks\": ["
      "{\"widget\": \"b\", \"keyframes\": [{\"frame\": 0, \"alpha\": 1}]},"
      "{\"widget\": \"ghost\", \"keyframes\": [{\"frame\": 0}]}]},"
      "{\"name\": \"t\", \"frames\": 1}]");
  ParseReport report;
  auto layout = LayoutParser::parse(text, "w.json", report);
  ASSERT_TRUE(layout) << report.error;
  std::string all;
  for (const std::string& w : report.warnings) all += w + "\n";
  const char* expected[] = {
      "w.json: /root/colour: unknown key \"colour\"",
      "w.json: /root/children/0/image: unknown key \"image\"",  // not a key of Text
      "w.json: /root/children/1: duplicate name \"a\" among its siblings",
      "w.json: /timelines/0/speed: unknown key",
      "w.json: /timelines/0/tracks/0/keyframes/0/alpha: unknown key",
      "w.json: /timelines/0/tracks/0: \"b\" names 2 widgets",
      "w.json: /timelines/0/tracks/1: no widget named \"ghost\"",
      "w.json: /timelines/1: duplicate timeline name \"t\"",
  };
  for (const char* line : expected) EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
  // Exactly these eight: a further warning, say a duplicate name for the two b widgets, would fail
  // the count.
  EXPECT_EQ(report.warnings.size(), std::size(expected)) << all;
}

TEST(KeyframeSampler, InterpolatesEachPropertyBetweenTheKeysThatCarryIt) {
  ParseReport report;
  auto layout =
      LayoutParser::parse(UiTestFixture::fixture("Scene/sample/sample_layout.json"), "s.json", report);
  ASSERT_TRUE(layout);
  const auto& keys = layout->timelines[0].tracks[0].keyframes;
  // One row of expected values per sampled frame; sx is the x scale, while the y scale is checked
  // against a fixed 1.
  struct Case {
    float frame, x, y, sx, rotation, opacity;
    bool visible;
    uint8_t blue;
  };
  // Frame 15 is half way between the rows for 0 and 30: x = (50 + 110) / 2 = 80, scale 1.5,
  // opacity 127.5. Between 30 and 60 the position changes only in y, so 45 gives (50 + 110) / 2 =
  // 80. Visibility does not blend: it is still true at 45 and false at 60.
  const Case cases[] = {
      {0, 50, 50, 1, 90, 0, true, 255},  // rotation holds its only key before it
      {15, 80, 50, 1.5f, 90, 127.5f, true, 255},
      {30, 110, 50, 2, 90, 255, true, 255},
      {45, 110, 80, 2, 90, 255, true, 255},  // colour holds its only key
      {60, 110, 110, 2, 90, 255, false, 255},
      {99, 110, 110, 2, 90, 255, false, 255},  // past the end: the last values
  };
  for (const Case& c : cases) {
    KeyframeDesc pose = KeyframeSampler::sample(keys, c.frame);
    // The optional fields can be read directly because each of these properties has a key
    // somewhere in the track, and a property with a single key is held on both sides of it.
    EXPECT_FLOAT_EQ(pose.position->x, c.x) << c.frame;
    EXPECT_FLOAT_EQ(pose.position->y, c.y) << c.frame;
    EXPECT_FLOAT_EQ(pose.scale->x, c.sx) << c.frame;
    EXPECT_FLOAT_EQ(pose.scale->y, 1) << c.frame;
    EXPECT_FLOAT_EQ(*pose.rotation, c.rotation) << c.frame;
    EXPECT_FLOAT_EQ(*pose.opacity, c.opacity) << c.frame;
    EXPECT_EQ(*pose.visible, c.visible) << c.frame;
    EXPECT_EQ(pose.color->b, c.blue) << c.frame;
    EXPECT_EQ(pose.color->r, 0) << c.frame;
  }
}

}  // namespace
}  // namespace engine
