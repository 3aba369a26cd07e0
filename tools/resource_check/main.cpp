// resource_check [--skip-textures] ROOT
// Loads every layout (*.json) and armature file (*.ExportJson) below ROOT and prints one line per problem:
// files that do not load, missing pictures and bitmap fonts, duplicate names and unknown keys.
// Exit status: 0 when nothing was found, 1 when something was, 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/resource_check/ResourceChecker.h"

int main(int argc, char** argv) {
  bool checkTextures = true;
  std::string root;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--skip-textures") == 0) {
      checkTextures = false;
    } else if (root.empty() && argv[i][0] != '-') {
      root = argv[i];
    } else {
      root.clear();
      break;
    }
  }
  if (root.empty()) {
    std::fprintf(stderr, "usage: %s [--skip-textures] RESOURCE_ROOT\n", argv[0]);
    return 2;
  }
  engine::ResourceChecker checker(root, checkTextures);
  bool clean = checker.run();
  for (const std::string& problem : checker.problems()) std::printf("%s\n", problem.c_str());
  std::printf("%d files checked, %zu problems\n", checker.filesChecked(), checker.problems().size());
  return clean ? 0 : 1;
}
