/*
 * Checks text measuring, rasterizing and UTF-8 decoding. The text tests measure strings and count
 * dark pixels in the coverage bitmap instead of comparing exact glyph shapes, so small differences
 * in rendering pass. They need fonts that can supply both Latin and Japanese glyphs.
 */
#include "engine/backends/text/FreeTypeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/text/Utf8.h"

namespace {

using engine::FreeTypeText;
using engine::TextAlign;

// Only pixels more than half covered count as ink, which leaves out faint antialiased edges.
int inkedPixels(const engine::TextBitmap& b) {
  return static_cast<int>(
      std::count_if(b.coverage.begin(), b.coverage.end(), [](uint8_t c) { return c > 128; }));
}

TEST(FreeTypeText, JapaneseTextDrawsVisibleGlyphs) {
  FreeTypeText* text = FreeTypeText::getInstance();
  const std::string word = "むっぼたまご";
  ASSERT_TRUE(text->hasGlyph("HiraKakuProN-W6", U'た'));
  ASSERT_TRUE(text->hasGlyph("Arial", U'ご'));  // through the fallback font
  float w = 0, h = 0;
  text->measure(word, "HiraKakuProN-W6", 28, &w, &h);
  EXPECT_NEAR(w, 6 * 28, 6);  // full-width characters
  EXPECT_GT(h, 28);

  engine::TextBitmap bitmap = text->rasterize(word, "HiraKakuProN-W6", 28, TextAlign::Left);
  // The bitmap is the measured size rounded up, so a layout based on measure() matches what is
  // drawn.
  EXPECT_EQ(bitmap.width, static_cast<int>(std::ceil(w)));
  EXPECT_EQ(bitmap.height, static_cast<int>(std::ceil(h)));
  EXPECT_GT(inkedPixels(bitmap), 400);
  // Ink in each sixth of the width: every character drew something.
  for (int c = 0; c < 6; ++c) {
    int ink = 0;
    // Multiplying before dividing makes the six slices meet without gaps even when the width is
    // not a multiple of 6.
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = c * bitmap.width / 6; x < (c + 1) * bitmap.width / 6; ++x)
        ink += bitmap.coverage[y * bitmap.width + x] > 128;
    EXPECT_GT(ink, 20) << "character " << c;
  }
}

TEST(FreeTypeText, MetricsAreStableAndLinesStack) {
  FreeTypeText* text = FreeTypeText::getInstance();
  float w1, h1, w2, h2, wide, tall;
  text->measure("Score 120", "Arial", 26, &w1, &h1);
  text->measure("Score 120", "Arial", 26, &w2, &h2);
  EXPECT_EQ(w1, w2);
  EXPECT_EQ(h1, h2);
  // The second line is narrower, so the width stays that of the first while the height doubles.
  text->measure("Score 120\nab", "Arial", 26, &wide, &tall);
  EXPECT_EQ(wide, w1);
  EXPECT_FLOAT_EQ(tall, 2 * h1);
  // Empty text has no height either, not that of one blank line.
  text->measure("", "Arial", 26, &w1, &h1);
  EXPECT_EQ(w1, 0);
  EXPECT_EQ(h1, 0);
  float bigW, bigH;
  text->measure("Score 120", "Arial", 52, &bigW, &bigH);
  EXPECT_NEAR(bigW, 2 * wide, 2);
}

TEST(FreeTypeText, AlignmentPlacesShortLines) {
  FreeTypeText* text = FreeTypeText::getInstance();
  const std::string lines = "WWWWWW\nW";
  struct Case {
    TextAlign align;
    // One W takes about a sixth of the width, so its centre lies near 1/12 = 0.08 on the left or
    // 0.92 on the right.
    float expectedCentre;  // fraction of the width where the short line's ink centres
  } cases[] = {{TextAlign::Left, 0.08f}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 0.92f}};
  for (const Case& c : cases) {
    engine::TextBitmap b = text->rasterize(lines, "Arial", 30, c.align);
    long sum = 0, count = 0;
    // Starting two rows below the middle keeps ink of the long first line out of the average.
    for (int y = b.height / 2 + 2; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x)
        if (b.coverage[y * b.width + x] > 128) sum += x, ++count;
    ASSERT_GT(count, 0);
    EXPECT_NEAR(static_cast<float>(sum) / count / b.width, c.expectedCentre, 0.06f);
  }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  // Sequences of one, two, three and four bytes, in that order.
  EXPECT_EQ(engine::Utf8::decode("a\xc3\xa9\xe3\x81\x9f\xf0\x9f\x90\xa3"),
            (std::u32string{U'a', 0xE9, 0x305F, 0x1F423}));
  // The literal is split because the b would otherwise be read as another hex digit of the escape.
  // The cut-off sequence at the end gives one replacement for each of its two bytes.
  EXPECT_EQ(engine::Utf8::decode("\xff"
                                 "b\xe3\x81"),
            (std::u32string{0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(engine::Utf8::decode("\xc0\xaf"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
}

}  // namespace
