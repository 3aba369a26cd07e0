#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

// Coverage (0-255) of laid-out text, rows top to bottom.
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// System-font text through FreeType: the one source of label sizes and label pixels, so layout and
// drawing agree. Lines split at "\n"; a character the chosen font lacks comes from the Japanese-capable
// fallback font. With no font at all, a fixed-advance rule sizes the text and nothing is drawn.
class FreeTypeText {
 public:
  static FreeTypeText* getInstance();
  ~FreeTypeText();

  // Width of the widest line and lines × line height, in points, for text at `size` points.
  void measure(const std::string& utf8, const std::string& fontName, float size, float* width, float* height);
  // Distance between baselines, in points, at `size` points.
  float lineHeight(const std::string& fontName, float size);
  // The text drawn at size × scale pixels, each line aligned within the widest one. The bitmap is the
  // measured size times scale, rounded up.
  TextBitmap rasterize(const std::string& utf8, const std::string& fontName, float size, TextAlign align,
                       float scale = 1.0f);
  // Whether the font, or its fallback, has a real glyph for the character.
  bool hasGlyph(const std::string& fontName, char32_t codepoint);

 private:
  struct Face;
  struct Glyph {
    long advance = 0;  // 26.6 pixels
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;
  };
  struct Line {
    std::u32string text;
    long advance = 0;  // 26.6 pixels
  };

  FreeTypeText();
  Face* faceFor(const std::string& fontName);
  Face* openFace(const std::string& path, int index);
  // Glyph of cp at the face's pixel size (26.6), from the face or the fallback.
  const Glyph& glyph(Face* face, long pixelSize26, char32_t cp);
  std::vector<Line> layout(const std::u32string& text, Face* face, long pixelSize26);
  long lineHeight26(Face* face, long pixelSize26);
  long ascender26(Face* face, long pixelSize26);

  void* mLibrary = nullptr;
  std::map<std::string, Face*> mFacesByName;
  std::map<std::pair<std::string, int>, std::unique_ptr<Face>> mFacesByFile;
  Face* mFallback = nullptr;
  bool mFallbackLooked = false;
  std::map<std::tuple<Face*, long, char32_t>, Glyph> mGlyphs;
};

}  // namespace engine
