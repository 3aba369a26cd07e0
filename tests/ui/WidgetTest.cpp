/*
 * Pins down the countdown gauge, the multi-line label and the tagged rich text by building each
 * widget directly and reading back its state. Several tests walk a table of cases, with a trace or
 * message naming the failing row. The gauge test steps the driver itself, to separate reading a
 * value from recomputing it. The rich text tests share runsOf, which flattens a widget's elements
 * into pairs of text and colour.
 */
#include <gtest/gtest.h>

#include "engine/node/Label.h"
#include "engine/node/Node.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "game/ui/GaugeBase.h"
#include "game/ui/LabelEx.h"
#include "game/ui/RichTextUtils.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Color3B;
using engine::Vec2;

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, GaugeRestTimeIsClampedToTheMeasureAndFollowsTheClockEachFrame) {
  struct Case {
    time64 startOffset;
    time64 measure;
    time64 restAtCreation;
    time64 restAfter130s;
  };
  // The rest is the measure less the time since the start, held between 0 and the measure. With
  // start +100 and measure 60, all 60 remain at creation; 130 s later 30 s have run, leaving 30.
  // Start -20 gives 60 - 20 = 40, then 0.
  const Case cases[] = {
      {+100, 60, 60, 30},  // start in the future: the full measure until it passes
      {-100, 60, 0, 0},    // started 100 s ago with measure 60
      {-20, 60, 40, 0},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startOffset);
    // The previous row left the clock 130 s ahead.
    now = kNow;
    GaugeBase* gauge = GaugeBase::create(kNow + c.startOffset, c.measure);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getRestTime(), c.restAtCreation);
    EXPECT_TRUE(gauge->IsCountDown());
    scene->addChild(gauge);
    now = kNow + 130;
    EXPECT_EQ(gauge->getRestTime(), c.restAtCreation) << "only the frame recomputes it";
    driver->step();
    EXPECT_EQ(gauge->getRestTime(), c.restAfter130s);
    gauge->removeFromParent();
  }
  GaugeBase* negative = GaugeBase::create(-5, 60);
  EXPECT_EQ(negative->getRestTime(), 0) << "a negative start counts from 0";
}

TEST_F(WidgetTest, GaugeOpacityReachesItsDirectChildren) {
  GaugeBase* gauge = GaugeBase::create(kNow, 60);
  engine::Node* child = engine::Node::create();
  engine::Node* grandChild = engine::Node::create();
  child->addChild(grandChild);
  gauge->addChild(child);
  EXPECT_EQ(gauge->getOpacity(), 255);
  gauge->setOpacity(100);
  EXPECT_EQ(gauge->getOpacity(), 100);
  EXPECT_EQ(child->getOpacity(), 100);
  // Opacity goes down one level only.
  EXPECT_EQ(grandChild->getOpacity(), 255);
}

TEST_F(WidgetTest, LabelExHangsOneLabelPerLineAlignedOnTheWidestLine) {
  // Fixed-advance metrics: 0.5 x size per ASCII character, line height = size.
  struct Case {
    int alignment;
    float (engine::Rect::*edge)() const;
    float expected;
  };
  // At size 20 the lines are 10 and 20 wide, so they are laid out between 0 and 20: left edges
  // meet at 0, centres at 10, right edges at 20.
  const Case cases[] = {
      {LabelEx::kLeft, &engine::Rect::getMinX, 0},
      {LabelEx::kCenter, &engine::Rect::getMidX, 10},
      {LabelEx::kRight, &engine::Rect::getMaxX, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    LabelEx* label = LabelEx::createWithSystemFont("a\nbb", "Arial", 20, 30, c.alignment);
    ASSERT_EQ(label->getLines().size(), 2u);
    for (engine::Label* line : label->getLines())
      EXPECT_FLOAT_EQ((line->getBoundingBox().*c.edge)(), c.expected);
    // Lines hang down from y 0: the first is 20 high with its centre at -10, and the second centre
    // lies 30 lower. The content height is still two lines of 20.
    EXPECT_FLOAT_EQ(label->getLines()[0]->getBoundingBox().getMidY(), -10);
    EXPECT_FLOAT_EQ(label->getLines()[1]->getBoundingBox().getMidY(), -40);
    EXPECT_EQ(label->getContentSize(), engine::Size(20, 40));
  }
}

TEST_F(WidgetTest, LabelExKeepsItsColourAcrossNewTextAndReplacesItsLines) {
  LabelEx* label = LabelEx::createWithSystemFont("one", "Arial", 20, 24, LabelEx::kLeft);
  EXPECT_EQ(label->getColor(), Color3B::WHITE);
  label->setColor(Color3B::RED);
  label->setString("x\n\ny");
  EXPECT_EQ(label->getString(), "x\n\ny");
  ASSERT_EQ(label->getLines().size(), 3u);
  // Three children for three lines show that the label for the old text is gone; the blank middle
  // line still gets its own.
  EXPECT_EQ(label->getChildrenCount(), 3u);
  for (engine::Label* line : label->getLines()) EXPECT_EQ(line->getColor(), Color3B::RED);
  EXPECT_EQ(label->getLines()[1]->getString(), "");
  EXPECT_EQ(label->getColor(), Color3B::RED);
}

TEST_F(WidgetTest, SplitAlwaysKeepsThePieceAfterTheLastSeparator) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"", {""}}, {"a\n", {"a", ""}}, {"\n", {"", ""}}, {"a\nb", {"a", "b"}}, {"ab", {"ab"}},
  };
  for (const Case& c : cases) {
    // Split appends, so an entry already in the vector has to survive in front of the pieces.
    std::vector<std::string> out{"kept"};
    RichTextUtils::split(out, c.text, '\n');
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(out, expected) << '"' << c.text << '"';
  }
}

