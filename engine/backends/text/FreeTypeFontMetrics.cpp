/*
 * Answers layout's font questions by forwarding to the shared FreeTypeText instance; lineWidth()
 * keeps the width from measure() and discards the height.
 */
#include "engine/backends/text/FreeTypeFontMetrics.h"

#include "engine/backends/text/FreeTypeText.h"

namespace engine {

float FreeTypeFontMetrics::lineWidth(const std::string& fontName, float size,
                                     const std::string& utf8Line) const {
  float width = 0, height = 0;
  FreeTypeText::getInstance()->measure(utf8Line, fontName, size, &width, &height);
  return width;
}

float FreeTypeFontMetrics::lineHeight(const std::string& fontName, float size) const {
  return FreeTypeText::getInstance()->lineHeight(fontName, size);
}

}  // namespace engine
