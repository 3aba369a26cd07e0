#include "engine/ui/RichElementText.h"

namespace engine {
namespace ui {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity,
                                         const std::string& text, const std::string& fontName,
                                         float fontSize) {
  auto* element = new RichElementText();
  element->mTag = tag;
  element->mColor = color;
  element->mOpacity = opacity;
  element->mText = text;
  element->mFontName = fontName;
  element->mFontSize = fontSize;
  element->autorelease();
  return element;
}

}  // namespace ui
}  // namespace engine
