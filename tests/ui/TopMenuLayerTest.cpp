/*
 * Tests the menu bar along with what a tap on it sets off: scene changes, sounds, analytics
 * labels, badges and the news download. Everything outside the bar is replaced by something that
 * records or follows a script, so a test sets up save data and answers, calls addBar(), taps,
 * steps frames and then reads the records. The bar looks at the save data when it is made, so that
 * data has to be in place before addBar(). Much of the replaced state is static, and TearDown
 * therefore undoes what SetUp installed.
 */
#include "game/ui/TopMenuLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/network/HttpClient.h"
#include "engine/network/ScriptedHttpTransport.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "game/data/SaveData.h"
#include "game/platform/SaveDataIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/HttpManager.h"
#include "game/ui/InfoDialog.h"
#include "game/ui/ServerUrl.h"
#include "game/ui/SoundTable.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/MemorySaveStorage.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TempDir.h"
#include "tests/ui/PlayedEffects.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

const std::string kResources = BRINDO_RESOURCES_DIR;
// Names used by shownNews(). The pressed image btn_on is left out, because the tests follow it by
// its opacity.
const char* const kNewsWidgets[] = {"btn_off", "btn_not", "info_new", "post", "post_not"};

// The menu bar on a plain running scene, the Java side recording, the news answered by a script, and fake
// scenes behind the five buttons that count how often they are made.
class TopMenuLayerTest : public ScreenTest {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    ScreenTest::SetUp();
    JvmHarness::setResult("checkNetwork", "true");
    // The storage is switched before the save data is reset, so the reset save works on memory and
    // not on storage left from elsewhere.
    PlatformIF::SaveDataIF::setStorageForTest(&storage);
    SaveData::resetForTest();
    // Writes an empty file for each sound effect row and puts their folder first on the search
    // path, so effects resolve to these files.
    for (const auto& row : SoundTable::se()) sounds.write(row.getPath(), "");
    engine::FileUtils::getInstance()->setSearchPaths(
        {sounds.path(), kResources, kResources + "/common/menu", kResources + "/common/fonts"});
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    // The raw pointer is taken before the move hands ownership to the HTTP client. It lets tests
    // set answers and read the requested addresses.
    transport = scripted.get();
    engine::HttpClient::getInstance()->setTransport(std::move(scripted));
    HttpManager::getInstance()->resetForTest();
    AudioManager::resetForTest();
    TopMenuScenes::clear();
    scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(250, 236, 200, 255)));
    engine::Director::getInstance()->runWithScene(scene);
    step();
  }
  void TearDown() override {
    // The registered functions capture this fixture, so they must be gone from the static registry
    // before it is destroyed.
    TopMenuScenes::clear();
    HttpManager::getInstance()->resetForTest();
    AudioManager::resetForTest();
    ScreenTest::TearDown();
    SaveData::resetForTest();
    // The storage is a member of this fixture, so the static interface must let go of it first.
    // The save data is reset just before, while the storage still exists.
    PlatformIF::SaveDataIF::setStorageForTest(nullptr);
    JvmHarness::discardAnswers();
  }

  // Registers a counting scene behind every button.
  void registerScenes() {
    for (int s = 0; s < ETopMenuLayerStatus_Max; ++s) {
      // s is captured by value, so each function notes its own button in made. Captured by
      // reference, it would refer to a loop variable that no longer exists.
      TopMenuScenes::set(static_cast<ETopMenuLayerStatus>(s), [this, s] {
        made.push_back(s);
        return engine::Scene::create();
      });
    }
  }
  // A bar on the scene, with a leave hook that counts its runs; the Java log and sounds start empty.
  TopMenuLayer* addBar(ETopMenuLayerStatus status, bool start = true) {
    auto* hook = engine::CallFunc::create([this] { ++leaves; });
    TopMenuLayer* bar = TopMenuLayer::create(hook, status, start);
    if (!bar) return nullptr;
    scene->addChild(bar, 100);
    step();
    JvmHarness::takeLog();
    device()->clear();
    return bar;
  }
  engine::RecordingAudioDevice* device() const {
    // The cast is valid only while the recording device is the one installed in the audio engine.
    return static_cast<engine::RecordingAudioDevice*>(engine::AudioEngine::getInstance()->getDevice());
  }
  // How often sound effect row was played since the last clear.
  int plays(int row) const { return effectPlays(device()->calls(), row); }
  // The analytics labels reported since the last take.
  static std::vector<std::string> buttonEvents() {
    std::vector<std::string> labels;
    // Takes the whole log and thereby empties it, so a second call sees only newer events. Lines
    // of other kinds are dropped: "trackButtonEvent|お店" gives "お店".
    std::istringstream log(JvmHarness::takeLog());
    const std::string prefix = "trackButtonEvent|";
    for (std::string line; std::getline(log, line);)
      if (line.rfind(prefix, 0) == 0) labels.push_back(line.substr(prefix.size()));
    return labels;
  }
  // The news widgets that are visible.
  static std::set<std::string> shownNews(TopMenuLayer* bar) {
    // A set, so a comparison does not depend on the order of the widgets.
    std::set<std::string> shown;
    for (const char* name : kNewsWidgets)
      if (bar->getInfoLayout()->getChildByName(name)->isVisible()) shown.insert(name);
    return shown;
  }
  static std::string news() { return ServerUrl::forPath(ServerUrl::kNews); }
  // Counts from changesBefore, which a test must set once its bar is up; otherwise the scene
  // changes made during set-up are counted as well.
  size_t replacements() { return driver().sceneChanges().size() - changesBefore; }

  // In force for the whole life of the fixture, so news() gives the same address to the script and
  // to the check of the requests.
  ServerSetting setting{"http://menu.test"};
  MemorySaveStorage storage;
  TempDir sounds;
  engine::ScriptedHttpTransport* transport = nullptr;
  engine::Scene* scene = nullptr;
  std::vector<int> made;
  int leaves = 0;
  size_t changesBefore = 0;
};

