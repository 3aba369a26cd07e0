#pragma once

#include <string>

#include "engine/ads/NendModule.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/extras/OtherScene.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/platform/JvmHarness.h"
#include "tests/ui/DialogFixture.h"

// A screen of the extras menu on the real resource tree, with the Java side recording its calls.
class ExtrasFixture : public DialogFixture {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    engine::NendModule::resetForTest();
    DialogFixture::SetUp();
    JvmHarness::takeLog();
  }
  void TearDown() override {
    DialogFixture::TearDown();
    engine::NendModule::resetForTest();
    JvmHarness::discardAnswers();
  }

  // Whether the extras menu is the running screen.
  static bool atOther() { return runningLayer<OtherScene>() != nullptr; }
  // The Java calls since the last look whose method starts with prefix, one per line.
  static std::string java(const std::string& prefix = "") {
    std::string kept;
    const std::string log = JvmHarness::takeLog() + "\n";
    for (size_t at = 0, end; (end = log.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = log.substr(at, end - at);
      if (line.empty() || line.rfind(prefix, 0) != 0) continue;
      kept += (kept.empty() ? "" : "\n") + line;
    }
    return kept;
  }
};
