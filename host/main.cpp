/*
 * Parses the command line and hands the options to the desktop host; bad arguments exit with 2 and
 * help with 0, before a host exists.
 */
#include <cstdio>

#include "host/DesktopHost.h"
#include "host/HostOptions.h"

int main(int argc, char** argv) {
  HostOptions options;
  std::string error;
  if (!HostOptions::parse(argc, argv, &options, &error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), HostOptions::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(HostOptions::usage(), stdout);
    return 0;
  }
  DesktopHost host;
  return host.run(options);
}
