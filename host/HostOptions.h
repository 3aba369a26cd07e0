#pragma once

#include <string>

// What the desktop host was asked to do on its command line.
struct HostOptions {
  bool help = false;
  bool headless = false;
  bool useJvm = true;
  int frames = -1;  // -1: until the game ends (or the window closes)
  int windowWidth = 480;
  int windowHeight = 852;
  std::string scriptPath;
  std::string screenshotPath;
  std::string writablePath;  // empty: the user's data directory
  std::string jarPath;       // empty: the jar built with the host
  std::string scene;         // empty: the boot sequence; else a StartScene name

  // Fills `out` from argv; returns false with a message in `error` for an unknown or malformed option.
  static bool parse(int argc, char** argv, HostOptions* out, std::string* error);
  static const char* usage();
};
