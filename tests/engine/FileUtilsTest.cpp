/*
 * Checks file lookup and atomic writing against real files in a temporary directory. Both tests
 * work on the shared FileUtils instance, so each sets the search paths or writable path it depends
 * on before using them.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

using engine::FileUtils;

TEST(FileUtils, SearchPathsResolveInOrderAndReportMissingAsEmpty) {
  TempDir dir;
  dir.write("a/x.txt", "from a");
  dir.write("b/x.txt", "from b");
  dir.write("b/y.txt", "only b");
  auto* fu = FileUtils::getInstance();
  fu->setSearchPaths({dir.path() + "a", dir.path() + "b"});
  // Paths are given without a trailing slash and stored with one, so a file name can be appended
  // directly.
  EXPECT_EQ(fu->getSearchPaths()[0], dir.path() + "a/");
  EXPECT_EQ(fu->getStringFromFile("x.txt"), "from a");
  EXPECT_EQ(fu->getStringFromFile("y.txt"), "only b");
  EXPECT_EQ(fu->fullPathForFilename("z.txt"), "");
  EXPECT_FALSE(fu->isFileExist("z.txt"));
  EXPECT_TRUE(fu->isFileExist(dir.path() + "b/y.txt"));
  EXPECT_TRUE(fu->getDataFromFile("z.txt").empty());

  // Setting paths clears what was found before.
  fu->setSearchPaths({dir.path() + "b"});
  EXPECT_EQ(fu->getStringFromFile("x.txt"), "from b");

  // A miss is not remembered: a file that appears later is found.
  dir.write("b/z.txt", "late");
  EXPECT_EQ(fu->fullPathForFilename("z.txt"), dir.path() + "b/z.txt");
  fu->addSearchPath(dir.path() + "c");
  EXPECT_EQ(fu->getSearchPaths().back(), dir.path() + "c/");
  dir.write("c/w.txt", "added");
  EXPECT_EQ(fu->getStringFromFile("w.txt"), "added");

  // No implicit root: with no search paths a relative name is found nowhere, even in the working directory.
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir((dir.path() + "b").c_str()), 0);
  fu->setSearchPaths({});
  // The result is kept and checked only after the working directory is restored, so a failed
  // expectation cannot leave later tests in the temporary directory.
  bool found = fu->isFileExist("y.txt");
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_FALSE(found);
}

TEST(FileUtils, WritablePathEndsInSlashAndAtomicWriteReplaces) {
  TempDir dir;
  auto* fu = FileUtils::getInstance();
  ASSERT_TRUE(fu->setWritablePath(dir.path() + "w"));
  EXPECT_EQ(fu->getWritablePath(), dir.path() + "w/");
  std::string file = fu->getWritablePath() + "f.bin";
  // The length is explicit, so the terminating zero of the literal is not part of the file.
  ASSERT_TRUE(FileUtils::writeFileAtomically(file, "old", 3));
  ASSERT_TRUE(FileUtils::writeFileAtomically(file, "new!", 4));
  EXPECT_EQ(fu->getStringFromFile(file), "new!");
  // Missing parent directories are not created; the write reports false.
  EXPECT_FALSE(FileUtils::writeFileAtomically(dir.path() + "missing/dir/f", "x", 1));
}
