#pragma once

#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/node/Node.h"

namespace engine {

class BMFontConfiguration;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text in a system font (measured through FontMetrics) or a bitmap font (.fnt). Lines break at "\n" and,
// when a width is set, before the word (or character) that would cross it. The content size is the widest
// line by the number of lines times the line height, or the set dimensions.
class Label : public Node {
 public:
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // A missing or unusable .fnt file is logged and the label falls back to the system font at the size
  // kFallbackFontSize, so the caller never gets null for it.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
  static constexpr float kFallbackFontSize = 24;
  ~Label() override;

  virtual void setString(const std::string& text);
  const std::string& getString() const { return mText; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return mHAlignment; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return mVAlignment; }
  // 0 for either side means "fit the text".
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return mDimensions; }
  void setSystemFontName(const std::string& font);
  const std::string& getSystemFontName() const { return mFontName; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return mFontSize; }
  bool isBitmapFont() const { return mBMFont != nullptr; }

  // Layout results.
  size_t getStringNumLines() const { return mLines.size(); }
  float getLineHeight() const { return mLineHeight; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Label();

 private:
  struct Line {
    std::string text;
    float width;
    Vec2 origin;
  };
  float measure(const std::string& text) const;
  void layout();

  std::string mText;
  std::string mFontName;
  float mFontSize = 0;
  Size mDimensions;
  TextHAlignment mHAlignment = TextHAlignment::LEFT;
  TextVAlignment mVAlignment = TextVAlignment::TOP;
  BMFontConfiguration* mBMFont = nullptr;
  Texture2D* mBMTexture = nullptr;
  std::vector<Line> mLines;
  float mLineHeight = 0;
};

}  // namespace engine
