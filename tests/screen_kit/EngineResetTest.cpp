/*
 * Checks that SceneTestDriver returns the engine's process-wide singletons to a clean starting
 * state, so that one test cannot influence another. The first test dirties many of them, asserting
 * on the way that much of the state really took hold, then calls the static resetEngine() and
 * looks at the same places again. It keeps using its driver, its FileUtils pointer and its
 * TextureCache pointer after the reset, so those objects have to survive it. The second test
 * covers the driver's lifetime instead: the files it writes must vanish with it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/ads/NendModule.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/LookupAudit.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/editor/GUIReader.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/ScriptedHttpTransport.h"
#include "engine/node/Scene.h"
#include "engine/node/SpriteFrame.h"
#include "engine/node/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/FontMetrics.h"
#include "engine/renderer/TextureCache.h"
#include "engine/testing/SceneTestDriver.h"
#include "engine/webview/WebView.h"
#include "game/app/DesignSize.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

const char* const kLayout = R"({ "version": 1, "root": { "kind": "Layout", "name": "root",
  "children": [ { "kind": "ImageView", "name": "icon" } ] },
  "timelines": [ { "name": "pop", "frames": 10,
    "tracks": [ { "widget": "icon", "keyframes": [ { "frame": 0, "opacity": 0 } ] } ] } ] })";
// The movement data matters less than the name "chick", which is the key the data manager is asked
// for after the reset.
const char* const kArmature = R"({ "version": 1, "armatures": [ { "name": "chick",
  "movements": [ { "name": "walk", "frames": 10 } ] } ] })";

// Asks AudioEngine for the device on each call instead of keeping a pointer, because a reset may
// replace the device. The result is null when the current device is not a recording one.
RecordingAudioDevice* recorder() {
  return dynamic_cast<RecordingAudioDevice*>(AudioEngine::getInstance()->getDevice());
}

TEST(EngineReset, AResetLeavesNothingATestSetBehind) {
  // Declared before the driver, so it is destroyed after it and the files stay on disk for the
  // whole test.
  TempDir dir;
  dir.write("se_pop.ogg", "ogg");
  dir.write("chick.ExportJson", kArmature);
  SceneTestDriver driver(kDesignSize);
  Director::getInstance()->runWithScene(Scene::create());
  driver.step();

  FileUtils* files = FileUtils::getInstance();
  files->setSearchPaths({dir.path()});
  ASSERT_TRUE(files->setWritablePath(dir.path() + "writable"));
  // This lookup succeeds before the reset, so a resolved path that stayed cached would show up in
  // the same lookup afterwards.
  ASSERT_TRUE(files->isFileExist("se_pop.ogg"));
  UserDefault::setFilePathForTest(dir.path() + "kv.txt");
  // The value is set but deliberately not flushed, so it exists in memory and not in kv.txt.
  UserDefault::getInstance()->setBoolForKey("tutorial_done", true);
  bool answered = false;
  auto transport = std::make_unique<ScriptedHttpTransport>();
  transport->setAnswer("http://server/news.txt", 200, "news");
  HttpClient::getInstance()->setTransport(std::move(transport));
  auto* request = new HttpRequest();
  request->setUrl("http://server/news.txt");
  request->setResponseCallback([&](HttpClient*, HttpResponse*) { answered = true; });
  HttpClient::getInstance()->send(request);
  // Gives up the test's own reference. The pending count checked next shows that the client still
  // has the request queued without it.
  request->release();
  ASSERT_EQ(HttpClient::getInstance()->getPendingCount(), 1u);
  AudioEngine::getInstance()->setEffectsVolume(0.5f);
  ASSERT_NE(AudioEngine::getInstance()->playEffect("se_pop.ogg"), 0u);
  // Without this precondition the later check for an empty call list could pass even if nothing
  // had ever been recorded.
  ASSERT_FALSE(recorder()->calls().empty());
  // The layout comes from a string, yet its timeline is registered under the file name passed
  // here, which is why the action is looked up with "kit.json" and "pop".
  ASSERT_NE(GUIReader::getInstance()->widgetFromJsonString(kLayout, "kit.json"), nullptr);
  ASSERT_NE(ActionManagerEx::getInstance()->getActionByName("kit.json", "pop"), nullptr);
  ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("", "", "chick.ExportJson"));
  TextureCache* textures = Director::getInstance()->getTextureCache();
  textures->addImage("egg.png");
  SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("egg.png", Rect(0, 0, 8, 8)), "egg_0");
  NendModule::showNADView();
  WebView::create()->loadURL("http://server/help.html");
  // A local object is installed as the global instance. The reset has to let go of this pointer,
  // since the object dies at the end of the test.
  const FontMetrics wide;
  FontMetrics::setInstance(&wide);
  // The audit must be on before the record call, because lookups are not noted while it is off.
  LookupAudit::enable(true);
  LookupAudit::record(LookupAudit::Kind::IMAGE, "egg.png", "");

  SceneTestDriver::resetEngine();
  // Runs three frames after the reset, so that anything left over, such as the queued request, has
  // a chance to act before the checks. A surviving request could set answered here.
  driver.step(3);

  EXPECT_EQ(driver.runningScene(), nullptr);
  EXPECT_TRUE(files->getSearchPaths().empty());
  // Compared with a trailing slash because getWritablePath() returns its folder in that form, as
  // the file name appended to it two lines below relies on.
  EXPECT_NE(files->getWritablePath(), dir.path() + "writable/");
  // The file itself is still in the temporary folder, so a miss means that both the search path
  // and the cached result are gone.
  EXPECT_FALSE(files->isFileExist("se_pop.ogg")) << "no path is cached";
  EXPECT_EQ(UserDefault::getFilePath(), files->getWritablePath() + "UserDefault.txt");
  // Points the store at the same kv.txt again, so a flush made during the reset would bring back
  // true. It has to follow the check of the default path, which it overrides.
  UserDefault::setFilePathForTest(dir.path() + "kv.txt");
  EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("tutorial_done", false))
      << "the value was never flushed";
  EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
  EXPECT_EQ(dynamic_cast<ScriptedHttpTransport*>(HttpClient::getInstance()->getTransport()), nullptr);
  EXPECT_FALSE(answered);
  // Fatal, because the next line dereferences the result. It also shows that the engine has a
  // recording device again after the reset.
  ASSERT_NE(recorder(), nullptr);
  EXPECT_TRUE(recorder()->calls().empty());
  EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
  EXPECT_EQ(ActionManagerEx::getInstance()->getActionByName("kit.json", "pop"), nullptr);
  EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("chick"), nullptr);
  EXPECT_EQ(textures->getTextureForKey("egg.png"), nullptr);
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("egg_0"), nullptr);
  EXPECT_FALSE(NendModule::getState().shown);
  EXPECT_TRUE(WebView::getLiveViews().empty());
  EXPECT_NE(FontMetrics::getInstance(), &wide);
  EXPECT_FALSE(LookupAudit::isEnabled());
  EXPECT_TRUE(LookupAudit::take().empty());
}

TEST(EngineReset, TheDriverWritesOnlyIntoATemporaryFolderItRemoves) {
  // Lives outside the inner block, so the path can still be checked once the driver is destroyed.
  std::string writable;
  {
    SceneTestDriver driver(kDesignSize);
    writable = FileUtils::getInstance()->getWritablePath();
    UserDefault::getInstance()->setBoolForKey("sound_on", false);
    // The flush forces the file onto the disk. Without it, the folder's later absence would say
    // little about removing written data.
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    EXPECT_TRUE(std::filesystem::exists(writable + "UserDefault.txt"));
  }
  EXPECT_FALSE(std::filesystem::exists(writable));
  // Besides deleting the folder, the driver must stop FileUtils from pointing at it, or later
  // writes would go to a path that no longer exists.
  EXPECT_NE(FileUtils::getInstance()->getWritablePath(), writable);
}

}  // namespace
}  // namespace engine
