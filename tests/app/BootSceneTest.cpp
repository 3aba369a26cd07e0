/*
 * Runs the boot scene frame by frame against a scripted store and server, and checks what has
 * changed by the time the title appears. A repeated useDesktop call plays the part of a new
 * process start over the same writable directory, which is how credits are checked across
 * restarts. Other tests swap in recording Java services to script the network and store answers.
 * The scene owes the player the title even when the store is silent or the device is offline; it
 * stops early when the contents are not ready.
 */
#include "game/app/BootScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "game/app/TitleScene.h"
#include "game/data/SaveDataQuest.h"
#include "game/platform/PurchaseIF.h"
#include "game/ui/ServerUrl.h"
#include "tests/app/StartupFixture.h"
#include "tests/platform/CallbackRecorder.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

constexpr const char* k250 = "com.vantrel.brindo2.250rolls";
constexpr const char* k700 = "com.vantrel.brindo2.700rolls";

class BootSceneTest : public StartupFixture {
 protected:
  // Runs a boot scene with ready contents; the title replaces it after the white screen.
  void boot(int frameCount = 200) {
    engine::Director::getInstance()->replaceScene(BootScene::createScene(true));
    frames(frameCount);
  }
  // The empty check has to come before front(), which is undefined on an empty list. The title is
  // expected as the first child of the running scene.
  bool onTitle() const {
    return running() && !running()->getChildren().empty() &&
           dynamic_cast<TitleScene*>(running()->getChildren().front());
  }
  int money() const { return SaveData::getInstance()->getMoney(); }
  // Opening the stream truncates the file, so a call replaces the list of paid products instead of
  // adding to it.
  void paid(const std::string& products) { std::ofstream(writable() + "purchases.txt") << products; }
  std::string url(const char* path) const { return ServerUrl::forPath(path); }

  ServerSetting setting{"http://boot.test"};
};

TEST_F(BootSceneTest, AnOwnedBundleIsCreditedOnceWhateverMomentTheProcessEnds) {
  paid(std::string(k250) + "\n");
  useDesktop();
  const int before = money();
  boot();
  EXPECT_EQ(money(), before + 250);
  EXPECT_EQ(storage.writes, 1);
  EXPECT_TRUE(onTitle());

  // The next start after the committed credit: nothing more.
  useDesktop();
  boot();
  // The purchase is still listed in the file, so an unchanged balance shows that the first credit
  // was remembered.
  EXPECT_EQ(money(), before + 250);
  EXPECT_EQ(storage.writes, 0);

  // An answer delivered, then the process ends before the credit is saved: the next start credits it.
  paid(std::string(k700) + "\n");
  useDesktop();
  CallbackRecorder recorder;
  // The store's answer goes to the recorder and not to a boot scene, so it is delivered but no
  // money is added. The following start must still find the 700 owned, giving before + 250 + 700.
  PlatformIF::PurchaseIF::checkInventory(&recorder, k700);
  frames(1);
  EXPECT_EQ(recorder.take(), std::string("onInventoryFinished|") + k700 + "|true");
  useDesktop();
  boot();
  EXPECT_EQ(money(), before + 250 + 700);
  EXPECT_EQ(storage.writes, 1);
}

TEST_F(BootSceneTest, ASaveThatFailedToLoadSkipsTheStoreButStillDownloads) {
  JvmHarness::useRecordingServices();
  JvmHarness::setResult("checkNetwork", "true");
  JvmHarness::setResult("checkInventory", "1");
  // A save that exists but cannot be read, as opposed to a first start with no save at all.
  struct FailingStorage : PlatformIF::SaveDataIF::Storage {
    bool exist() override { return true; }
    bool write(const char*, int) override { return false; }
    char* read() override { return nullptr; }
  } failing;
  PlatformIF::SaveDataIF::setStorageForTest(&failing);
  SaveData::resetForTest();
  // Whatever its name suggests, this flag has to be true for a save that exists but failed to
  // load.
  ASSERT_TRUE(SaveData::getInstance()->getPlaydataInitSuccess());
  const int before = money();
  // The log is emptied so that a checkInventory found later could only come from the boot. The
  // store is scripted to answer "1", so asking it could also change the money.
  JvmHarness::takeLog();
  boot();
  EXPECT_EQ(JvmHarness::takeLog().find("checkInventory"), std::string::npos);
  EXPECT_EQ(money(), before);
  EXPECT_EQ(transport->requestedUrls(),
            (std::vector<std::string>{url(ServerUrl::kNews), url(ServerUrl::kQuestSwitches),
                                      url(ServerUrl::kInduction)}));
  EXPECT_TRUE(onTitle());
  // The failing storage is local to this test, so the fixture's storage goes back in before it is
  // destroyed.
  PlatformIF::SaveDataIF::setStorageForTest(&storage);
}