TEST_F(TopMenuLayerTest, TwoButtonsInOneFrameGiveOneSoundOneLeaveHookAndOneSceneChange) {
  registerScenes();
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Boil);
  ASSERT_TRUE(bar);
  changesBefore = driver().sceneChanges().size();
  // Both points are worked out in advance, because the four touch events must fall into one frame.
  // An empty string from aimAt means that the button can be hit.
  engine::Vec2 shop, pot;
  ASSERT_EQ(driver().aimAt("btn_shop", bar, &shop), "");
  ASSERT_EQ(driver().aimAt("btn_pot", bar, &pot), "");
  // Finger 0 completes its tap on the shop before finger 1 touches the pot. The shop therefore
  // wins, and the pot's tap must leave no sound, label, hook run or scene behind.
  driver().touchDown(shop, 0);
  driver().touchUp(shop, 0);
  driver().touchDown(pot, 1);
  driver().touchUp(pot, 1);
  step();
  EXPECT_EQ(made, std::vector<int>{ETopMenuLayerStatus_Shop});
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(plays(kSeDecide), 1);
  EXPECT_EQ(buttonEvents(), std::vector<std::string>{"お店"});
  EXPECT_EQ(replacements(), 1u);
}

TEST_F(TopMenuLayerTest, TheOwnButtonAndAButtonWithoutASceneDoNothing) {
  // Only the shop gets a scene, which leaves the pot button without one.
  TopMenuScenes::set(ETopMenuLayerStatus_Shop, [this] {
    made.push_back(ETopMenuLayerStatus_Shop);
    return engine::Scene::create();
  });
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Boil);
  ASSERT_TRUE(bar);
  changesBefore = driver().sceneChanges().size();
  ASSERT_TRUE(tap("btn_boil", bar));
  ASSERT_TRUE(tap("btn_pot", bar));  // nothing registered yet
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(leaves, 0);
  EXPECT_EQ(plays(kSeDecide), 0);
  EXPECT_FALSE(bar->isBusy());
  EXPECT_EQ(replacements(), 0u);
  // Shows that the two ignored taps did not leave the bar locked.
  ASSERT_TRUE(tap("btn_shop", bar));  // the bar still works
  EXPECT_EQ(made, std::vector<int>{ETopMenuLayerStatus_Shop});
  EXPECT_EQ(replacements(), 1u);
}

