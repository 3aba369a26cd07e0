/*
 * Stacks one engine label per line of text and aligns them on the widest. setString() does the
 * work in two passes, since no line can be placed until every width has been measured. Each label
 * is both a child and retained in mLines, so clearLines() has to undo both.
 */
#include "game/ui/LabelEx.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/node/Label.h"
#include "game/ui/RichTextUtils.h"

using engine::Label;
using engine::Vec2;

namespace {

struct AlignmentRow {
  engine::TextHAlignment textAlignment;
  float anchorX;  // also the line's x as a fraction of the widest line
};

// Indexed by the Alignment value, so the rows must stay in the order left, centre, right.
const AlignmentRow kAlignments[] = {
    {engine::TextHAlignment::LEFT, 0.0f},
    {engine::TextHAlignment::CENTER, 0.5f},
    {engine::TextHAlignment::RIGHT, 1.0f},
};

}  // namespace

LabelEx* LabelEx::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       float lineSpacing, int alignment) {
  return engine::createWith(new LabelEx(), [&](LabelEx* l) {
    return l->initWithSystemFont(text, fontName, fontSize, lineSpacing, alignment);
  });
}

bool LabelEx::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                 float lineSpacing, int alignment) {
  if (!Layer::init()) return false;
  mFontName = fontName;
  mFontSize = fontSize;
  mLineSpacing = lineSpacing;
  // Keeps the index into kAlignments in range: -1 becomes left and 7 becomes right.
  mAlignment = std::clamp(alignment, static_cast<int>(kLeft), static_cast<int>(kRight));
  setString(text);
  return true;
}

LabelEx::~LabelEx() {
  for (Label* line : mLines) line->release();
}

void LabelEx::clearLines() {
  for (Label* line : mLines) {
    line->removeFromParent();
    line->release();
  }
  mLines.clear();
}

void LabelEx::setString(const std::string& text) {
  clearLines();
  mText = text;
  std::vector<std::string> pieces;
  RichTextUtils::split(pieces, text, '\n');
  const AlignmentRow& row = kAlignments[mAlignment];
  float widest = 0;
  for (const std::string& piece : pieces) {
    Label* line = Label::createWithSystemFont(piece, mFontName, mFontSize);
    // A label that could not be made takes no row; the lines after it move up.
    if (!line) continue;
    line->setColor(mTextColor);
    line->setHorizontalAlignment(row.textAlignment);
    addChild(line);
    line->retain();
    mLines.push_back(line);
    widest = std::max(widest, line->getContentSize().width);
  }
  float totalHeight = 0;
  for (size_t j = 0; j < mLines.size(); ++j) {
    Label* line = mLines[j];
    const float height = line->getContentSize().height;
    line->setAnchorPoint(Vec2(row.anchorX, 0.5f));
    // Line tops are mLineSpacing apart: with spacing 30 and height 20 the centres fall at -10, -40
    // and -70. Since anchor and x share one fraction, a right-aligned line ends exactly at the
    // widest width.
    line->setPosition(Vec2(widest * row.anchorX, -(j * mLineSpacing) - height / 2));
    totalHeight += height;
  }
  setContentSize(engine::Size(widest, totalHeight));
}

void LabelEx::setColor(const engine::Color3B& color) {
  if (color == mTextColor) return;
  for (Label* line : mLines) line->setColor(color);
  // Remembered so that labels built by a later setString() get the colour too.
  mTextColor = color;
}

const engine::Color3B& LabelEx::getColor() const {
  return mLines.empty() ? engine::Color3B::WHITE : mLines.front()->getColor();
}
