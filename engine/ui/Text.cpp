/*
 * Lays out and draws system-font text, either sized to its lines or fixed to an area. mArea
 * selects the mode: while it is zero the content size is measured, otherwise it is the area
 * itself. Setters that affect measurement end in relayout, while draw asks getLines for the same
 * line breaks again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/base/Create.h"
#include "engine/node/TextWrap.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/Renderer.h"

namespace engine {
namespace ui {

Text* Text::create() {
  return createWith(new Text(), [&](Text* text) {
    if (!text->init()) return false;
    text->relayout();
    return true;
  });
}

Text* Text::create(const std::string& string, const std::string& fontName, float fontSize) {
  Text* text = create();
  if (!text) return nullptr;
  // The font fields are set directly so that the text is measured once, by setString.
  text->mFontName = fontName;
  text->mFontSize = fontSize;
  text->setString(string);
  return text;
}

void Text::setString(const std::string& text) {
  mText = text;
  relayout();
}

void Text::setFontName(const std::string& name) {
  mFontName = name;
  relayout();
}

void Text::setFontSize(float size) {
  // Sizes of zero or less are ignored and the previous one stays.
  if (size <= 0) return;
  mFontSize = size;
  relayout();
}

void Text::setContentSize(const Size& size) {
  mArea = size;
  relayout();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
  // A zero area returns to measuring. Passing the current size freezes it, though a current size
  // of zero keeps following the text.
  setContentSize(ignore ? Size::ZERO : getContentSize());
}

std::vector<std::string> Text::getLines() const {
  const FontMetrics* metrics = FontMetrics::getInstance();
  return TextWrap::wrap(mText, mArea.width, [&](const std::string& line) {
    return metrics->lineWidth(mFontName, mFontSize, line);
  });
}

void Text::relayout() {
  // One positive dimension is enough to fix the area; the other is then used as given, even when
  // 0.
  if (mArea.width > 0 || mArea.height > 0) {
    // The override would store the size in mArea and call relayout again without end.
    Widget::setContentSize(mArea);
    return;
  }
  const FontMetrics* metrics = FontMetrics::getInstance();
  float width = 0;
  std::vector<std::string> lines = getLines();
  for (const std::string& line : lines)
    width = std::max(width, metrics->lineWidth(mFontName, mFontSize, line));
  // Three lines of height 24, the widest 80, give 80 by 72.
  Widget::setContentSize(Size(width, metrics->lineHeight(mFontName, mFontSize) * lines.size()));
}

void Text::draw(Renderer* renderer, const AffineTransform& transform) {
  const FontMetrics* metrics = FontMetrics::getInstance();
  Color4B color = drawColor(renderer);
  float lineHeight = metrics->lineHeight(mFontName, mFontSize);
  float boxWidth = getContentSize().width;
  std::vector<std::string> lines = getLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    TextRun run;
    run.text = lines[i];
    run.fontName = mFontName;
    run.fontSize = mFontSize;
    run.width = metrics->lineWidth(mFontName, mFontSize, lines[i]);
    run.lineHeight = lineHeight;
    float x = 0;
    // In a box 200 wide a line of 120 starts at 40 when centred and at 80 when aligned right.
    if (mAlignment == TextHAlignment::CENTER) x = (boxWidth - run.width) / 2;
    if (mAlignment == TextHAlignment::RIGHT) x = boxWidth - run.width;
    // Origins are line bottoms counted down from the top: for a height of 72 and lines of 24 they
    // are 48, 24 and 0.
    run.origin = Vec2(x, getContentSize().height - lineHeight * (i + 1));
    renderer->drawText(run, transform, color);
  }
}

}  // namespace ui
}  // namespace engine
