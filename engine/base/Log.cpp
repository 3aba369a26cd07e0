/*
 * Formats each message into a fixed buffer, then writes it under a mutex that also guards
 * switching the file.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {
std::mutex sLogMutex;
FILE* sLogFile = nullptr;
}  // namespace

void setLogFile(const char* path) {
  std::lock_guard<std::mutex> lock(sLogMutex);
  if (sLogFile) fclose(sLogFile);
  // If the file cannot be opened, the pointer stays null and log() falls back to stderr.
  sLogFile = path ? fopen(path, "a") : nullptr;
}

void log(const char* tag, const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  // Text beyond 2047 characters is cut off.
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::lock_guard<std::mutex> lock(sLogMutex);
  FILE* out = sLogFile ? sLogFile : stderr;
  fprintf(out, "%s: %s\n", tag, text);
  fflush(out);
}

}  // namespace engine