TEST_F(TopMenuLayerTest, TheOwnButtonShowsOnEitherAtRestOrByItsTimeline) {
  for (bool start : {true, false}) {
    SCOPED_TRACE(start ? "start" : "arriving");
    TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Shop, start);
    ASSERT_TRUE(bar);
    // The bar belongs to the shop, so its own button shows the "on" image in both rounds.
    engine::Node* shopOn = bar->getButton(ETopMenuLayerStatus_Shop).btnOn;
    ASSERT_TRUE(shopOn);
    EXPECT_TRUE(shopOn->isVisible());
    if (start) {
      // With start set, the image is at full size from the first frame. Without it, the timeline
      // is still growing the image after the one frame that addBar() runs.
      EXPECT_FLOAT_EQ(shopOn->getScale(), 1.0f);
    } else {
      EXPECT_LT(shopOn->getScale(), 0.7f);
    }
    step(20);
    EXPECT_FLOAT_EQ(shopOn->getScale(), 1.0f);
    // The struct is a copy, but its pointers lead to the live nodes. A button that is not the
    // bar's own shows only its plain image.
    const tagMenuButton other = bar->getOtherButton();
    EXPECT_TRUE(other.btnOff->isVisible());
    EXPECT_FALSE(other.btnOn->isVisible());
    EXPECT_FALSE(other.btnNot->isVisible());
    // Each round ends without a bar, so names and taps in the next one cannot reach an old bar.
    bar->removeFromParent();
  }
}

// One state of the save data, written by given, and whether the pot button and the "other" button
// should then carry a badge.
struct BadgeCase {
  const char* name;
  std::function<void(SaveData*)> given;
  bool pot;
  bool other;
};

TEST_F(TopMenuLayerTest, BadgesFollowTheSaveData) {
  // Hidden pots 1, 3 and 5 are tried from the announced range, with 0 and 6 just outside it. A set
  // read flag, as with pot 3, removes the badge again.
  const BadgeCase cases[] = {
      {"nothing new", [](SaveData*) {}, false, false},
      {"hidden pot 1 arrived unseen", [](SaveData* s) { s->setUraPot(EItem_UraPot_01, true); }, true, false},
      {"hidden pot 5 arrived unseen", [](SaveData* s) { s->setUraPot(EItem_UraPot_05, true); }, true, false},
      {"hidden pot 3 arrived and seen",
       [](SaveData* s) {
         s->setUraPot(EItem_UraPot_03, true);
         s->setFlg(ERead_Get_UraPot_03, true);
       },
       false, false},
      {"hidden pot 0 comes from the pot event", [](SaveData* s) { s->setUraPot(EItem_UraPot_00, true); },
       false, false},
      {"hidden pot 6 is not announced", [](SaveData* s) { s->setUraPot(EItem_UraPot_06, true); }, false,
       false},
      {"new character", [](SaveData* s) { s->setIsGetNewMubbo(true); }, true, false},
      {"new hidden character", [](SaveData* s) { s->setIsGetNewUraMubbo(true); }, true, false},
      {"quest achieved", [](SaveData* s) { s->setIsAchieveQuest(true); }, false, true},
      {"new episode", [](SaveData* s) { s->setIsGetNewTheater(true); }, false, true},
  };
  for (const BadgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh save, and given fills it before the bar is made. A flag left
    // by an earlier case would light a badge that this one does not expect.
    SaveData::resetForTest();
    c.given(SaveData::getInstance());
    // The bar's own status is none of the three buttons checked below, so being the current button
    // plays no part in the result.
    TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getExclamation(ETopMenuLayerStatus_Pot) != nullptr, c.pot);
    EXPECT_EQ(bar->getExclamation(ETopMenuLayerStatus_Etc) != nullptr, c.other);
    EXPECT_FALSE(bar->getExclamation(ETopMenuLayerStatus_Shop));
    bar->removeFromParent();
  }
}

