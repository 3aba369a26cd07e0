/*
 * Breaks text into lines, measures and places them in layout, and later draws those stored lines
 * without measuring again. Setters that affect the geometry must therefore end in layout.
 * Measuring and drawing both branch on mBMFont: null means the system font, otherwise glyph
 * advances from the bitmap font are used. The label holds its own references to the bitmap font
 * and its texture until it is destroyed.
 */
#include "engine/node/Label.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/BMFontConfiguration.h"
#include "engine/node/TextWrap.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Label::Label() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Label::~Label() {
  if (mBMFont) mBMFont->release();
  if (mBMTexture) mBMTexture->release();
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
  return createWith(new Label(), [&](Label* label) {
    label->init();
    label->mFontName = font;
    label->mFontSize = fontSize;
    label->mDimensions = dimensions;
    label->mHAlignment = hAlignment;
    label->mVAlignment = vAlignment;
    label->mText = text;
    // Runs once, after the fields it reads are set.
    label->layout();
  });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
  return createWith(new Label(), [&](Label* label) {
    label->init();
    label->mHAlignment = hAlignment;
    label->mDimensions = Size(maxLineWidth, 0);
    // Size and name are used only if the bitmap font cannot be loaded: mBMFont then stays null and
    // the label measures and draws through the system-font path.
    label->mFontSize = kFallbackFontSize;
    label->mFontName = fntFile;
    if (BMFontConfiguration* config = BMFontConfiguration::create(fntFile)) {
      // The cache's own reference goes away on purgeCachedData, so the label needs one too.
      config->retain();
      label->mBMFont = config;
      Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(config->getTextureFile());
      // The texture may be null; layout still works, as it needs only the glyph table.
      if (texture) texture->retain();
      label->mBMTexture = texture;
    }
    label->mText = text;
    label->layout();
  });
}

void Label::setString(const std::string& text) {
  if (text == mText) return;
  mText = text;
  layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  mHAlignment = alignment;
  layout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  mVAlignment = alignment;
  layout();
}

void Label::setDimensions(float width, float height) {
  // Negative sides become 0, which means "fit the text".
  mDimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
  layout();
}

void Label::setSystemFontName(const std::string& font) {
  // A bitmap label ignores system font changes; one that fell back has no mBMFont and accepts
  // them.
  if (mBMFont) return;
  mFontName = font;
  layout();
}

void Label::setSystemFontSize(float size) {
  if (mBMFont) return;
  mFontSize = size;
  layout();
}

float Label::measure(const std::string& text) const {
  if (!mBMFont) return FontMetrics::getInstance()->lineWidth(mFontName, mFontSize, text);
  float width = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const BMFontConfiguration::Glyph* g = mBMFont->getGlyph(FontMetrics::nextCodePoint(text, &pos));
    // Characters without a glyph add no width. draw skips them in the same way, which keeps the
    // drawn width equal to the measured one.
    if (g) width += g->xAdvance;
  }
  return width;
}

// Rebuilds the lines and their origins from the current text, font, dimensions and alignment.
// Coordinates grow upwards from the label's bottom-left corner, so lines are placed downwards from
// top.
void Label::layout() {
  mLineHeight =
      mBMFont ? mBMFont->getLineHeight() : FontMetrics::getInstance()->lineHeight(mFontName, mFontSize);
  std::vector<std::string> lines =
      TextWrap::wrap(mText, mDimensions.width, [this](const std::string& text) { return measure(text); });

  mLines.clear();
  float widest = 0;
  for (const std::string& text : lines) {
    float w = measure(text);
    widest = std::max(widest, w);
    mLines.push_back({text, w, Vec2::ZERO});
  }
  float textHeight = mLineHeight * mLines.size();
  Size size(mDimensions.width > 0 ? mDimensions.width : widest,
            mDimensions.height > 0 ? mDimensions.height : textHeight);
  // top is the upper edge of the text block. With height 100 and two lines of 30, it is 100 for
  // TOP, (100 + 60) / 2 = 80 for CENTER and 60 for BOTTOM.
  float top = size.height;
  if (mVAlignment == TextVAlignment::CENTER) top = (size.height + textHeight) / 2;
  if (mVAlignment == TextVAlignment::BOTTOM) top = textHeight;
  for (size_t i = 0; i < mLines.size(); ++i) {
    Line& line = mLines[i];
    float x = 0;
    if (mHAlignment == TextHAlignment::CENTER) x = (size.width - line.width) / 2;
    if (mHAlignment == TextHAlignment::RIGHT) x = size.width - line.width;
    // The origin is the line's bottom-left corner, hence i + 1: with top 80 and line height 30,
    // the lines sit at 50 and 20.
    line.origin = Vec2(x, top - mLineHeight * (i + 1));
  }
  // Replaces any content size set from outside, since it is recomputed at each layout.
  setContentSize(size);
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
  Color4B color = renderer->tint(getDisplayedColor(), getDisplayedOpacity());
  for (const Line& line : mLines) {
    if (line.text.empty()) continue;
    if (!mBMFont) {
      TextRun run{line.text, mFontName, mFontSize, line.origin, line.width, mLineHeight};
      renderer->drawText(run, transform, color);
      continue;
    }
    float pen = line.origin.x;
    float lineTop = line.origin.y + mLineHeight;
    size_t pos = 0;
    while (pos < line.text.size()) {
      const BMFontConfiguration::Glyph* g = mBMFont->getGlyph(FontMetrics::nextCodePoint(line.text, &pos));
      if (!g) continue;
      float x = pen + g->xOffset;
      // yOffset counts down from the line's top, while the quad is placed by its bottom: top 60,
      // offset 5 and height 30 give y = 25.
      float y = lineTop - g->yOffset - g->rect.size.height;
      // The glyph's offset is applied first, then the node's transform, so glyphs scale and rotate
      // with the label.
      AffineTransform glyph = transform.concat(AffineTransform{1, 0, 0, 1, x, y});
      renderer->drawQuad(mBMTexture, g->rect, g->rect.size, glyph, color);
      pen += g->xAdvance;
    }
  }
}

}  // namespace engine
