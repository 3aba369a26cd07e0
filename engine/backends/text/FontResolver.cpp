/*
 * Turns a font name into a file path and face index by asking fontconfig for its best match.
 * resolve() tries the alias table first, then the name itself, then fallback(); all of them go
 * through match(), which reports failure as an empty path.
 */
#include "engine/backends/text/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

struct Alias {
  const char* name;
  const char* pattern;
};

// The device fonts of the phones, matched to fonts scripts/setup installs.
const Alias kAliases[] = {
    {"HiraKakuProN-W6", "Noto Sans CJK JP:weight=bold"},
    {"Arial", "DejaVu Sans"},
};
const char* const kFallbackPattern = "Noto Sans CJK JP";

// Fontconfig nearly always offers some font, however unlike the request. With requireFamily, a
// result whose family differs from the wanted one, ignoring case, is therefore dropped and the
// path stays empty.
FontResolver::FontFile match(const char* pattern, bool requireFamily) {
  static std::once_flag once;
  std::call_once(once, [] {
    FcInit();
    std::atexit(FcFini);  // fontconfig keeps its caches otherwise; nothing holds a pattern at exit
  });
  FontResolver::FontFile result;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!query) return result;
  // Both substitutions must precede FcFontMatch, which expects a completed query. The wanted
  // family is read afterwards, so it is the first one left by the configuration rules.
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult outcome;
  FcPattern* found = FcFontMatch(nullptr, query, &outcome);
  if (found) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcChar8* wanted = nullptr;
    int index = 0;
    bool familyOk = true;
    if (requireFamily && FcPatternGetString(query, FC_FAMILY, 0, &wanted) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch) {
      familyOk = FcStrCmpIgnoreCase(wanted, family) == 0;
    }
    if (familyOk && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
      // The string belongs to the found pattern, so it is copied before that pattern is destroyed.
      result.path = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) result.faceIndex = index;
    }
    FcPatternDestroy(found);
  }
  FcPatternDestroy(query);
  return result;
}

}  // namespace

FontResolver::FontFile FontResolver::resolve(const std::string& fontName) {
  for (const Alias& alias : kAliases) {
    if (fontName == alias.name) return match(alias.pattern, false);
  }
  FontFile file = match(fontName.c_str(), true);
  return file.path.empty() ? fallback() : file;
}

FontResolver::FontFile FontResolver::fallback() {
  return match(kFallbackPattern, true);
}

}  // namespace engine
