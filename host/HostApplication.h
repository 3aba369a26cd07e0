#pragma once

#include "engine/platform/Application.h"

// Stands in for the game's application object until one is linked in: a labelled screen that shows
// touches, so the host, window and renderer can be tried on their own.
class HostApplication : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
