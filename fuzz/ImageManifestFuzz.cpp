// Feeds arbitrary bytes to the image manifest reader; any crash, hang or sanitizer report is a bug, and so
// is an entry outside the format's ranges or one that its own name does not find.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/renderer/ImageManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::setLogFile("/dev/null"), true);
  (void)quiet;
  engine::ImageManifest manifest;
  manifest.loadString(std::string(reinterpret_cast<const char*>(data), size), "fuzz.manifest");
  for (const engine::ImageManifest::Entry& entry : manifest.entries()) {
    if (entry.name.empty() || manifest.find(entry.name) != &entry) __builtin_trap();
    if (entry.width < 1 || entry.height < 1 || entry.width > engine::ImageManifest::kMaxSide ||
        entry.height > engine::ImageManifest::kMaxSide)
      __builtin_trap();
  }
  return 0;
}