TEST_F(BootSceneTest, SwitchFilesSetOnlyTheSwitchesTheyName) {
  JvmHarness::useRecordingServices();
  JvmHarness::setResult("checkNetwork", "true");
  JvmHarness::setResult("checkInventory", "0");
  // The switches start at values that would expose a wrong write: LineStamp is off while an
  // ignored line says ON, and Review is on while its value "maybe" is neither ON nor OFF.
  SaveDataQuest* quest = SaveData::getInstance()->getQuest();
  quest->setQuestServer(EQuest_LineStamp, false);
  quest->setQuestServer(EQuest_Chat, true);
  quest->setReview(true);
  quest->setSns(true);
  transport->setAnswer(url(ServerUrl::kNews), 200, "1\n/news/a.html\nEnd\n");
  transport->setAnswer(url(ServerUrl::kQuestSwitches), 200, "SNS\nON\ntwitter\nOFF\nEnd\nLINE\nON\n");
  // The key SNS appears in two files with different targets: in the quest switches it sets
  // EQuest_Wall_Sns, here it clears getSns.
  transport->setAnswer(url(ServerUrl::kInduction), 200, "Review\nmaybe\nSNS\nOFF\n");
  boot();
  EXPECT_TRUE(quest->getQuestServer(EQuest_Wall_Sns));
  EXPECT_FALSE(quest->getQuestServer(EQuest_TwitterPage));
  EXPECT_FALSE(quest->getQuestServer(EQuest_LineStamp));  // after "End"
  EXPECT_TRUE(quest->getQuestServer(EQuest_Chat));        // not named
  EXPECT_TRUE(quest->getReview());
  EXPECT_FALSE(quest->getSns());
  EXPECT_TRUE(SaveData::getInstance()->infoEnabled);
  EXPECT_EQ(SaveData::getInstance()->infoList.count("/news/a.html"), 1u);
  EXPECT_TRUE(onTitle());
}

TEST_F(BootSceneTest, SwitchLinesMatchExactly) {
  using Switches = std::vector<std::pair<std::string, bool>>;
  // "Fecebook" is the spelling the reader is given here, so the correctly spelled "Facebook" line
  // below matches nothing.
  const std::vector<std::string> keys{"SNS", "Fecebook"};
  const struct {
    const char* body;
    Switches expected;
  } cases[] = {
      {"SNS\r\nON\r\nEnd\r\n", {}},                   // a carriage return spoils every line
      {"SNS\nFecebook\nON\n", {{"Fecebook", true}}},  // the line after a key is a key again
      {"sns\nON\nFacebook\nOFF\nSNS", {}},            // spellings are exact; a key at the end
      {"x\nSNS\nOFF\nSNS\nON\nEnd", {{"SNS", false}, {"SNS", true}}},
  };
  for (const auto& c : cases) EXPECT_EQ(BootScene::readSwitches(c.body, keys), c.expected) << c.body;
}

TEST_F(BootSceneTest, OfflineTheTitleFollowsTheWhiteScreenWithoutWaiting) {
  boot(2 + 9 + 2);  // preload and decide, the four checks, the offline downloads and the quest check
  ASSERT_FALSE(onTitle());
  // The two delays are in seconds and are turned into frames at 60 a second, with five frames to
  // spare. A boot that waited for any network timeout would miss this mark.
  frames(int(60 * (BootScene::kSplashDelay + BootScene::kTitleDelay)) + 5);
  EXPECT_TRUE(onTitle());
  EXPECT_TRUE(transport->requestedUrls().empty());
}

TEST_F(BootSceneTest, AStoreThatNeverAnswersCountsAsNotOwned) {
  JvmHarness::useRecordingServices();  // no scripted answer: checks stay unanswered
  const int before = money();
  // This is 45 seconds at 60 frames a second, long enough for the boot to give up on unanswered
  // checks.
  boot(60 * 45);
  EXPECT_TRUE(onTitle());
  EXPECT_EQ(money(), before);
}

TEST_F(BootSceneTest, ContentsNotReadyShowTheCopyFailedDialogAndGoNoFurther) {
  JvmHarness::useRecordingServices();
  JvmHarness::takeLog();
  engine::Director::getInstance()->replaceScene(BootScene::createScene(false));
  frames(300);
  EXPECT_NE(JvmHarness::takeLog().find("showExpansionFileCopyFailedDialog"), std::string::npos);
  auto* scene = dynamic_cast<BootScene*>(running()->getChildren().front());
  ASSERT_NE(scene, nullptr);
  // After 300 frames the sequence is still at its start, so the failed copy blocks the checks and
  // downloads as well as the title.
  EXPECT_EQ(scene->getSequence(), EBootSeq_Start);
  // Replaced while the dialog is up: the dialog's answers no longer reach it.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  frames(2);
  android::AppInterface::onAppFinishedCancel();
}

}  // namespace
