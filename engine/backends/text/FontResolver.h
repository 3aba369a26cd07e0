#pragma once

#include <string>

namespace engine {

// Maps the font names the game uses to installed font files through fontconfig.
class FontResolver {
 public:
  struct FontFile {
    std::string path;  // empty when nothing was found
    int faceIndex = 0;
  };

  // "HiraKakuProN-W6" and "Arial" have fixed stand-ins; any other name is asked of fontconfig as is,
  // and an unknown family falls back to the Japanese-capable font.
  static FontFile resolve(const std::string& fontName);
  // The font tried for characters the chosen font lacks (Japanese-capable).
  static FontFile fallback();
};

}  // namespace engine
