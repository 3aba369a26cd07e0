/*
 * Measures text without a font and holds the pointer to whichever metrics are installed. Labels
 * reach it through getInstance, which falls back to a built-in object. Both built-in measurements
 * report once, through a shared flag, that the fixed advance is in use.
 */
#include "engine/renderer/FontMetrics.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
const FontMetrics* sInstance = nullptr;
bool sToldFixedAdvance = false;

void tellFixedAdvance() {
  if (sToldFixedAdvance) return;
  sToldFixedAdvance = true;
  log("FontMetrics", "no font installed; text uses the fixed-advance metrics");
}
}  // namespace

FontMetrics::~FontMetrics() = default;

float FontMetrics::lineWidth(const std::string&, float size, const std::string& utf8Line) const {
  tellFixedAdvance();
  float width = 0;
  size_t pos = 0;
  while (pos < utf8Line.size()) {
    char32_t cp = nextCodePoint(utf8Line, &pos);
    // At size 20 an "a" adds 10 and a Japanese character 20. A malformed byte decodes to U+FFFD
    // and so adds the full size.
    width += cp < 0x80 ? 0.5f * size : size;
  }
  return width;
}

float FontMetrics::lineHeight(const std::string&, float size) const {
  tellFixedAdvance();
  return size;
}

const FontMetrics* FontMetrics::getInstance() {
  static const FontMetrics sBuiltIn;
  return sInstance ? sInstance : &sBuiltIn;
}

void FontMetrics::setInstance(const FontMetrics* metrics) {
  sInstance = metrics;
}

// The caller must keep *pos below the text's size, since the first byte is read unchecked. Each
// call moves *pos by at least one, so loops over a line end.
char32_t FontMetrics::nextCodePoint(const std::string& text, size_t* pos) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size(), i = *pos;
  unsigned char c = s[i];
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  // Catches bytes that cannot start a character and sequences that run past the end of the text.
  if (extra < 0 || i + extra >= n + (extra == 0 ? 1 : 0)) {
    *pos = i + 1;
    return extra == 0 ? c : 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits. E3 81 82 starts as 3, becomes 0xC1, then 0x3042.
  char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = s[i + k];
    if ((cc & 0xC0) != 0x80) {
      *pos = i + 1;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  *pos = i + 1 + extra;
  return cp;
}

}  // namespace engine
