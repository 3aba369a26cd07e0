/*
 * Unpacks and lists zip archives and converts text, numbers and times, through one shared instance
 * that also holds two cyclic counters. Unpacking takes two passes over the archive: the first
 * collects and checks the entry names, the second walks the entries in the same order, creates
 * directories and writes the files. Each file goes to a temporary name beside its target and is
 * renamed only after its data and checksum have proved good. Failures are mostly logged and
 * returned as false or an empty result, and files finished before a failure stay in place.
 */
#include "game/util/Util.h"

#include <fcntl.h>
#include <limits.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/base/Log.h"

namespace swutil {

namespace {

constexpr char kTag[] = "swutil";
constexpr size_t kNameBuffer = 512;
constexpr size_t kListedNameBytes = 100;
constexpr size_t kCopyBlock = 8192;
constexpr size_t kTimeFmtLength = 19;  // "YYYY/MM/DD hh:mm:ss"
// Bounds a replacement loop whose rewriting would otherwise never end.
constexpr size_t kMaxReplacements = 1000000;

Util* sInstance = nullptr;

// Relative, forward slashes only, no ".." segment.
bool isSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  size_t start = 0;
  for (;;) {
    size_t slash = name.find('/', start);
    // Whole segments are compared, so "a..b" passes, while "a/../b" is refused when start is 2 and
    // slash is 4.
    if (name.compare(start, slash == std::string::npos ? std::string::npos : slash - start, "..") == 0)
      return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

// The real path of an existing directory, or empty.
std::string realDir(const std::string& path) {
  char buf[PATH_MAX];
  if (realpath(path.c_str(), buf) == nullptr) return std::string();
  return buf;
}

// Both paths must already be resolved by realDir. The slash added to root keeps siblings out: for
// root /data/a, /data/a/b is inside and /data/ab is not. The root "/" already ends in its slash.
bool isInside(const std::string& real, const std::string& root) {
  if (real.empty()) return false;
  if (real == root) return true;
  const std::string prefix = root == "/" ? root : root + "/";
  return real.compare(0, prefix.size(), prefix) == 0;
}

// A single write may take only part of the data, so the loop goes on from the first unwritten
// byte. A call interrupted by a signal is repeated; a result of 0 counts as failure, which keeps
// the loop from spinning.
bool writeAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Reads the current entry's name; false when it cannot be read or does not fit the buffer.
bool currentName(unzFile zip, std::string* name, bool allowCut) {
  char buf[kNameBuffer + 1];
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(zip, &info, buf, kNameBuffer, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  // The size is the name's length in the archive and can exceed the buffer. minizip adds no
  // terminator when the name fills the space it was given, so the spare last byte of buf is there
  // to take one.
  const size_t stored = info.size_filename < kNameBuffer ? info.size_filename : kNameBuffer;
  buf[stored] = '\0';
  // A strlen below the stored size means a zero byte inside the name: the string that gets checked
  // would then be only part of the archived name.
  if (!allowCut && (info.size_filename >= kNameBuffer || std::strlen(buf) != info.size_filename))
    return false;
  *name = buf;
  return true;
}

}  // namespace

Util* Util::getInstance() {
  if (sInstance == nullptr) sInstance = new Util();
  return sInstance;
}

void Util::deleteInstance() {
  delete sInstance;
}

Util::Util() = default;

Util::~Util() {
  if (sInstance == this) sInstance = nullptr;
}

bool Util::createDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  // Kept before stat can overwrite it, so that the log gives the reason mkdir failed.
  const int err = errno;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  engine::log(kTag, "cannot create directory %s: %s", path.c_str(), std::strerror(err));
  return false;
}

// Needs the archive positioned on the wanted entry and the target's parent directory in place.
// Every path after a successful open closes the entry again, so the caller can step on to the next
// one.
bool Util::extractCurrent(void* zipHandle, const std::string& target) {
  unzFile zip = static_cast<unzFile>(zipHandle);
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    engine::log(kTag, "cannot open entry %s", target.c_str());
    return false;
  }
  std::string temp;
  int fd = -1;
  // O_EXCL makes open fail on an existing name instead of reusing that file or following a link.
  // Only such a clash moves on to the next suffix, up to 100 tries; another error would not go
  // away by renaming, so it ends the search.
  for (int i = 0; i < 100 && fd < 0; ++i) {
    temp = target + ".unzip-" + std::to_string(::getpid()) + "-" + std::to_string(i);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    engine::log(kTag, "cannot create %s: %s", temp.c_str(), std::strerror(errno));
    unzCloseCurrentFile(zip);
    return false;
  }
  bool ok = true;
  char buf[kCopyBlock];
  for (;;) {
    const int n = unzReadCurrentFile(zip, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      engine::log(kTag, "reading %s failed (%d)", target.c_str(), n);
      ok = false;
      break;
    }
    if (!writeAll(fd, buf, static_cast<size_t>(n))) {
      engine::log(kTag, "writing %s failed: %s", temp.c_str(), std::strerror(errno));
      ok = false;
      break;
    }
  }
  // close runs whatever ok says and may report a write error that was held back until now. Testing
  // ok second keeps an earlier failure from being logged twice.
  if (::close(fd) != 0 && ok) {
    engine::log(kTag, "closing %s failed: %s", temp.c_str(), std::strerror(errno));
    ok = false;
  }
  // minizip compares the checksum when a fully read entry is closed, so this result must be known
  // before the rename.
  const int closed = unzCloseCurrentFile(zip);
  if (ok && closed != UNZ_OK) {
    engine::log(kTag, "entry %s is damaged (%d)", target.c_str(), closed);
    ok = false;
  }
  // The temporary file lies in the target's own directory, so the rename stays within one file
  // system and replaces an existing target in one step.
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    engine::log(kTag, "cannot move %s into place: %s", target.c_str(), std::strerror(errno));
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool Util::unzip(const std::string& directory, const std::string& name) {
  const std::string path = directory + name;
  unzFile zip = unzOpen64(path.c_str());
  if (zip == nullptr) {
    engine::log(kTag, "cannot open archive %s", path.c_str());
    return false;
  }
  unz_global_info64 global;
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
    engine::log(kTag, "cannot read archive %s", path.c_str());
    unzClose(zip);
    return false;
  }
  // Resolved once, links included, as the fixed root that each entry's parent is compared with.
  const std::string root = realDir(directory);
  if (root.empty()) {
    engine::log(kTag, "no target directory %s", directory.c_str());
    unzClose(zip);
    return false;
  }

