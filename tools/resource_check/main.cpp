// resource_check [--skip-textures] [--code DIR] ROOT
// Loads every layout (*.json), armature file (*.ExportJson), bitmap font (*.fnt) and particle description
// (*.plist) below ROOT and prints one line per problem: files that do not load, pictures that neither a file
// nor ROOT/images.manifest provides, missing bitmap fonts, duplicate names and unknown keys. With --code,
// the pictures named by string literals in the .cpp files below DIR are looked up too.
// Exit status: 0 when nothing was found, 1 when something was, 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/resource_check/ResourceChecker.h"

int main(int argc, char** argv) {
  bool checkTextures = true;
  std::string root, code;
  bool usage = false;
  for (int i = 1; i < argc && !usage; ++i) {
    if (std::strcmp(argv[i], "--skip-textures") == 0) {
      checkTextures = false;
    } else if (std::strcmp(argv[i], "--code") == 0 && i + 1 < argc && code.empty()) {
      code = argv[++i];
    } else if (root.empty() && argv[i][0] != '-') {
      root = argv[i];
    } else {
      usage = true;
    }
  }
  if (usage || root.empty()) {
    std::fprintf(stderr, "usage: %s [--skip-textures] [--code DIR] RESOURCE_ROOT\n", argv[0]);
    return 2;
  }
  engine::ResourceChecker checker(root, checkTextures);
  checker.setCodeDirectory(code);
  bool clean = checker.run();
  for (const std::string& problem : checker.problems()) std::printf("%s\n", problem.c_str());
  std::printf("%d files checked, %zu problems\n", checker.filesChecked(), checker.problems().size());
  return clean ? 0 : 1;
}
