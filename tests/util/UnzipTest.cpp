/*
 * Runs Util's unzip, entry listing and directory creation on real archives in temporary
 * directories. makeZip builds an archive, a test may then damage it or prepare the target, and
 * listTree compares everything on disk with an exact set of names. That comparison also catches
 * stray files which checks of single names would miss. Archives lie in the directory they are
 * unpacked into, so their own names appear in the expected sets.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/util/Util.h"
#include "tests/support/TempDir.h"

namespace {

struct Entry {
  std::string name;
  std::string data;
};

// Writes a zip archive; stored (uncompressed) entries make the data easy to damage.
void makeZip(const std::string& path, const std::vector<Entry>& entries, bool stored = false) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  // ASSERT macros return from the enclosing function, which is why this one returns void. A
  // failure here ends makeZip alone; the calling test goes on.
  ASSERT_NE(zf, nullptr);
  for (const Entry& e : entries) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0),
              ZIP_OK);
    // An entry without data is still opened and closed, so it gets its place in the archive.
    // Directory entries, whose names end in "/", are made this way.
    if (!e.data.empty()) {
      ASSERT_EQ(zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// A file that cannot be opened reads as "", just like an empty one, so tests of empty or absent
// files use exists() instead.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// stat follows links, so a link to a directory counts as a directory.
bool isDir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat looks at the name itself, so a link whose target is gone still counts as existing.
bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Every name below dir (recursively, relative, directories with a trailing "/").
std::set<std::string> listTree(const std::string& dir, const std::string& prefix = "") {
  // dir needs its trailing "/", because prefix is appended as it is. A directory that cannot be
  // opened gives an empty set.
  std::set<std::string> out;
  DIR* d = opendir((dir + prefix).c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (isDir(dir + prefix + n)) {
      out.insert(prefix + n + "/");
      // The recursion keeps dir and lengthens only prefix, so names stay relative to the top: "x/"
      // leads to "x/y/", then "x/y/z.bin".
      for (const auto& sub : listTree(dir, prefix + n + "/")) out.insert(sub);
    } else {
      out.insert(prefix + n);
    }
  }
  closedir(d);
  return out;
}

swutil::Util* util() {
  return swutil::Util::getInstance();
}

}  // namespace

TEST(Unzip, UnpacksNestedAndEmptyDirectories) {
  TempDir src;
  const std::string big(20000, 'b');
  // "x/y/z.bin" has no entries for "x/" or "x/y/", so unpacking has to create those parents
  // itself. "empty/" exists only through its own entry.
  makeZip(src.path() + "res.zip", {{"a/", ""},
                                   {"a/b/", ""},
                                   {"a/b/c.txt", "deep"},
                                   {"empty/", ""},
                                   {"top.txt", "top"},
                                   {"x/y/z.bin", big},
                                   {"zero.txt", ""}});
  ASSERT_TRUE(util()->unzip(src.path(), "res.zip"));
  ASSERT_TRUE(util()->unzip(src.path(), "res.zip")) << "a second unpack over the first";
  const std::string root = src.path();
  EXPECT_EQ(readFile(root + "a/b/c.txt"), "deep");
  EXPECT_EQ(readFile(root + "top.txt"), "top");
  EXPECT_EQ(readFile(root + "x/y/z.bin"), big);
  EXPECT_TRUE(isDir(root + "empty"));
  EXPECT_TRUE(exists(root + "zero.txt"));
  EXPECT_EQ(listTree(root), (std::set<std::string>{"res.zip", "a/", "a/b/", "a/b/c.txt", "empty/", "top.txt",
                                                   "x/", "x/y/", "x/y/z.bin", "zero.txt"}));
  // Directories follow the process's umask from 0755.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st;
  ASSERT_EQ(::stat((root + "x/y").c_str(), &st), 0);
  // The mask can be read only by setting another, hence the pair of umask calls above. With a mask
  // of 027, for example, 0755 becomes 0750.
  EXPECT_EQ(st.st_mode & 0777, 0755 & ~mask);
}

TEST(Unzip, RefusesEntriesThatLeaveTheDirectory) {
  // The names climb directly, start at the file system root, or go down first and then up further:
  // "a/../../evil.txt" returns to the target with the first ".." and leaves it with the second. A
  // backslash is refused even in "dir\file.txt", which does not climb.
  const char* names[] = {"../evil.txt",     "/tmp/abs-evil.txt", "a/../../evil.txt",    "..",
                         "a\\..\\evil.txt", "dir\\file.txt",     "ok/../../../evil.txt"};
  for (const char* bad : names) {
    TempDir outer;
    const std::string dir = outer.path() + "target/";
    ASSERT_TRUE(util()->createDirectory(dir));
    // The bad entry stands between two good ones. As "first.txt" must not appear either, all names
    // have to be checked before the first write.
    makeZip(dir + "r.zip", {{"first.txt", "1"}, {bad, "x"}, {"last.txt", "3"}});
    EXPECT_FALSE(util()->unzip(dir, "r.zip")) << bad;
    // Nothing at all is written, before or after the bad entry.
    EXPECT_EQ(listTree(outer.path()), (std::set<std::string>{"target/", "target/r.zip"})) << bad;
  }
  EXPECT_FALSE(exists("/tmp/abs-evil.txt"));
}

// These names hold no "..", so a look at the name alone would accept them. Only the link already
// on disk leads out of the target, and both a file and a bare directory entry through it must
// fail.
TEST(Unzip, RefusesAPathThroughALinkToOutside) {
  TempDir outer, elsewhere;
  const std::string dir = outer.path();
  ASSERT_EQ(::symlink(elsewhere.path().c_str(), (dir + "link").c_str()), 0);
  for (const char* name : {"link/x.txt", "link/"}) {
    makeZip(dir + "r.zip", {{name, "x"}});
    EXPECT_FALSE(util()->unzip(dir, "r.zip")) << name;
  }
  EXPECT_TRUE(listTree(elsewhere.path()).empty());
}

TEST(Unzip, DamagedArchivesFailAndLeaveNoPartialFile) {
  TempDir dir;
  const std::string root = dir.path();
  // A checksum error in the second entry: the first stays, the second is not left behind.
  const std::string payload(5000, 'p');
  // Stored entries keep the payload as plain bytes, so it can be found in the archive. Changing
  // one byte leaves headers and sizes intact and only the checksum wrong, which shows only once
  // the whole entry has been read.
  makeZip(root + "crc.zip", {{"good.txt", "fine"}, {"bad.txt", payload}}, true);
  std::string bytes = readFile(root + "crc.zip");
  const size_t at = bytes.find(payload);
  ASSERT_NE(at, std::string::npos);
  bytes[at + 100] = 'Q';
  std::ofstream(root + "crc.zip", std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_FALSE(util()->unzip(root, "crc.zip"));
  EXPECT_EQ(listTree(root), (std::set<std::string>{"crc.zip", "good.txt"}));

  // A truncated archive.
  makeZip(root + "cut.zip", {{"t.txt", payload}});
  std::string cut = readFile(root + "cut.zip");
  // A zip keeps its central directory at the end, so the first half alone has no index of entries.
  std::ofstream(root + "cut.zip", std::ios::binary | std::ios::trunc) << cut.substr(0, cut.size() / 2);
  EXPECT_FALSE(util()->unzip(root, "cut.zip"));
  EXPECT_FALSE(exists(root + "t.txt"));

  // A missing archive creates nothing.
  EXPECT_FALSE(util()->unzip(root, "missing.zip"));
  EXPECT_EQ(listTree(root), (std::set<std::string>{"crc.zip", "cut.zip", "good.txt"}));

  // An entry whose name is taken by a directory cannot be moved into place.
  ASSERT_TRUE(util()->createDirectory(root + "taken.txt"));
  makeZip(root + "taken.zip", {{"taken.txt", "x"}});
  EXPECT_FALSE(util()->unzip(root, "taken.zip"));
  EXPECT_EQ(listTree(root + "taken.txt/").size(), 0u);
  EXPECT_EQ(listTree(root).count("taken.txt/"), 1u);
  // No temporary name may remain after any of the failures above, which all ran in this same root.
  for (const auto& n : listTree(root)) EXPECT_EQ(n.find(".unzip-"), std::string::npos) << n;
}

// Names come back in archive order, directories included, and are cut to 100 characters: the
// 150-character name returns as its first 100.
TEST(Unzip, ListsEntryNamesInOrder) {
  TempDir dir;
  const std::string longName(150, 'n');
  makeZip(dir.path() + "l.zip", {{"b.txt", "1"}, {"a/", ""}, {"a/c.txt", "2"}, {longName, "3"}});
  EXPECT_EQ(util()->getInZipFileName(dir.path(), "l.zip"),
            (std::vector<std::string>{"b.txt", "a/", "a/c.txt", longName.substr(0, 100)}));

  testing::internal::CaptureStdout();
  EXPECT_TRUE(util()->getInZipFileName(dir.path(), "missing.zip").empty());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "could not read file global infon");
}

// An existing directory counts as success, an existing file does not. Only one level is made, so a
// path with missing parents fails.
TEST(Unzip, CreateDirectoryReportsFailure) {
  TempDir dir;
  EXPECT_TRUE(util()->createDirectory(dir.path() + "d"));
  EXPECT_TRUE(util()->createDirectory(dir.path() + "d")) << "already there";
  dir.write("file", "x");
  EXPECT_FALSE(util()->createDirectory(dir.path() + "file"));
  EXPECT_FALSE(util()->createDirectory(dir.path() + "file/sub"));
  EXPECT_FALSE(util()->createDirectory(dir.path() + "no/such/parent"));
  EXPECT_FALSE(util()->createDirectory(""));
}
