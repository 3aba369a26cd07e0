/*
 * Puts a recording Java VM behind the UI fixture and takes both down again, so tests can script
 * and read Java calls.
 */
#include "tests/app/AppFixture.h"

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/platform/AppInterface.h"
#include "game/platform/SnsIF.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/HttpManager.h"
#include "game/ui/SoundTable.h"
#include "tests/platform/JvmHarness.h"

void AppFixture::SetUp() {
  JvmHarness::env();
  JvmHarness::useRecordingServices();
  UiFixture::SetUp();
  for (const auto& row : SoundTable::se()) addResource(row.getPath());
  HttpManager::getInstance()->resetForTest();
}

// The recorder is a member of the fixture, so its registrations are cleared before it is
// destroyed. Queued answers are discarded last, which keeps them from running in the next test.
void AppFixture::TearDown() {
  HttpManager::getInstance()->resetForTest();
  android::AppInterface::clearAppFinishedCallback(&recorder);
  PlatformIF::SnsIF::clearLineCallback(&recorder);
  PlatformIF::SnsIF::clearTweetCallback(&recorder);
  UiFixture::TearDown();
  JvmHarness::discardAnswers();
}

std::string AppFixture::takeJava() {
  return JvmHarness::takeLog();
}

bool AppFixture::closeNotice() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return false;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* notice = dynamic_cast<GenericDialog*>(child)) {
      notice->onClickYes();
      // Thirty steps let the closing dialog leave before the caller counts the scene's children.
      driver->step(30);
      return true;
    }
  }
  return false;
}
