#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

// A bitmap-font description (.fnt): one texture page and per-character rectangles and advances.
// Text lines of space-separated key=value pairs, the first word naming the line:
//   common lineHeight=40
//   page id=0 file="digits.png"
//   char id=48 x=0 y=0 width=20 height=40 xoffset=0 yoffset=0 xadvance=22
// Other lines and keys are ignored. The page file is looked up next to the .fnt first, then by name.
class BMFontConfiguration : public Ref {
 public:
  struct Glyph {
    Rect rect;  // texels, origin top-left
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
  };

  // Cached by file name; null (and logged) when the file is missing or has no characters or line height.
  static BMFontConfiguration* create(const std::string& fntFile);
  // An uncached description read from `text` (the caller releases it); null when it is unusable.
  static BMFontConfiguration* createWithText(const std::string& text, const std::string& fntPath);
  static void purgeCachedData();
  // Parses the text of a description; false when it is unusable.
  bool parse(const std::string& text, const std::string& fntPath);

  float getLineHeight() const { return mLineHeight; }
  const std::string& getTextureFile() const { return mTextureFile; }
  // Null for a character the font does not have.
  const Glyph* getGlyph(char32_t codePoint) const;

 private:
  BMFontConfiguration() = default;
  float mLineHeight = 0;
  std::string mTextureFile;
  std::unordered_map<char32_t, Glyph> mGlyphs;
};

}  // namespace engine
