#pragma once

namespace engine {

// Writes one line "tag: text" to the log sink (stderr unless redirected).
void log(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Routes log lines to a file instead of stderr; null restores stderr. Tests use it to read what was logged.
void setLogFile(const char* path);

}  // namespace engine