TEST_F(WidgetTest, TagColoursAndDefault) {
  const std::pair<const char*, Color3B> known[] = {
      {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}}, {"blue", {0, 0, 255}},
      {"green", {0, 255, 0}},     {"red", {255, 0, 0}},      {"magenta", {255, 0, 255}},
      {"black", {0, 0, 0}},       {"orange", {255, 127, 0}}, {"gray", {166, 166, 166}},
      {"default", {1, 2, 3}},
  };
  for (const auto& [name, colour] : known) {
    Color3B out;
    EXPECT_TRUE(RichTextUtils::checkTagColor(name, out, Color3B(1, 2, 3))) << name;
    EXPECT_EQ(out, colour) << name;
  }
  // Names match exactly, including case and spaces, and a miss leaves the output colour untouched.
  for (const char* name : {"Red", "", "bold", "red "}) {
    Color3B out(9, 9, 9);
    EXPECT_FALSE(RichTextUtils::checkTagColor(name, out, Color3B::BLACK)) << name;
    EXPECT_EQ(out, Color3B(9, 9, 9));
  }
}

struct TextRun {
  std::string text;
  Color3B color;
};

// Also checks what all elements must share: tags counting up from 0, full opacity, and this font
// at size 28, so callers have to build their text with the same font and size. The checks use
// EXPECT because ASSERT can't be used in a function that returns a value.
std::vector<TextRun> runsOf(engine::ui::RichText* rich) {
  std::vector<TextRun> runs;
  int tag = 0;
  for (const engine::ui::RichElementText* e : rich->getElements()) {
    EXPECT_EQ(e->getTag(), tag++);
    EXPECT_EQ(e->getOpacity(), 255);
    EXPECT_EQ(e->getFontName(), "HiraKakuProN-W6");
    EXPECT_FLOAT_EQ(e->getFontSize(), 28);
    runs.push_back({e->getText(), e->getColor()});
  }
  return runs;
}

TEST_F(WidgetTest, TagWalkSplitsRunsAndEndsOnAnUnclosedOrUnknownTag) {
  const Color3B black = Color3B::BLACK, red = Color3B::RED, gray = Color3B::GRAY;
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // The text before a tag becomes a run even when empty, so a leading tag first yields an empty
  // run in the default colour. An unknown or unclosed tag stops the walk, and all that is left
  // becomes one run in the current colour: after the unknown bold, the later red tag is plain
  // text.
  const Case cases[] = {
      {"<red>ab<default>cd", {{"", black}, {"ab", red}, {"cd", black}}},
      {"plain", {{"plain", black}}},
      {"", {{"", black}}},
      {"a<b", {{"a<b", black}}},
      {"x<red>y<b", {{"x", black}, {"y<b", red}}},
      {"a<bold>b<red>c", {{"a<bold>b<red>c", black}}},
      {"<>", {{"<>", black}}},
      {"<gray>", {{"", black}, {"", gray}}},
      {"a>b<red>c", {{"a>b", black}, {"c", red}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::ui::RichText* rich = engine::ui::RichText::create();
    RichTextUtils::addRichElements(rich, c.text, "HiraKakuProN-W6", 28, black);
    std::vector<TextRun> runs = runsOf(rich);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << i;
    }
  }
}

TEST_F(WidgetTest, RichTextPutsOneLinePerPieceIntoTheNodeFromItsTopLeft) {
  engine::Node* node = engine::Node::create();
  node->setContentSize(engine::Size(400, 200));
  std::vector<engine::ui::RichText*> lines = RichTextUtils::addRichText(
      node, Vec2(200, 150), "a\n<red>b", "HiraKakuProN-W6", 28, 30, Color3B::BLACK);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(node->getChildrenCount(), 2u);
  for (size_t i = 0; i < lines.size(); ++i) {
    engine::ui::RichText* line = lines[i];
    EXPECT_EQ(line->getParent(), node);
    // The start is the given point less half the node's size: 200 - 400 / 2 = 0 and 150 - 200 / 2
    // = 50. The second line sits 30 lower, at 20.
    EXPECT_EQ(line->getPosition(), Vec2(0, 50 - 30.0f * i));
    EXPECT_EQ(line->getContentSize(), engine::Size(400, 200));
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 1));
    EXPECT_TRUE(line->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(line->isTouchEnabled());
    EXPECT_FALSE(line->isIgnoreContentAdaptWithSize());
  }
  std::vector<TextRun> second = runsOf(lines[1]);
  // The piece opens with a tag, so an empty default run precedes the red one.
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1].text, "b");
  EXPECT_EQ(second[1].color, Color3B::RED);
}

}  // namespace
