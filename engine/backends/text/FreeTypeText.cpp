/*
 * Measures and draws text with FreeType. Both measure() and rasterize() resolve the font name to a
 * face, decode the UTF-8, and let layout() split lines and add up advances, which pulls each glyph
 * through one cache keyed by face, size and character. Lengths are 26.6 fixed point inside, 64
 * units to a pixel, and become floats or whole pixels only at the end. The caches are changed
 * without locking, so calls must not overlap between threads.
 */
#include "engine/backends/text/FreeTypeText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/backends/text/FontResolver.h"
#include "engine/backends/text/Utf8.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Drops the glyph cache when it grows past this, so endless distinct texts cannot grow memory.
constexpr size_t kMaxCachedGlyphs = 20000;
// A larger bitmap (a whole book in one label, or an absurd size) is refused rather than allocated.
constexpr long long kMaxBitmapPixels = 16 * 1024 * 1024;
}  // namespace

// An open font file with the size last set on it. FreeType keeps the size inside the face, so
// every use calls setSize() first, and repeats of the same size cost nothing. The initial -1
// matches no real size, which forces the first call through.
struct FreeTypeText::Face {
  FT_Face ft = nullptr;
  long size26 = -1;

  void setSize(long pixelSize26) {
    if (size26 == pixelSize26) return;
    FT_Set_Char_Size(ft, 0, pixelSize26, 72, 72);
    size26 = pixelSize26;
  }
};

FreeTypeText* FreeTypeText::getInstance() {
  static FreeTypeText instance;
  return &instance;
}

FreeTypeText::FreeTypeText() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    log("text", "FreeType could not start; text uses fixed advances and is not drawn");
    return;
  }
  mLibrary = library;
}

FreeTypeText::~FreeTypeText() {
  // Faces go before the library, because FT_Done_FreeType frees any that remain and closing them
  // afterwards would free them twice.
  for (auto& entry : mFacesByFile) FT_Done_Face(entry.second->ft);
  mFacesByFile.clear();
  if (mLibrary) FT_Done_FreeType(static_cast<FT_Library>(mLibrary));
}

FreeTypeText::Face* FreeTypeText::openFace(const std::string& path, int index) {
  if (!mLibrary || path.empty()) return nullptr;
  auto key = std::make_pair(path, index);
  auto it = mFacesByFile.find(key);
  // Names that resolve to the same file and index share one Face. This map owns it; the name map
  // and mFallback hold plain pointers that stay valid until the destructor.
  if (it != mFacesByFile.end()) return it->second.get();
  FT_Face ft = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(mLibrary), path.c_str(), index, &ft) != 0) {
    log("text", "cannot open font file %s", path.c_str());
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->ft = ft;
  Face* raw = face.get();
  mFacesByFile[key] = std::move(face);
  return raw;
}

FreeTypeText::Face* FreeTypeText::faceFor(const std::string& fontName) {
  auto it = mFacesByName.find(fontName);
  if (it != mFacesByName.end()) return it->second;
  FontResolver::FontFile file = FontResolver::resolve(fontName);
  Face* face = openFace(file.path, file.faceIndex);
  if (!face) log("text", "no font for \"%s\"; its text uses fixed advances", fontName.c_str());
  // A null face is remembered too, so a missing font is looked up and logged once per name.
  mFacesByName[fontName] = face;
  return face;
}

const FreeTypeText::Glyph& FreeTypeText::glyph(Face* face, long pixelSize26, char32_t cp) {
  auto key = std::make_tuple(face, pixelSize26, cp);
  auto it = mGlyphs.find(key);
  if (it != mGlyphs.end()) return it->second;
  // Clearing invalidates every reference handed out earlier, so callers must finish with one glyph
  // before asking for the next. It happens before the insertion below, so the returned reference
  // is unaffected.
  if (mGlyphs.size() >= kMaxCachedGlyphs) mGlyphs.clear();

  Face* source = face;
  FT_UInt index = FT_Get_Char_Index(face->ft, cp);
  // Index 0 means the font has no glyph for the character. If the fallback lacks it too, index
  // stays 0 and the chosen font's own missing-glyph shape is drawn.
  if (index == 0) {
    // The flag, not the pointer, records the lookup, so a fallback that failed to open is not
    // tried again.
    if (!mFallbackLooked) {
      FontResolver::FontFile file = FontResolver::fallback();
      mFallback = openFace(file.path, file.faceIndex);
      mFallbackLooked = true;
    }
    FT_UInt fallbackIndex = mFallback ? FT_Get_Char_Index(mFallback->ft, cp) : 0;
    if (fallbackIndex != 0) {
      source = mFallback;
      index = fallbackIndex;
    }
  }
  // The entry is created before loading, so a glyph that fails to load is cached as empty with
  // zero advance. The key names the requested face even when the fallback supplies the pixels.
  Glyph& g = mGlyphs[key];
  source->setSize(pixelSize26);
  if (FT_Load_Glyph(source->ft, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return g;
  FT_GlyphSlot slot = source->ft->glyph;
  g.advance = slot->advance.x;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Other pixel formats keep their advance but draw nothing, as the copy below assumes one byte a
  // pixel.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.bits.resize(static_cast<size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y) {
    // Pitch is the distance between rows and can differ from the width, so rows are copied one at
    // a time into a tight array.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + g.width, g.bits.begin() + static_cast<ptrdiff_t>(y) * g.width);
  }
  return g;
}

std::vector<FreeTypeText::Line> FreeTypeText::layout(const std::u32string& text, Face* face,
                                                     long pixelSize26) {
  // Starting with one line means "a\n" yields two, the second empty but still counted in the
  // height.
  std::vector<Line> lines(1);
  for (char32_t cp : text) {
    if (cp == U'\n') {
      lines.emplace_back();
      continue;
    }
    if (cp == U'\r') continue;
    lines.back().text.push_back(cp);
    if (face) {
      lines.back().advance += glyph(face, pixelSize26, cp).advance;
    } else {
      // At 20 pixels (1280 units) an ASCII character advances 640 units, or 10 pixels, and any
      // other character the full 20.
      lines.back().advance += cp < 0x80 ? pixelSize26 / 2 : pixelSize26;  // fixed-advance rule
    }
  }
  return lines;
}

long FreeTypeText::lineHeight26(Face* face, long pixelSize26) {
  if (!face) return pixelSize26;
  face->setSize(pixelSize26);
  return face->ft->size->metrics.height;
}

long FreeTypeText::ascender26(Face* face, long pixelSize26) {
  if (!face) return pixelSize26;
  face->setSize(pixelSize26);
  return face->ft->size->metrics.ascender;
}

void FreeTypeText::measure(const std::string& utf8, const std::string& fontName, float size, float* width,
                           float* height) {
  *width = 0;
  *height = 0;
  if (utf8.empty() || size <= 0) return;
  Face* face = faceFor(fontName);
  // Converts to 26.6 units: a size of 12.5 becomes 800.
  const long px = std::lround(size * 64.0f);
  std::vector<Line> lines = layout(Utf8::decode(utf8), face, px);
  long widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.advance);
  *width = static_cast<float>(widest) / 64.0f;
  *height = static_cast<float>(lineHeight26(face, px) * static_cast<long>(lines.size())) / 64.0f;
}

