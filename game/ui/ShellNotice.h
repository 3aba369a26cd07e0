#pragma once

#include <functional>

// The notices the shell's services give the player, each a yes-only row of the dialog-content table.
class ShellNotice {
 public:
  enum Kind {
    kNetworkError,       // no connection, or a server file did not arrive
    kLineAppMissing,     // the LINE app is needed for posting
    kTwitterAppMissing,  // a Twitter client is needed for posting
    kScreenshotFailed,   // the screenshot file was not written
  };

  // Shows the notice over the running scene; `closed` (may be empty) runs once when the player closes it,
  // or at once when no scene runs.
  static void show(Kind kind, const std::function<void()>& closed);
};