  // Every name is checked before anything is written.
  std::vector<std::string> names;
  for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
    std::string entry;
    // A freshly opened archive already stands on its first entry, so the step is skipped for i =
    // 0.
    if ((i > 0 && unzGoToNextFile(zip) != UNZ_OK) || !currentName(zip, &entry, false)) {
      engine::log(kTag, "cannot read entry %llu of %s", static_cast<unsigned long long>(i), path.c_str());
      unzClose(zip);
      return false;
    }
    if (!isSafeEntryName(entry)) {
      engine::log(kTag, "refusing archive %s: unsafe entry name %s", path.c_str(), entry.c_str());
      unzClose(zip);
      return false;
    }
    names.push_back(entry);
  }
  // The second pass starts over, which keeps the archive's position in step with the index into
  // names.
  if (!names.empty() && unzGoToFirstFile(zip) != UNZ_OK) {
    unzClose(zip);
    return false;
  }

  bool ok = true;
  for (size_t i = 0; i < names.size() && ok; ++i) {
    if (i > 0 && unzGoToNextFile(zip) != UNZ_OK) {
      engine::log(kTag, "cannot step to entry %s", names[i].c_str());
      ok = false;
      break;
    }
    const std::string& entry = names[i];
    // back() is valid here because isSafeEntryName has refused empty names.
    const bool isDir = entry.back() == '/';
    // Parent directories from the left; a directory entry creates itself the same way.
    for (size_t slash = entry.find('/'); ok && slash != std::string::npos; slash = entry.find('/', slash + 1))
      ok = createDirectory(directory + "/" + entry.substr(0, slash));
    if (!ok) break;
    const size_t last = entry.find_last_of('/');
    // The directory itself for a directory entry, the containing directory for a file, and empty
    // for a file at the top level, which makes the check below look at the root.
    const std::string parent = isDir                       ? entry.substr(0, entry.size() - 1)
                               : last == std::string::npos ? std::string()
                                                           : entry.substr(0, last);
    // An existing link on the way must not lead outside the directory.
    if (!isInside(realDir(directory + "/" + parent), root)) {
      engine::log(kTag, "refusing entry %s: it resolves outside %s", entry.c_str(), directory.c_str());
      ok = false;
      break;
    }
    if (!isDir) ok = extractCurrent(zip, directory + "/" + entry);
  }
  unzClose(zip);
  return ok;
}

