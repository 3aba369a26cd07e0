/*
 * Checks how the expansion archive is unpacked into the writable directory, when that work is
 * skipped or repeated, and how the search paths are built. A start is simulated by configuring the
 * archive source and installing the search paths, after which expansionZipFile does the work. The
 * tests tell unpacking from mere checking by the files on disk, the stored archive name and the
 * number of saves.
 */
#include "game/app/GameApplication.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/SearchPaths.h"
#include "tests/app/StartupFixture.h"

namespace {

constexpr const char* kArchive = "main.0.com.vantrel.brindo2.obb";
constexpr const char* kEntry = "Scene/title/json/brindo2_title_1.json";

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Directories count as well as files, which the check for "Scene" relies on.
bool exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

class GameApplicationTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    startWithArchive(BRINDO_EXPANSION_SOURCE);
  }
  void startWithArchive(const std::string& source) {
    useDesktop(kOffline + "expansion.source=" + source + "\n");
    GameApplication::installSearchPaths();
  }
};

TEST_F(GameApplicationTest, FirstStartUnpacksOnceAndLaterStartsOnlyCheck) {
  EXPECT_TRUE(GameApplication::expansionZipFile());
  EXPECT_EQ(readFile(writable() + kEntry), readFile(kResources + "/" + kEntry));
  EXPECT_FALSE(exists(writable() + kArchive));  // the copy is deleted
  EXPECT_EQ(SaveData::getInstance()->getExpansionFileName(), kArchive);
  // One save records the archive name; the second start below finds that name and writes nothing.
  EXPECT_EQ(storage.writes, 1);

  // Second start: an unpacked file changed by hand stays as it is, so nothing was unpacked.
  std::ofstream(writable() + kEntry) << "changed";
  // The name is checked before expansionZipFile runs, so it must have come from the first start's
  // save.
  startWithArchive(BRINDO_EXPANSION_SOURCE);
  EXPECT_EQ(SaveData::getInstance()->getExpansionFileName(), kArchive);
  EXPECT_TRUE(GameApplication::expansionZipFile());
  EXPECT_EQ(readFile(writable() + kEntry), "changed");
  EXPECT_FALSE(exists(writable() + kArchive));
  EXPECT_EQ(storage.writes, 0);

  // One unpacked file gone: the whole archive is unpacked again.
  ::unlink((writable() + kEntry).c_str());
  startWithArchive(BRINDO_EXPANSION_SOURCE);
  EXPECT_TRUE(GameApplication::expansionZipFile());
  EXPECT_EQ(readFile(writable() + kEntry), readFile(kResources + "/" + kEntry));
  EXPECT_FALSE(exists(writable() + kArchive));
}

TEST_F(GameApplicationTest, ACorruptOrMissingArchiveFailsWithNothingHalfWritten) {
  // The file opens with the zip entry signature but has no archive behind it, so looking at the
  // first bytes alone would accept it.
  const std::string corrupt = sounds.write("corrupt.obb", std::string("PK\x03\x04", 4) + "not a zip at all");
  for (const std::string& source : {corrupt, sounds.path() + "none.obb"}) {
    SCOPED_TRACE(source);
    startWithArchive(source);
    // The name is read after the start and before unpacking, so the later comparison shows whether
    // the failed attempt changed it.
    const std::string storedName = SaveData::getInstance()->getExpansionFileName();
    EXPECT_FALSE(GameApplication::expansionZipFile());
    EXPECT_FALSE(exists(writable() + "Scene"));
    EXPECT_FALSE(exists(writable() + GameApplication::kManifestName));
    EXPECT_FALSE(exists(writable() + kArchive));
    EXPECT_EQ(SaveData::getInstance()->getExpansionFileName(), storedName);
    EXPECT_EQ(storage.writes, 0);
  }
}

TEST_F(GameApplicationTest, SearchPathsFollowTheDirectoryListUnderTheRoot) {
  std::vector<std::string> paths{""};
  // An empty root adds nothing, not even bare directory names.
  GameApplication::setSearchPathsPackage(paths, "");
  EXPECT_EQ(paths, std::vector<std::string>{""});

  GameApplication::setSearchPathsPackage(paths, "/data/");
  // The existing "" entry stays in front and one path per listed directory follows, so index 1 is
  // the first directory.
  ASSERT_EQ(paths.size(), 1 + SearchPaths::kDirectoryCount);
  EXPECT_EQ(paths[1], "/data/title/");
  EXPECT_EQ(paths.back(), "/data/test/egg/");

  // A bare name is taken from the first listed directory that has it.
  sounds.write("title/same.txt", "first");
  sounds.write("sound/bgm/same.txt", "second");
  std::vector<std::string> search;
  GameApplication::setSearchPathsPackage(search, sounds.path());
  engine::FileUtils::getInstance()->setSearchPaths(search);
  EXPECT_EQ(readFile(engine::FileUtils::getInstance()->fullPathForFilename("same.txt")), "first");
}

}  // namespace
