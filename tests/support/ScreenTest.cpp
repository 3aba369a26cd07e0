/*
 * Gives each screen test a driver, the engine backends, the image manifest and an audit of node
 * lookups, and takes them down again afterwards. The touch helpers pass their work to the driver,
 * which answers with a fault text; that text becomes a test failure and a false result.
 */
#include "tests/support/ScreenTest.h"

#include "engine/backends/Backends.h"
#include "engine/base/LookupAudit.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/renderer/ImageManifest.h"
#include "game/app/DesignSize.h"
#include "tests/support/Screenshot.h"

namespace {
// An empty fault means success. The failure recorded otherwise is not fatal, so the caller decides
// whether to stop, for example with ASSERT_TRUE.
bool expectReached(const std::string& fault) {
  if (fault.empty()) return true;
  ADD_FAILURE() << fault;
  return false;
}
}  // namespace

void ScreenTest::SetUp() {
  mDriver = std::make_unique<engine::SceneTestDriver>(kDesignSize);
  engine::Backends::install();
  engine::Director::getInstance()->setRenderer(nullptr);
  loadImageManifest();
  engine::LookupAudit::enable(true);
}

// Missed lookups are reported first, while the test's scene still stands. The driver, created
// first, goes last.
void ScreenTest::TearDown() {
  expectNoMissedLookups();
  unloadImageManifest();
  engine::Backends::uninstall();
  mDriver.reset();
}

void ScreenTest::expectNoMissedLookups() {
  std::vector<engine::LookupAudit::Miss> misses = engine::LookupAudit::take();
  if (!misses.empty())
    ADD_FAILURE() << "lookups that found nothing:\n" << engine::LookupAudit::describe(misses);
}

void ScreenTest::loadImageManifest() {
  engine::ImageManifest* manifest = engine::ImageManifest::getInstance();
  // Cleared first so that entries of an earlier load do not remain beside the new ones.
  manifest->clear();
  EXPECT_TRUE(manifest->loadFile(std::string(BRINDO_RESOURCES_DIR) + "/" + engine::ImageManifest::kFileName));
}

void ScreenTest::unloadImageManifest() {
  engine::ImageManifest::getInstance()->clear();
}

bool ScreenTest::tap(const std::string& path, engine::Node* root) {
  return expectReached(mDriver->tapNode(path, root));
}

bool ScreenTest::press(const std::string& path, int holdFrames, engine::Node* root) {
  return expectReached(mDriver->pressNode(path, holdFrames, root));
}

bool ScreenTest::drag(const std::string& path, const std::vector<engine::Vec2>& offsets, int framesBetween,
                      engine::Node* root) {
  return expectReached(mDriver->dragNode(path, offsets, framesBetween, root));
}

// A path that is no label records a failure and gives "", while a label with empty text gives ""
// without one.
std::string ScreenTest::textOf(const std::string& path, engine::Node* root) {
  std::optional<std::string> text = mDriver->textOf(path, root);
  if (!text) ADD_FAILURE() << "\"" << path << "\" is no label on screen";
  return text.value_or("");
}

// Null when no scene runs or the scene has no children; otherwise its first child.
engine::Node* ScreenTest::runningRoot() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

bool ScreenTest::screenshot(const std::string& name) {
  if (saveGalleryShot(name)) return true;
  ADD_FAILURE() << "could not write the screenshot " << galleryPath(name);
  return false;
}