std::vector<std::string> Util::getInZipFileName(const std::string& directory, const std::string& name) {
  std::vector<std::string> names;
  const std::string path = directory + name;
  unzFile zip = unzOpen64(path.c_str());
  unz_global_info64 global;
  if (zip == nullptr || unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
    std::fputs("could not read file global infon", stdout);
    std::fflush(stdout);
    if (zip) unzClose(zip);
    return names;
  }
  for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
    std::string entry;
    // Overlong names are accepted here because only their first bytes are kept. An unreadable
    // entry ends the listing without discarding what was found.
    if ((i > 0 && unzGoToNextFile(zip) != UNZ_OK) || !currentName(zip, &entry, true)) break;
    names.push_back(entry.substr(0, kListedNameBytes));
  }
  unzClose(zip);
  return names;
}

std::string Util::sprintfString(const char* format, ...) {
  if (format == nullptr) return std::string();
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first call only measures. It uses a copy because vsnprintf consumes its argument list and
  // the second call needs an unread one.
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (n >= 0) {
    // One extra byte for the terminator vsnprintf writes; the last resize drops it.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

std::string Util::IntToString(int value) {
  return std::to_string(value);
}

// Leading white space is skipped and reading stops at the first character that does not fit: "
// 12ab" gives 12 and "ab" gives 0. A number too large for int gives the nearest int limit.
int Util::StringToInt(const std::string& text) {
  std::istringstream in(text);
  int value = 0;
  in >> value;
  return value;
}

int Util::StringToInt(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  return StringToInt(std::string(text));
}

// Fields are cut at fixed positions; separators and ranges are not checked. A year field of 2000
// gives 100 and a month field of 03 gives 2. The weekday and day of the year stay 0.
std::tm Util::getTimeFmt(const std::string& text) {
  std::tm tm{};
  if (text.size() < kTimeFmtLength) return tm;
  tm.tm_year = StringToInt(text.substr(0, 4)) - 1900;
  tm.tm_mon = StringToInt(text.substr(5, 2)) - 1;
  tm.tm_mday = StringToInt(text.substr(8, 2));
  tm.tm_hour = StringToInt(text.substr(11, 2));
  tm.tm_min = StringToInt(text.substr(14, 2));
  tm.tm_sec = StringToInt(text.substr(17, 2));
  return tm;
}

std::string Util::diffTimeFmt(time64 from, time64 to) {
  if (to <= from) return "00:00:00";
  // Subtracting as unsigned cannot overflow, even with from far below zero. 3725 seconds give 1
  // hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
  const unsigned long long d = static_cast<unsigned long long>(to) - static_cast<unsigned long long>(from);
  return sprintfString("%02llu:%02d:%02d", d / 3600, static_cast<int>(d % 3600 / 60),
                       static_cast<int>(d % 60));
}

std::string Util::changeCode(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out = text;
  // Restarting catches matches that a replacement forms: removing "ab" from "aabb" leaves "ab",
  // which goes too. If to contains from, a restart would find its own output forever, so the
  // search then continues behind the inserted text.
  const bool restart = to.find(from) == std::string::npos;
  size_t pos = out.find(from);
  for (size_t count = 0; pos != std::string::npos; ++count) {
    if (count == kMaxReplacements) {
      engine::log(kTag, "changeCode stopped after %zu replacements", count);
      break;
    }
    out.replace(pos, from.size(), to);
    pos = out.find(from, restart ? 0 : pos + to.size());
  }
  return out;
}

int Util::getUniqueNumToPlus() {
  // Stepped before it is returned, so a new instance starts at 1. Numbers repeat after 999 calls.
  mPlus = mPlus >= 999 ? 1 : mPlus + 1;
  return mPlus;
}

int Util::getUniqueNumToMinus() {
  mMinus = mMinus <= -999 ? -1 : mMinus - 1;
  return mMinus;
}

}  // namespace swutil
