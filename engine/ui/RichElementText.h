#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"

namespace engine {
namespace ui {

// One run of rich text: text in one font, size, colour and opacity.
class RichElementText : public Ref {
 public:
  // Autoreleased.
  static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                 const std::string& fontName, float fontSize);

  int getTag() const { return mTag; }
  const Color3B& getColor() const { return mColor; }
  uint8_t getOpacity() const { return mOpacity; }
  const std::string& getText() const { return mText; }
  const std::string& getFontName() const { return mFontName; }
  float getFontSize() const { return mFontSize; }

 private:
  RichElementText() = default;

  int mTag = 0;
  Color3B mColor;
  uint8_t mOpacity = 255;
  std::string mText;
  std::string mFontName;
  float mFontSize = 0;
};

}  // namespace ui
}  // namespace engine