float FreeTypeText::lineHeight(const std::string& fontName, float size) {
  if (size <= 0) return 0;
  const long px = std::lround(size * 64.0f);
  return static_cast<float>(lineHeight26(faceFor(fontName), px)) / 64.0f;
}

TextBitmap FreeTypeText::rasterize(const std::string& utf8, const std::string& fontName, float size,
                                   TextAlign align, float scale) {
  TextBitmap out;
  if (utf8.empty() || size <= 0 || scale <= 0) return out;
  Face* face = faceFor(fontName);
  // At least one unit, so a tiny scale cannot round the size down to zero.
  const long px = std::max(1L, std::lround(size * scale * 64.0f));
  std::vector<Line> lines = layout(Utf8::decode(utf8), face, px);
  long widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.advance);
  const long lineHeight = lineHeight26(face, px);
  // Adding 63 rounds up to whole pixels: 650 units become 713 / 64 = 11.
  out.width = static_cast<int>((widest + 63) / 64);
  out.height = static_cast<int>((lineHeight * static_cast<long>(lines.size()) + 63) / 64);
  // Multiplied as 64-bit, since the product of two large int sides could overflow.
  if (static_cast<long long>(out.width) * out.height > kMaxBitmapPixels) {
    log("text", "text bitmap of %dx%d refused", out.width, out.height);
    return TextBitmap();
  }
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  // Without a face the bitmap keeps its fixed-advance size with zero coverage.
  if (!face) return out;
  const long ascender = ascender26(face, px);

  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    // Alignment is against the widest line: with widest 1280 and a line of 640, the pen starts at
    // 0, 320 or 640 units.
    long pen = align == TextAlign::Left     ? 0
               : align == TextAlign::Center ? (widest - line.advance) / 2
                                            : widest - line.advance;
    // Adding 32 rounds to the nearest pixel. The baseline is computed afresh from the line number,
    // so rounding errors do not build up down the text.
    const long baseline = (static_cast<long>(l) * lineHeight + ascender + 32) / 64;
    for (char32_t cp : line.text) {
      const Glyph& g = glyph(face, px, cp);
      const int x0 = static_cast<int>((pen + 32) / 64) + g.left;
      // top counts upward from the baseline while rows run downward, hence the subtraction.
      const int y0 = static_cast<int>(baseline) - g.top;
      for (int y = 0; y < g.height; ++y) {
        const int ty = y0 + y;
        // Glyphs may reach past their advance or the line box; pixels outside the bitmap are
        // clipped.
        if (ty < 0 || ty >= out.height) continue;
        for (int x = 0; x < g.width; ++x) {
          const int tx = x0 + x;
          if (tx < 0 || tx >= out.width) continue;
          uint8_t& dst = out.coverage[static_cast<size_t>(ty) * out.width + tx];
          // Where glyphs overlap the stronger coverage wins; a sum could wrap past 255.
          dst = std::max(dst, g.bits[static_cast<size_t>(y) * g.width + x]);
        }
      }
      pen += g.advance;
    }
  }
  return out;
}

bool FreeTypeText::hasGlyph(const std::string& fontName, char32_t codepoint) {
  Face* face = faceFor(fontName);
  if (!face) return false;
  if (FT_Get_Char_Index(face->ft, codepoint) != 0) return true;
  if (!mFallbackLooked) {
    FontResolver::FontFile file = FontResolver::fallback();
    mFallback = openFace(file.path, file.faceIndex);
    mFallbackLooked = true;
  }
  return mFallback && FT_Get_Char_Index(mFallback->ft, codepoint) != 0;
}

}  // namespace engine
