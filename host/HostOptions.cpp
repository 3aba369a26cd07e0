/*
 * Turns the command line into HostOptions in one pass from left to right, stopping at the first
 * argument it cannot accept. Options that take a value fetch it through a shared lambda, which
 * also moves the loop index past it. On failure the message is in error, and fields set by earlier
 * arguments keep their new values. An option given twice ends up with the later value.
 */
#include "host/HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/StartScene.h"

namespace {

// The whole text must be a number: "12x" stops at the x and is refused, and so is an empty text.
// The upper limit fits an int, so the cast loses nothing, and strtol's clamped result for a huge
// number is over the limit too.
bool parseInt(const char* text, int minimum, int* out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!text[0] || *end || value < minimum || value > 100000000) return false;
  *out = static_cast<int>(value);
  return true;
}

}  // namespace

const char* HostOptions::usage() {
  return "usage: brindo2-host [--help] [--headless] [--frames N] [--script FILE] [--screenshot "
         "FILE.png|FILE.jpg]\n"
         "                    [--window WxH] [--writable DIR] [--jar FILE] [--no-jvm] [--scene NAME]\n"
         "  --scene debug|mole|catch  start that scene in place of the boot and title: the debug menu (as "
         "the\n"
         "                            root scene; closing it ends the run), the mole game or the farm's\n"
         "                            egg-catching game. The debug menu is in development builds only.\n";
}

bool HostOptions::parse(int argc, char** argv, HostOptions* out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char** v) {
      if (i + 1 >= argc || !argv[i + 1][0]) {
        *error = arg + " needs a value";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option later in the line still makes the call fail.
      out->help = true;
    } else if (arg == "--headless") {
      out->headless = true;
    } else if (arg == "--no-jvm") {
      out->useJvm = false;
    } else if (arg == "--frames") {
      if (!value(&v)) return false;
      // The minimum of 0 means the default of -1, no frame limit, cannot be typed in; it comes
      // from leaving the option out.
      if (!parseInt(v, 0, &out->frames)) {
        *error = "--frames needs a count";
        return false;
      }
    } else if (arg == "--script") {
      if (!value(&v)) return false;
      out->scriptPath = v;
    } else if (arg == "--screenshot") {
      if (!value(&v)) return false;
      out->screenshotPath = v;
    } else if (arg == "--writable") {
      if (!value(&v)) return false;
      out->writablePath = v;
    } else if (arg == "--jar") {
      if (!value(&v)) return false;
      out->jarPath = v;
    } else if (arg == "--scene") {
      if (!value(&v)) return false;
      if (!StartScene::isKnown(v)) {
        *error = std::string("--scene needs one of ") + StartScene::kNames;
        return false;
      }
      out->scene = v;
    } else if (arg == "--window") {
      if (!value(&v)) return false;
      int w = 0, h = 0;
      char tail = 0;
      // The trailing %c catches leftovers: "640x480" converts two items and passes, "640x480p"
      // converts three and is refused. Each side may be 16 to 8192.
      if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
        *error = "--window needs WIDTHxHEIGHT";
        return false;
      }
      out->windowWidth = w;
      out->windowHeight = h;
    } else {
      *error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}
