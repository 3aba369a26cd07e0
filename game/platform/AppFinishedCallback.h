#pragma once

namespace PlatformIF {

// Receives the answer of the Java side's quit dialog, exit offer popup or copy-failed dialog.
class AppFinishedCallback {
 public:
  virtual ~AppFinishedCallback() = default;
  virtual void onAppFinished() = 0;
  virtual void onAppFinishedCancel() = 0;
  virtual void onClickHomeButton() = 0;
};

}  // namespace PlatformIF
