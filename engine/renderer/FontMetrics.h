#pragma once

#include <string>

namespace engine {

// Seam: how wide text is, for label layout. Labels measure every line through the installed instance, and
// the renderer draws with the same fonts, so layout and drawing agree. The built-in default uses a fixed
// advance: 0.5 x size per ASCII character, 1.0 x size per other character, line height 1.0 x size, and says
// once in the log that no font is in use. The backends install a FreeType implementation.
class FontMetrics {
 public:
  virtual ~FontMetrics();

  // Width in points of one line (UTF-8, no line breaks) of `fontName` at `size` points.
  virtual float lineWidth(const std::string& fontName, float size, const std::string& utf8Line) const;
  // Distance between the baselines of two lines.
  virtual float lineHeight(const std::string& fontName, float size) const;

  // The installed instance (the built-in one unless set). setInstance does not take ownership; null
  // restores the built-in one.
  static const FontMetrics* getInstance();
  static void setInstance(const FontMetrics* metrics);

  // Decodes one UTF-8 code point at `pos` and advances it; malformed bytes count as one U+FFFD each.
  static char32_t nextCodePoint(const std::string& text, size_t* pos);
};

}  // namespace engine
