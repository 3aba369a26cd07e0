// Feeds arbitrary bytes to the particle description reader; any crash, hang or sanitizer report is a bug,
// and so is a description that reads with values outside the format's ranges.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/node/ParticleDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::setLogFile("/dev/null"), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParticleDescription d;
  std::string error;
  bool ok = engine::ParticleDescription::parse(text, "fuzz.plist", &d, &error);
  // Either read or refused with a reason, never both or neither.
  if (ok != error.empty()) __builtin_trap();
  if (d.maxParticles < 0 || d.maxParticles > 10000) __builtin_trap();
  if (!(d.life >= 0) || !(d.emissionRate >= 0) || !(d.duration >= -1)) __builtin_trap();
  if (!(d.startColor.a >= 0 && d.startColor.a <= 255)) __builtin_trap();
  return 0;
}
