#pragma once

#include <string>

#include "engine/node/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class BMFontConfiguration;
class Texture2D;

namespace ui {

// Text drawn with a bitmap font (.fnt description); "\n" breaks lines. Its size follows the text: glyph
// advances by the font's line height per line. Without a readable font it is measured and drawn as
// system-font text at 24 points, so it stays visible.
class TextBMFont : public Widget {
 public:
  static TextBMFont* create();
  static TextBMFont* create(const std::string& text, const std::string& fntFile);
  ~TextBMFont() override;

  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return mFntFile; }
  void setString(const std::string& text);
  void setText(const std::string& text) { setString(text); }
  const std::string& getString() const { return mText; }
  void setTextHorizontalAlignment(TextHAlignment alignment) { mAlignment = alignment; }
  TextHAlignment getTextHorizontalAlignment() const { return mAlignment; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  TextBMFont() = default;

 private:
  float lineWidth(const std::string& line) const;
  float lineHeight() const;
  void relayout();

  std::string mText;
  std::string mFntFile;
  BMFontConfiguration* mConfig = nullptr;
  Texture2D* mTexture = nullptr;
  TextHAlignment mAlignment = TextHAlignment::LEFT;
};

}  // namespace ui
}  // namespace engine
