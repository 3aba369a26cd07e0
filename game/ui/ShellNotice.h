#pragma once

#include <functional>

// The notices the shell's services give the player. Each is a yes-only row of the dialog-content table;
// until the dialogs are in, show() only logs the notice and calls `closed` at once, as the dialog's
// button will.
class ShellNotice {
 public:
  enum Kind {
    kNetworkError,       // no connection, or a server file did not arrive
    kLineAppMissing,     // the LINE app is needed for posting
    kTwitterAppMissing,  // a Twitter client is needed for posting
    kScreenshotFailed,   // the screenshot file was not written
  };

  // Shows the notice; `closed` (may be empty) runs once when the player closes it.
  static void show(Kind kind, const std::function<void()>& closed);
};
