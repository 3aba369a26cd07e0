/*
 * Turns resource names into paths, reads whole files and replaces files in one step, behind one
 * shared object. Every read goes through fullPathForFilename, which tries the search paths in list
 * order and remembers the hits. Changing the search paths clears that cache, because a new list
 * may resolve the same name to another file. Writing takes the path as given and uses none of the
 * shared state, so callers build it from getWritablePath themselves.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Grows the path one character at a time and calls mkdir at each slash and at the end: "/a/b"
// makes "/a", then "/a/b". The leading slash is passed over because nothing has been collected
// yet.
bool makeDirectories(const std::string& path) {
  std::string partial;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (i < path.size()) partial += path[i];
  }
  // EEXIST is also what mkdir reports for a plain file of that name, so the final check makes sure
  // a directory is there.
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string defaultWritablePath() {
  const char* xdg = getenv("XDG_DATA_HOME");
  const char* home = getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. With neither variable set the base is
  // "/tmp/.local/share".
  std::string base = (xdg && *xdg) ? xdg : std::string(home ? home : "/tmp") + "/.local/share";
  return base + "/brindo2/files/";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils* sInstance = new FileUtils();
  return sInstance;
}

FileUtils::FileUtils() : mWritablePath(defaultWritablePath()) {}

bool FileUtils::setWritablePath(const std::string& path) {
  mWritablePath = withSlash(path);
  mFoundCache.clear();
  if (!makeDirectories(mWritablePath.substr(0, mWritablePath.size() - 1))) {
    log("FileUtils", "cannot create writable directory %s: %s", mWritablePath.c_str(), strerror(errno));
    return false;
  }
  return true;
}

void FileUtils::reset() {
  mSearchPaths.clear();
  mWritablePath = defaultWritablePath();
  mFoundCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  mSearchPaths.clear();
  for (const auto& p : paths) mSearchPaths.push_back(withSlash(p));
  mFoundCache.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
  mSearchPaths.push_back(withSlash(path));
  mFoundCache.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  if (filename[0] == '/') return isRegularFile(filename) ? filename : "";
  auto cached = mFoundCache.find(filename);
  if (cached != mFoundCache.end()) {
    // A remembered file may have been deleted since, so each hit is checked again and a stale one
    // is dropped before the full search. Misses are not remembered, so a file created later is
    // found.
    if (isRegularFile(cached->second)) return cached->second;
    mFoundCache.erase(cached);
  }
  for (const auto& dir : mSearchPaths) {
    std::string candidate = dir + filename;
    if (isRegularFile(candidate)) {
      mFoundCache.emplace(filename, candidate);
      return candidate;
    }
  }
  return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
  return !fullPathForFilename(filename).empty();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
  std::vector<unsigned char> data;
  std::string path = fullPathForFilename(filename);
  if (path.empty()) return data;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return data;
  unsigned char block[65536];
  size_t n;
  while ((n = fread(block, 1, sizeof block, f)) > 0) data.insert(data.end(), block, block + n);
  // A read error part way gives an empty result rather than a truncated file.
  if (ferror(f)) data.clear();
  fclose(f);
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::vector<unsigned char> data = getDataFromFile(filename);
  return std::string(data.begin(), data.end());
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, size_t size) {
  // With no slash, npos + 1 wraps to 0 and dir is empty, which stands for the current directory
  // further down.
  std::string dir = path.substr(0, path.find_last_of('/') + 1);
  // The temporary file sits beside the target because rename replaces a file atomically only
  // within one file system.
  std::string tmp = path + ".tmp";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("FileUtils", "cannot write %s: %s", tmp.c_str(), strerror(errno));
    return false;
  }
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  bool ok = true;
  while (left > 0) {
    ssize_t w = write(fd, p, left);
    if (w < 0 && errno == EINTR) continue;
    // A short write just moves p on and loops; zero bytes written counts as failure, or the loop
    // might not end.
    if (w <= 0) {
      ok = false;
      break;
    }
    p += w;
    left -= static_cast<size_t>(w);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  ok = ok && fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even when an earlier
  // step failed.
  ok = (close(fd) == 0) && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
    log("FileUtils", "cannot write %s: %s", path.c_str(), strerror(errno));
    unlink(tmp.c_str());
    return false;
  }
  // Syncing the directory makes the rename itself durable. The new content is already in place, so
  // the outcome here does not change the result.
  int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

}  // namespace engine