TEST_F(TopMenuLayerTest, ABadgeSitsOnItsButtonBobsAndHidesWithTheButtons) {
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  // Hiding a badge that was never shown must not create one; only the call with true does.
  bar->setVisibleExclamation(ETopMenuLayerStatus_Shop, false);
  EXPECT_FALSE(bar->getExclamation(ETopMenuLayerStatus_Shop));
  bar->setVisibleExclamation(ETopMenuLayerStatus_Shop, true);
  engine::Sprite* badge = bar->getExclamation(ETopMenuLayerStatus_Shop);
  ASSERT_TRUE(badge);
  engine::Node* item = driver().findByName("btn_shop", bar);
  const engine::Vec2 rest = badge->getPosition();
  // The badge rests a quarter of the item's size to the right of and above the item's position. On
  // an item 120 wide that would be 30 to the right.
  EXPECT_FLOAT_EQ(rest.x, item->getPositionX() + item->getContentSize().width * 0.25f);
  EXPECT_FLOAT_EQ(rest.y, item->getPositionY() + item->getContentSize().height * 0.25f);
  step(25);  // 0.4 s up: the first step adds no time
  // 24 of the 25 frames count, and 24 / 60 = 0.4 s is the whole rise: scale 1.2 and 4 units up.
  EXPECT_NEAR(badge->getScale(), 1.2f, 1e-3f);
  EXPECT_NEAR(badge->getPositionY(), rest.y + 4, 0.05f);
  step(12);  // 0.2 s back
  // Twelve more frames, 12 / 60 = 0.2 s, bring the badge back to its resting size and place, which
  // completes one bob.
  EXPECT_NEAR(badge->getScale(), 1.0f, 1e-3f);
  EXPECT_NEAR(badge->getPositionY(), rest.y, 0.05f);

  bar->buttonHidden(true);
  EXPECT_FALSE(badge->isVisible());
  EXPECT_FALSE(bar->getInfoLayout()->isVisible());
  // tapNode answers with the reason why a tap cannot land, and the word "hidden" is looked for in
  // it. The second call after << runs only when the check fails.
  EXPECT_EQ(driver().tapNode("btn_shop", bar).find("hidden") != std::string::npos, true)
      << driver().tapNode("btn_shop", bar);
  bar->buttonHidden(false);
  EXPECT_TRUE(badge->isVisible());
  EXPECT_TRUE(bar->getInfoLayout()->isVisible());
}

// One combination of the news switch, an unread item and an optional enabling call, with the set
// of widgets that must then be visible.
struct NewsCase {
  const char* name;
  bool newsSwitch;
  bool unread;
  int enable;  // -1: not called, else setInfoButtonEnabled(enable)
  std::set<std::string> shown;
};

TEST_F(TopMenuLayerTest, TheNewsWidgetsFollowTheSwitchTheReadFlagsAndEnabling) {
  const NewsCase cases[] = {
      {"switch off", false, true, -1, {}},
      {"switch off, enabled", false, true, 1, {}},
      {"switch off, disabled", false, true, 0, {}},
      {"all read", true, false, -1, {"btn_off", "post"}},
      {"unread", true, true, -1, {"info_new", "post"}},
      {"disabled", true, true, 0, {"btn_not", "post_not"}},
      {"enabled, all read", true, false, 1, {"btn_off", "post"}},
      {"enabled, unread", true, true, 1, {"info_new", "post"}},
  };
  for (const NewsCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData* save = SaveData::getInstance();
    save->infoEnabled = c.newsSwitch;
    // The save is kept from case to case, so the list and both read marks are written anew each
    // time. Only b.html varies; a.html is read in every case.
    save->downloadSetInfo({"/news/a.html", "/news/b.html"});
    save->setInfo("/news/a.html", true);
    save->setInfo("/news/b.html", !c.unread);
    TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
    ASSERT_TRUE(bar);
    if (c.enable >= 0) {
      // Goes through the opposite state first, so the final call has a real change to make. For
      // enable 1 that is false, then true; for enable 0 it is true, then false.
      bar->setInfoButtonEnabled(c.enable == 0);  // from the other state first
      bar->setInfoButtonEnabled(c.enable == 1);
    }
    EXPECT_EQ(shownNews(bar), c.shown);
    // chkInfoNew() counts only where the switch is on and the button was not disabled. In the
    // other cases both sides are false, whatever it returns. An enable of -1 counts as enabled.
    EXPECT_EQ(bar->chkInfoNew() && c.newsSwitch && c.enable != 0, c.unread && c.newsSwitch && c.enable != 0);
    bar->removeFromParent();
  }
}

