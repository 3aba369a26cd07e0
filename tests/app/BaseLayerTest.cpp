/*
 * Drives a bare BaseLayer through the back key, the quit dialog and the ad banner, judging it by
 * the sounds played, the Java calls logged and the saves written. Java results are scripted before
 * the key is released, and the dialog's answer stays queued until drainAnswers runs it. Reading
 * the Java log also empties it, so each check sees what was called since the last read.
 */
#include "game/app/BaseLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ImageManifest.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/SaveDataIF.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/MemorySaveStorage.h"

namespace {

class TestLayer : public BaseLayer {
 public:
  static TestLayer* create(bool withAd) { return engine::createInit(new TestLayer(), withAd); }
};

// Notes, at each write, what the Java side had been asked until then and whether the engine had ended.
class OrderedStorage : public MemorySaveStorage {
 public:
  // Taking the log here empties it, so after a write javaBeforeSave is the one place left that
  // holds the earlier calls. Both notes are overwritten by the next write and stay stale when
  // nothing is written.
  bool write(const char* data, int length) override {
    javaBeforeSave = JvmHarness::takeLog();
    endedBeforeSave = engine::Director::getInstance()->isEnded();
    return MemorySaveStorage::write(data, length);
  }
  std::string javaBeforeSave;
  bool endedBeforeSave = false;
};

class BaseLayerTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The storage is installed before the save data is reset, so the fresh save data works against
    // this test's storage.
    PlatformIF::SaveDataIF::setStorageForTest(&storage);
    SaveData::resetForTest();
    engine::FileUtils::getInstance()->setSearchPaths(
        {res.path(), std::string(BRINDO_RESOURCES_DIR) + "/common/ad"});
    engine::ImageManifest::getInstance()->loadFile(std::string(BRINDO_RESOURCES_DIR) + "/images.manifest");
  }
  void TearDown() override {
    engine::ImageManifest::getInstance()->clear();
    AppFixture::TearDown();
  }

  // A scene whose root is a new layer, running from the next frame on.
  TestLayer* runLayer(bool withAd = true) {
    TestLayer* layer = TestLayer::create(withAd);
    engine::Director::getInstance()->replaceScene(SceneChange::sceneWith(layer));
    // The replaced scene starts running on this step. Sounds and calls made while it starts are
    // then dropped, leaving a test with just what its own actions cause.
    driver->step();
    audio->clear();
    takeJava();
    return layer;
  }
  void backKey() {
    driver->keyRelease(engine::EventKeyboard::KeyCode::KEY_BACK);
    driver->step();
  }
  // A running layer, a dirty or clean store, and the back key with the quit dialog's answer scripted;
  // the answer is queued on the Java side until drained.
  void askToQuit(const char* answer, bool dirty) {
    runLayer();
    if (dirty) SaveData::getInstance()->addCoin(1);
    // Counting restarts after the coin is added, so a later count of 1 can come from the quit path
    // alone.
    storage.writes = 0;
    JvmHarness::setResult("showFinishDialog", answer);
    backKey();
    audio->clear();
    takeJava();
  }

  OrderedStorage storage;
};

TEST_F(BaseLayerTest, TheBackKeyPlaysOneSoundAndOpensOneDialogChosenByTheNetwork) {
  struct Case {
    const char* network;
    const char* java;
  };
  // The expected text also fixes the order: the network is asked first, and its answer picks the
  // dialog.
  const Case cases[] = {
      {"true", "checkNetwork\nshowExitGameFeatPopup"},
      {"false", "checkNetwork\nshowFinishDialog"},
  };
  for (const Case& c : cases) {
    runLayer();
    JvmHarness::setResult("checkNetwork", c.network);
    backKey();
    EXPECT_EQ(effects(), std::vector<int>{1}) << c.network;
    EXPECT_EQ(takeJava(), c.java);
  }
}

TEST_F(BaseLayerTest, OtherKeysAndADisabledListenerDoNothing) {
  TestLayer* layer = runLayer(false);
  driver->keyRelease(engine::EventKeyboard::KeyCode::KEY_MENU);
  driver->step();
  // The layer is still running here, so the silence comes from the switch and not from a missing
  // listener.
  layer->setKeyEventEnabled(false);
  backKey();
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(takeJava(), "");
}

TEST_F(BaseLayerTest, StayAndHomeAnswers) {
  struct Case {
    const char* answer;
    bool dirty;
    std::vector<int> sounds;
    int writes;
  };
  // Cancel writes nothing even with a coin unsaved, and plays effect 3. Home makes no sound and
  // writes once if the data is dirty, not at all if it is clean.
  const Case cases[] = {
      {"cancel", true, {3}, 0},
      {"home", true, {}, 1},
      {"home", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.dirty ? " dirty" : " clean"));
    askToQuit(c.answer, c.dirty);
    JvmHarness::drainAnswers();
    EXPECT_EQ(effects(), c.sounds);
    EXPECT_EQ(storage.writes, c.writes);
    // Without a write javaBeforeSave is left over from an earlier case, so it is checked just
    // where a write is expected.
    if (c.writes) {
      EXPECT_NE(storage.javaBeforeSave.find("clrNotifyBoil"), std::string::npos);
    }
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
  }
}

TEST_F(BaseLayerTest, QuittingRebuildsTheNotificationsThenSavesThenEndsTheEngine) {
  askToQuit("finish", true);
  JvmHarness::drainAnswers();
  EXPECT_EQ(storage.writes, 1);
  EXPECT_NE(storage.javaBeforeSave.find("clrNotifyBoil"), std::string::npos) << storage.javaBeforeSave;
  // Noted inside the write: the engine was still running then, and the next check finds it ended,
  // which proves the save came first.
  EXPECT_FALSE(storage.endedBeforeSave);
  EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(BaseLayerTest, ASceneReplacedWhileTheQuitDialogIsUpIsNeverCalledAgain) {
  askToQuit("finish", true);
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  driver->step(2);  // the old scene and its layer are gone
  JvmHarness::drainAnswers();
  android::AppInterface::onClickHomeButton();
  EXPECT_FALSE(engine::Director::getInstance()->isEnded());
  // The coin from askToQuit is still unsaved, so a late quit or home answer reaching the old layer
  // would show up as a write.
  EXPECT_EQ(storage.writes, 0);
}

TEST_F(BaseLayerTest, TheBannerPlaceholderSitsBottomLeftAboveTheSceneAndFollowsAdSet) {
  TestLayer* layer = runLayer();
  engine::Sprite* ad = layer->getAdPlaceholder();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->getLocalZOrder(), BaseLayer::kAdZOrder);
  engine::Rect box = ad->getBoundingBox();
  EXPECT_FLOAT_EQ(box.origin.x, 0);
  EXPECT_FLOAT_EQ(box.origin.y, 0);
  // The height is 100 with the placeholder and 0 without it, so code that lays out around the
  // banner can use it in both cases.
  EXPECT_FLOAT_EQ(layer->getAdHeight(), 100);
  layer->adSet(false);
  EXPECT_FALSE(ad->isVisible());
  layer->adSet(true);
  EXPECT_TRUE(ad->isVisible());
  EXPECT_EQ(takeJava(), "hideAd\nshowAd");

  TestLayer* plain = runLayer(false);
  EXPECT_EQ(plain->getAdPlaceholder(), nullptr);
  EXPECT_FLOAT_EQ(plain->getAdHeight(), 0);
  // A layer made without an ad passes nothing on to Java, even when asked to show one.
  plain->adSet(true);
  EXPECT_EQ(takeJava(), "");
}

}  // namespace
