/*
 * Creates a run of rich text by filling its private fields inside the callback given to
 * createWith.
 */
#include "engine/ui/RichElementText.h"

#include "engine/base/Create.h"

namespace engine {
namespace ui {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity,
                                         const std::string& text, const std::string& fontName,
                                         float fontSize) {
  // This callback returns nothing, as copying the values has no failed init to report.
  return createWith(new RichElementText(), [&](RichElementText* element) {
    element->mTag = tag;
    element->mColor = color;
    element->mOpacity = opacity;
    element->mText = text;
    element->mFontName = fontName;
    element->mFontSize = fontSize;
  });
}

}  // namespace ui
}  // namespace engine