TEST_F(TopMenuLayerTest, AnOfflineNewsTapShowsTheNoticeFlashesTheButtonAndLeavesTheBarWorking) {
  registerScenes();
  SaveData::getInstance()->infoEnabled = true;
  // Replaces the "true" from SetUp, so the bar finds no network when the news button is tapped.
  JvmHarness::setResult("checkNetwork", "false");
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  engine::Node* on = bar->getInfoLayout()->getChildByName("btn_on");
  engine::Node* off = bar->getInfoLayout()->getChildByName("btn_off");
  // The second round proves that closing the notice really frees the button for another tap.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(tap("btn_info/btn_off", bar));
    EXPECT_TRUE(bar->isBusy());  // until the network notice is closed
    EXPECT_TRUE(on->isVisible());
    // During the flash both images stay in place and trade opacity: 255 for the pressed one, 0 for
    // the plain one. That is why opacity is checked here and not visibility.
    EXPECT_EQ(on->getOpacity(), 255);
    EXPECT_EQ(off->getOpacity(), 0);
    step(15);  // the flash's end puts the plain button back
    EXPECT_EQ(on->getOpacity(), 0);
    EXPECT_EQ(off->getOpacity(), 255);
    ASSERT_TRUE(tap("buttons/yes"));
    step(20);
    EXPECT_FALSE(bar->isBusy());
  }
  // The tap is reported even without a network, once for each round.
  EXPECT_EQ(buttonEvents(), (std::vector<std::string>{"おしらせ", "おしらせ"}));
  // The network check comes before the download, so not a single request went out.
  EXPECT_TRUE(transport->requestedUrls().empty());
  EXPECT_FALSE(bar->getInfoDialog());
  ASSERT_TRUE(tap("btn_shop", bar));
  EXPECT_EQ(made, std::vector<int>{ETopMenuLayerStatus_Shop});
}

TEST_F(TopMenuLayerTest, ANewsPressDraggedOffTheButtonIsCancelled) {
  SaveData::getInstance()->infoEnabled = true;
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  engine::Node* on = bar->getInfoLayout()->getChildByName("btn_on");
  ASSERT_TRUE(press("btn_info/btn_off", 1, bar));
  EXPECT_EQ(on->getOpacity(), 255);
  // The finger leaves the button before it lifts. The pressed image must fade out again, with no
  // label reported and no download begun.
  driver().touchMove(engine::Vec2(320, 600));
  driver().touchUp(engine::Vec2(320, 600));
  step();
  EXPECT_EQ(on->getOpacity(), 0);
  EXPECT_FALSE(bar->isBusy());
  EXPECT_TRUE(buttonEvents().empty());
  EXPECT_TRUE(transport->requestedUrls().empty());
}

TEST_F(TopMenuLayerTest, AFailedNewsDownloadLeavesTheBarWorking) {
  registerScenes();
  SaveData::getInstance()->infoEnabled = true;
  // The server is reached but answers 500, unlike the offline case, where no request is made.
  transport->setAnswer(news(), 500, "");
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  engine::Vec2 info, shop;
  // Aimed in advance, so that the news tap and the shop tap fall into the same frame.
  ASSERT_EQ(driver().aimAt("btn_info/btn_off", bar, &info), "");
  ASSERT_EQ(driver().aimAt("btn_shop", bar, &shop), "");
  driver().touchDown(info, 0);
  driver().touchUp(info, 0);
  driver().touchDown(shop, 1);  // ignored while the download runs
  driver().touchUp(shop, 1);
  step();
  EXPECT_TRUE(made.empty());
  step(3);
  // One tap makes exactly one request, to the news address under the fixture's server.
  EXPECT_EQ(transport->requestedUrls(), std::vector<std::string>{news()});
  EXPECT_TRUE(bar->isBusy());  // until the network notice is closed
  // The failure shows the same kind of notice as a missing network, and the bar stays locked until
  // it is answered.
  ASSERT_TRUE(tap("buttons/yes"));
  step(20);
  EXPECT_FALSE(bar->isBusy());
  EXPECT_FALSE(bar->getInfoDialog());
  ASSERT_TRUE(tap("btn_shop", bar));
  EXPECT_EQ(made, std::vector<int>{ETopMenuLayerStatus_Shop});
}

