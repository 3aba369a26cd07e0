// Lists and unpacks arbitrary bytes as a zip archive. Nothing may appear outside the target directory.
#include <dirent.h>
#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/util/Util.h"

namespace {

int removeOne(const char* path, const struct stat*, int, struct FTW*) {
  return ::remove(path);
}

void removeTree(const std::string& dir) {
  nftw(dir.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
}

char sWorkDir[] = "/tmp/zip-unpack-fuzz-XXXXXX";

// The run's scratch directory, removed with everything in it when the process exits normally.
std::string makeWorkDir() {
  if (mkdtemp(sWorkDir) == nullptr) abort();
  std::atexit([] { removeTree(sWorkDir); });
  return std::string(sWorkDir) + "/";
}

// Names directly in dir other than "." and "..".
int countEntries(const std::string& dir) {
  int n = 0;
  DIR* d = opendir(dir.c_str());
  if (!d) return -1;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") ++n;
  }
  closedir(d);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const std::string work = makeWorkDir();
  // The listing reports unreadable archives on standard output.
  static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
  (void)quiet;
  const std::string target = work + "t/";
  swutil::Util* util = swutil::Util::getInstance();
  if (!util->createDirectory(target)) abort();
  FILE* f = std::fopen((target + "in.zip").c_str(), "wb");
  if (!f) abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  util->getInZipFileName(target, "in.zip");
  util->unzip(target, "in.zip");
  // The work directory holds only the target directory: unpacking stayed inside it.
  if (countEntries(work) != 1) abort();
  removeTree(target);
  return 0;
}
