#pragma once

#include <string>
#include <vector>

#include "tests/platform/CallbackRecorder.h"
#include "tests/ui/UiFixture.h"

// The UI fixture with the Java side behind the bridge: the in-process JVM with recording services, whose
// calls takeJava() returns. Every sound-effect file exists, so effects are heard.
class AppFixture : public UiFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The Java calls since the last take, one "method|arg|..." per line.
  std::string takeJava();
  // Answers yes on the notice dialog over the running scene and steps until it has gone; false when
  // none is shown.
  bool closeNotice();

  CallbackRecorder recorder;
};
