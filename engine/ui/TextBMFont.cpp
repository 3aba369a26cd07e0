/*
 * Draws text from a bitmap font, one quad per glyph, or as system-font text when the font has no
 * configuration. setFntFile swaps the configuration and texture together, and both it and
 * setString recompute the size. lineWidth and lineHeight hide which of the two fonts is in use, so
 * layout and alignment share one path. Only the drawing of a line differs.
 */
#include "engine/ui/TextBMFont.h"

#include <algorithm>
#include <vector>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/BMFontConfiguration.h"
#include "engine/node/TextWrap.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {
namespace ui {

namespace {

// The size system-font text takes in place of a font that cannot be read.
const float kFallbackSize = 24;

}  // namespace

TextBMFont* TextBMFont::create() {
  return createWith(new TextBMFont(), [&](TextBMFont* text) {
    if (!text->init()) return false;
    text->relayout();
    return true;
  });
}

TextBMFont* TextBMFont::create(const std::string& string, const std::string& fntFile) {
  TextBMFont* text = create();
  if (!text) return nullptr;
  text->setFntFile(fntFile);
  text->setString(string);
  return text;
}

TextBMFont::~TextBMFont() {
  if (mConfig) mConfig->release();
  if (mTexture) mTexture->release();
}

void TextBMFont::setFntFile(const std::string& fntFile) {
  // An empty name means no configuration, which selects the system-font fallback.
  BMFontConfiguration* config = fntFile.empty() ? nullptr : BMFontConfiguration::create(fntFile);
  Texture2D* texture = nullptr;
  if (config) {
    // The new configuration and texture are retained before the old ones are released, as they may
    // be the same objects when a font is set again.
    config->retain();
    if (!config->getTextureFile().empty()) {
      texture = Director::getInstance()->getTextureCache()->addImage(config->getTextureFile());
      if (texture) texture->retain();
    }
  }
  if (mConfig) mConfig->release();
  if (mTexture) mTexture->release();
  mConfig = config;
  mTexture = texture;
  mFntFile = fntFile;
  relayout();
}

void TextBMFont::setString(const std::string& text) {
  mText = text;
  relayout();
}

float TextBMFont::lineWidth(const std::string& line) const {
  if (!mConfig) return FontMetrics::getInstance()->lineWidth("", kFallbackSize, line);
  float width = 0;
  size_t pos = 0;
  while (pos < line.size()) {
    // nextCodePoint moves pos past the character it reads, which ends the loop. A character
    // without a glyph adds no width, matching draw, which skips it.
    if (const BMFontConfiguration::Glyph* glyph = mConfig->getGlyph(FontMetrics::nextCodePoint(line, &pos))) {
      width += glyph->xAdvance;
    }
  }
  return width;
}

float TextBMFont::lineHeight() const {
  return mConfig ? mConfig->getLineHeight() : FontMetrics::getInstance()->lineHeight("", kFallbackSize);
}

void TextBMFont::relayout() {
  float width = 0;
  // Lines are split but not wrapped to a width, so the widest one sets the widget's width.
  std::vector<std::string> lines = TextWrap::split(mText);
  for (const std::string& line : lines) width = std::max(width, lineWidth(line));
  setContentSize(Size(width, lineHeight() * lines.size()));
}

void TextBMFont::draw(Renderer* renderer, const AffineTransform& transform) {
  Color4B color = drawColor(renderer);
  float height = lineHeight();
  float boxWidth = getContentSize().width;
  std::vector<std::string> lines = TextWrap::split(mText);
  for (size_t i = 0; i < lines.size(); ++i) {
    float width = lineWidth(lines[i]);
    float x = 0;
    if (mAlignment == TextHAlignment::CENTER) x = (boxWidth - width) / 2;
    if (mAlignment == TextHAlignment::RIGHT) x = boxWidth - width;
    // The upper edge of line i: at a height of 60 with lines of 20 it is 60, 40, then 20.
    float top = getContentSize().height - height * i;
    if (!mConfig) {
      TextRun run;
      run.text = lines[i];
      // Must be the size that lineWidth measured with, or the alignment would be off.
      run.fontSize = kFallbackSize;
      // A text run is placed by its bottom edge, hence one line height below the top.
      run.origin = Vec2(x, top - height);
      run.width = width;
      run.lineHeight = height;
      renderer->drawText(run, transform, color);
      continue;
    }
    size_t pos = 0;
    while (pos < lines[i].size()) {
      const BMFontConfiguration::Glyph* glyph = mConfig->getGlyph(FontMetrics::nextCodePoint(lines[i], &pos));
      // pos has already advanced, so skipping here still makes progress.
      if (!glyph) continue;
      AffineTransform place;
      place.tx = x + glyph->xOffset;
      // yOffset counts down from the line's top, while ty is the glyph's bottom edge: top 40,
      // offset 5 and height 20 give 15.
      place.ty = top - glyph->yOffset - glyph->rect.size.height;
      // The shift is combined with the widget's transform, so glyphs follow its scale and
      // rotation.
      renderer->drawQuad(mTexture, glyph->rect, glyph->rect.size, transform.concat(place), color);
      x += glyph->xAdvance;
    }
  }
}

}  // namespace ui
}  // namespace engine
