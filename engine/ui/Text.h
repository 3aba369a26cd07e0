#pragma once

#include <string>
#include <vector>

#include "engine/node/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A system-font text widget; "\n" breaks lines. Its size follows the text, measured with the installed
// font metrics, unless a size is set: then that is its text area, in which lines align at the top and,
// like a Label's, break before the word (or character) that would cross the area's width.
// Its colour (setColor) is the text colour.
class Text : public Widget {
 public:
  static Text* create();
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);

  void setString(const std::string& text);
  void setText(const std::string& text) { setString(text); }
  const std::string& getString() const { return mText; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return mFontName; }
  void setFontSize(float size);
  float getFontSize() const { return mFontSize; }
  // How lines of different widths line up inside the widget.
  void setTextHorizontalAlignment(TextHAlignment alignment) { mAlignment = alignment; }
  TextHAlignment getTextHorizontalAlignment() const { return mAlignment; }

  // A non-zero size fixes the text area; Size::ZERO lets the size follow the text again.
  void setContentSize(const Size& size) override;
  // Same as setContentSize.
  void setTextAreaSize(const Size& size) { setContentSize(size); }
  // true: the size follows the text; false: the current size becomes the fixed text area.
  void ignoreContentAdaptWithSize(bool ignore);
  // The lines as laid out: split at "\n" and wrapped at the text area's width.
  std::vector<std::string> getLines() const;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Text() = default;

 private:
  void relayout();

  Size mArea;
  std::string mText;
  std::string mFontName;
  float mFontSize = 20;
  TextHAlignment mAlignment = TextHAlignment::LEFT;
};

}  // namespace ui
}  // namespace engine
