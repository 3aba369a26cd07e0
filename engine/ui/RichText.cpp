/*
 * Measures and draws a row of text elements, each with its own font. Adding an element or changing
 * the size mode runs relayout, which picks either the measured size or the caller's. draw measures
 * again with the same metrics and places the runs from left to right.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/Renderer.h"
#include "engine/ui/RichElementText.h"

namespace engine {
namespace ui {

RichText* RichText::create() {
  return createInit(new RichText());
}

RichText::~RichText() {
  for (RichElementText* element : mElements) element->release();
}

void RichText::pushBackElement(RichElementText* element) {
  if (!element) return;
  element->retain();
  mElements.push_back(element);
  relayout();
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
  mAdaptToContent = ignore;
  relayout();
}

void RichText::setContentSize(const Size& size) {
  // Remembered even while the size follows the text, so that turning this off later restores it.
  mCustomSize = size;
  Widget::setContentSize(mAdaptToContent ? getTextSize() : size);
}

Size RichText::getTextSize() const {
  const FontMetrics* metrics = FontMetrics::getInstance();
  Size size;
  for (const RichElementText* element : mElements) {
    size.width += metrics->lineWidth(element->getFontName(), element->getFontSize(), element->getText());
    // Runs of 30 by 20 and 50 by 32 give a size of 80 by 32.
    size.height = std::max(size.height, metrics->lineHeight(element->getFontName(), element->getFontSize()));
  }
  return size;
}

void RichText::relayout() {
  // Calls the base version, because the override would overwrite mCustomSize with the measured
  // size.
  Widget::setContentSize(mAdaptToContent ? getTextSize() : mCustomSize);
}

void RichText::draw(Renderer* renderer, const AffineTransform& transform) {
  const FontMetrics* metrics = FontMetrics::getInstance();
  // Taken from the text, not the content size: a line of 32 in a box 100 high starts at y 68.
  float lineHeight = getTextSize().height;
  float top = getContentSize().height;
  float x = 0;
  for (const RichElementText* element : mElements) {
    TextRun run;
    run.text = element->getText();
    run.fontName = element->getFontName();
    run.fontSize = element->getFontSize();
    run.width = metrics->lineWidth(run.fontName, run.fontSize, run.text);
    run.lineHeight = metrics->lineHeight(run.fontName, run.fontSize);
    // Runs of different sizes share the line's baseline at its bottom.
    run.origin = Vec2(x, top - lineHeight);
    uint8_t opacity = static_cast<uint8_t>(element->getOpacity() * getDisplayedOpacity() / 255);
    renderer->drawText(run, transform, renderer->tint(element->getColor(), opacity));
    x += run.width;
  }
}

}  // namespace ui
}  // namespace engine