TEST_F(TopMenuLayerTest, TheNewsWindowOpensForEachDownloadAndItsCloseFreesTheBar) {
  SaveData::getInstance()->infoEnabled = true;
  SaveData::getInstance()->downloadSetInfo({"/news/old.html"});
  // With its only item marked as read, the bar starts on btn_off, the widget that the loop taps.
  // An unread item would show info_new in its place.
  SaveData::getInstance()->setInfo("/news/old.html", true);
  transport->setAnswer(news(), 200, "1\n/news/a.html\nEnd\n");
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(tap("btn_info/btn_off", bar));
    // Enough frames for the answer to arrive and for the window to open.
    step(30);
    InfoDialog* dialog = bar->getInfoDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(bar->isBusy());
    EXPECT_EQ(SaveData::getInstance()->infoList.count("/news/a.html"), 1u);
    // The downloaded list replaces the old one, so an item missing from the answer disappears.
    EXPECT_EQ(SaveData::getInstance()->infoList.count("/news/old.html"), 0u);
    ASSERT_TRUE(tap("cancel", dialog));
    step(30);
    EXPECT_FALSE(bar->isBusy());
    // Opening the window marked a.html as read, so btn_off is back and the second round can tap
    // it.
    EXPECT_EQ(shownNews(bar), (std::set<std::string>{"btn_off", "post"}));  // the one item was read
  }
  // The log is emptied when read, so both rounds are counted in one go after the loop.
  const std::vector<std::string> events = buttonEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "おしらせ"), 2);
}

TEST_F(TopMenuLayerTest, AnUnreadNewsTapDownloadsAndABarThatLeavesBeforeTheAnswerIsNotCalled) {
  registerScenes();
  SaveData::getInstance()->infoEnabled = true;
  SaveData::getInstance()->downloadSetInfo({"/news/a.html"});
  transport->setAnswer(news(), 200, "/news/a.html\n");
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  EXPECT_EQ(shownNews(bar), (std::set<std::string>{"info_new", "post"}));
  // With an unread item the tap goes to info_new, which starts the download just as btn_off does.
  ASSERT_TRUE(tap("btn_info/info_new", bar));
  EXPECT_TRUE(bar->isBusy());
  // The request must still be open here, otherwise the bar would not be leaving before its answer.
  EXPECT_TRUE(HttpManager::getInstance()->isPending(ServerUrl::kNews));
  bar->removeFromParent();
  step(5);
  // The request finishes although the bar that asked for it is gone. The bar pointer is not used
  // after the removal.
  EXPECT_FALSE(HttpManager::getInstance()->isPending(ServerUrl::kNews));
}

TEST_F(TopMenuLayerTest, TheLabelsShowTheCurrenciesAndADisabledButtonShowsItsGreyImage) {
  SaveData::getInstance()->setCoin(1234);
  SaveData::getInstance()->setMoney(56);
  TopMenuLayer* bar = addBar(ETopMenuLayerStatus_Yokeijo);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->getCoinLabel()->getString(), "1234");
  EXPECT_EQ(bar->getBillLabel()->getString(), "56");
  // Changes the label only. The save still holds 1234, which updateCoin() brings back below.
  bar->dispCoin(7);
  EXPECT_EQ(bar->getCoinLabel()->getString(), "7");
  SaveData::getInstance()->setMoney(9);
  bar->updateCoin();
  bar->updateBill();
  EXPECT_EQ(bar->getCoinLabel()->getString(), "1234");
  EXPECT_EQ(bar->getBillLabel()->getString(), "9");

  bar->setRadioItemEnabled(ETopMenuLayerStatus_Etc, false);
  // Fetched once and used again after the button is re-enabled: the pointers in the copy show the
  // nodes' current state.
  tagMenuButton other = bar->getOtherButton();
  EXPECT_FALSE(other.item->isEnabled());
  EXPECT_FALSE(other.btnOff->isVisible());
  EXPECT_TRUE(other.btnNot->isVisible());
  // A disabled button also refuses the tap, with "disabled" in the reason that tapNode gives.
  EXPECT_EQ(driver().tapNode("btn_etc", bar).find("disabled") != std::string::npos, true)
      << driver().tapNode("btn_etc", bar);
  bar->setRadioItemEnabled(ETopMenuLayerStatus_Etc, true);
  EXPECT_TRUE(other.btnOff->isVisible());
  EXPECT_FALSE(other.btnNot->isVisible());
}

TEST_F(TopMenuLayerTest, GalleryShowsTheBarOnAPlainScene) {
  // Unread news, both currencies and an achieved quest put the news mark, the two labels and a
  // badge into one picture.
  SaveData::getInstance()->infoEnabled = true;
  SaveData::getInstance()->downloadSetInfo({"/news/a.html"});
  SaveData::getInstance()->setCoin(12345);
  SaveData::getInstance()->setMoney(678);
  SaveData::getInstance()->setIsAchieveQuest(true);
  ASSERT_TRUE(addBar(ETopMenuLayerStatus_Boil));
  step(30);
  EXPECT_TRUE(screenshot("top_menu_bar"));
}

}  // namespace
