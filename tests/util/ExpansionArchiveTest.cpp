/*
 * Copies the built expansion archive into a temporary directory, unpacks it there with
 * Util::unzip() and compares the result with the resource tree byte by byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/util/Util.h"
#include "tests/support/TempDir.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a
// difference from a non-empty resource.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

// The archive the build packs from resources/ unpacks through the game's own unzip into the same tree,
// files outside Scene/ included.
TEST(ExpansionArchive, BuiltArchiveUnpacksToTheResourceTree) {
  const std::filesystem::path archive(BRINDO_EXPANSION_SOURCE);
  TempDir dir;
  std::filesystem::copy_file(archive, dir.path() + archive.filename().string());

  swutil::Util* util = swutil::Util::getInstance();
  const std::string name = archive.filename().string();
  ASSERT_FALSE(util->getInZipFileName(dir.path(), name).empty());
  ASSERT_TRUE(util->unzip(dir.path(), name));

  const std::filesystem::path resources(BRINDO_RESOURCES_DIR);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    const std::string relative = std::filesystem::relative(entry.path(), resources).string();
    // The whole relative path is compared, so only the two build and documentation files at the
    // top level are skipped, not files of those names in subdirectories.
    if (!entry.is_regular_file() || relative == "CMakeLists.txt" || relative == "README.md") continue;
    ++files;
    EXPECT_EQ(readFile(dir.path() + relative), readFile(entry.path().string())) << relative;
  }
  // An empty resource directory would otherwise let the loop pass without comparing anything.
  EXPECT_GT(files, 0);
}
