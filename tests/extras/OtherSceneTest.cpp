/*
 * Checks the extras menu: where its buttons lead, the Java calls and labels they report, the
 * quests some of them clear, and when the ad banner shows. The menu is opened with a set answer to
 * the network check, and its effects are read from the recorded Java calls, the quest flags in
 * SaveData and the shared NendModule state. A cleared quest raises a popup after a delay, so many
 * checks depend on how many seconds have been stepped. Reading the Java log or the sound effects
 * empties them, so the order of the looks matters.
 */
#include "game/extras/OtherScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/NendModule.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/data/DebugSaveData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/extras/GalleryScene.h"
#include "game/extras/HowToPlayScene.h"
#include "game/extras/QuestScene.h"
#include "game/extras/SettingScene.h"
#include "game/extras/TheaterSelectScene.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::NendModule;
using engine::Node;

// The extras menu, online unless a test says otherwise.
class OtherSceneTest : public ExtrasFixture {
 protected:
  // The server switches of the network quests on, so that their popups show.
  static void switchNetworkQuestsOn() {
    // These quests are tied to outside pages and have a server switch each, which has to be on
    // before isShowClearDialog lets their popup appear.
    for (EQuest quest :
         {EQuest_Facebook, EQuest_TwitterPage, EQuest_LineStamp, EQuest_Chat, EQuest_Vantrel_App})
      SaveData::getInstance()->getQuest()->setQuestServer(quest, true);
  }
  OtherScene* open(bool online = true) {
    // The answer is set before the scene is made, so that the menu already finds it while opening.
    JvmHarness::setResult("checkNetwork", online ? "true" : "false");
    OtherScene* menu = show<OtherScene>(OtherScene::createScene(false));
    // Drops the calls logged while opening, so that a test sees only those its own actions cause.
    java();
    return menu;
  }
  // Whether the banner shows, checked against the ad background that stands in for it.
  static bool bannerShown(OtherScene* menu) {
    // Exactly one of the banner and its background may be visible, so each use of this helper also
    // checks that they have swapped properly.
    EXPECT_NE(NendModule::getState().shown, menu->getAdBackground()->isVisible());
    return NendModule::getState().shown;
  }
  static Node* button(OtherScene* menu, const char* name) {
    return menu->getFrame().getScroll().getScrollView()->getChildByName(name);
  }
  static bool badged(OtherScene* menu, const char* name) {
    // A button that has never been badged may have no sprite, and null counts as not badged.
    engine::Sprite* badge = menu->getBadge(button(menu, name));
    return badge && badge->isVisible();
  }
  static bool barBadged(OtherScene* menu) {
    engine::Sprite* badge = menu->getFrame().getMenu()->getExclamation(ETopMenuLayerStatus_Etc);
    return badge && badge->isVisible();
  }
  // Taps a button of the list, scrolling it into view first.
  bool tapButton(OtherScene* menu, const char* name) {
    engine::ui::ScrollView* list = menu->getFrame().getScroll().getScrollView();
    Node* target = button(menu, name);
    // An unknown name gives false, which fails the caller's assertion instead of dereferencing
    // null.
    if (!target) return false;
    const float top = list->getContentSize().height - target->getPositionY();
    menu->getFrame().getScroll().setInnerPosition(engine::Vec2(0, std::min(0.0f, top - 200)));
    step();
    return tap(std::string(OtherScene::kList) + "/" + name);
  }
};

TEST_F(OtherSceneTest, TheBannerIsMadeOnceBelowTheButtonsAndShowsOnlyOnline) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online);
    OtherScene* menu = open(online);
    ASSERT_TRUE(menu);
    // The state is shared by the whole process and held here by reference, so bannerShown() below
    // looks at the same values.
    const NendModule::State& banner = NendModule::getState();
    EXPECT_TRUE(banner.created);
    EXPECT_EQ(banner.size, engine::Size(OtherScene::kBannerWidth, OtherScene::kBannerHeight));
    EXPECT_EQ(banner.apiKey.size(), 40u);
    EXPECT_EQ(banner.spotId.size(), 6u);
    EXPECT_FALSE(banner.paused);
    // Offline the banner is still created with its size and keys; it just isn't shown.
    EXPECT_EQ(bannerShown(menu), online);
    // The ad background sits under the last small button, inside the list.
    Node* last = button(menu, "other_smallmenu_05");
    ASSERT_TRUE(last);
    // Half the height leads from the button's middle to its lower edge, and 40 more to the
    // background: a button at 300 that is 80 high puts it at 300 - 40 - 40 = 220.
    EXPECT_FLOAT_EQ(menu->getAdBackground()->getPositionY(),
                    last->getPositionY() - last->getContentSize().height / 2 - 40);
    // Sharing the parent of the list's buttons makes the background scroll along with them.
    EXPECT_EQ(menu->getAdBackground()->getParent(), button(menu, "other_topmenu_00")->getParent());
    EXPECT_FALSE(button(menu, "other_smallmenu_03")->isVisible());
    screenshot(online ? "other_online" : "other_offline");
  }
}

TEST_F(OtherSceneTest, TheChatClearsItsQuestOnceWithThePopupAndTheBadges) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    // The quest and the reward flag are put back so that the second pass, offline, starts from the
    // same state as the first.
    SaveData::getInstance()->getQuest()->setQuest(EQuest_Chat, false);
    SaveData::getInstance()->setIsAchieveQuest(false);
    switchNetworkQuestsOn();
    OtherScene* menu = open(online);
    ASSERT_TRUE(menu);
    // Guards the rest of the test: if the popup were held back, the checks below would fail for a
    // reason unrelated to the menu.
    ASSERT_TRUE(Quest::isShowClearDialog(EQuest_Chat));
    ASSERT_TRUE(tapButton(menu, "other_topmenu_04"));
    step();
    // Kept in a variable because java() empties the log, so a second call couldn't find these
    // lines.
    const std::string calls = java();
    // The two calls must be neighbours and in this order: the chat opens first, then the button is
    // reported.
    EXPECT_NE(calls.find("showLobiChat\ntrackButtonEvent|Lobiチャット"), std::string::npos) << calls;
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
    EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(EQuest_Chat));
    EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuestUpdate(EQuest_Chat));
    EXPECT_TRUE(SaveData::getInstance()->isAchieveQuest());
    // The banner gives way at once, while the popup already exists but stays invisible for its
    // delay.
    EXPECT_FALSE(bannerShown(menu));
    EXPECT_TRUE(badged(menu, "other_topmenu_01"));
    EXPECT_TRUE(barBadged(menu));
    QuestDialog* popup = menu->getQuestDialog();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    // The popup appears within one second of the step after the tap, and the half second that
    // follows lets it settle for the screenshot.
    stepSeconds(1.0f);
    EXPECT_TRUE(popup->isVisible());
    stepSeconds(0.5f);
    if (online) screenshot("other_chat_quest");
    ASSERT_TRUE(tap("cancel", popup->getLayout()));
    stepSeconds(0.25f);
    // A quarter of a second after the cancel the banner is still away; by 0.25 + 0.3 = 0.55
    // seconds it is back, provided the menu was opened online.
    EXPECT_FALSE(bannerShown(menu));
    stepSeconds(0.3f);
    EXPECT_EQ(bannerShown(menu), online);

    // The second time only opens the chat.
    takeEffects();
    ASSERT_TRUE(tapButton(menu, "other_topmenu_04"));
    step();
    EXPECT_EQ(java("showLobiChat"), "showLobiChat");
    // The same second that brought up the popup the first time now passes without it. The popup
    // object still exists and is merely hidden.
    stepSeconds(1.0f);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(bannerShown(menu), online);
  }
}

TEST_F(OtherSceneTest, LinkButtonsOpenTheirPageClearTheirQuestAndReportTheirLabel) {
  // EQuest_Max marks a button without a quest; the loop leaves such a case before the popup part.
  const struct {
    const char* button;
    const char* method;
    EQuest quest;
    const char* label;
  } cases[] = {
      {"other_smallmenu_00", "showVantrelApp", EQuest_Vantrel_App, "[そのた]ヴァントレルのアプリ"},
      {"other_smallmenu_01", "showFacebookPage", EQuest_Facebook, "[そのた]Facebookジャンプ"},
      {"other_smallmenu_02", "showTwitterPage", EQuest_TwitterPage, "[そのた]Twitterジャンプ"},
      {"other_smallmenu_04", "showLineStamp", EQuest_LineStamp, "[そのた]Lineスタンプ"},
      {"other_smallmenu_05", "showReviewPage", EQuest_Max, "[そのた]レビューをかく"},
  };
  switchNetworkQuestsOn();
  OtherScene* menu = open();
  ASSERT_TRUE(menu);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    takeEffects();
    ASSERT_TRUE(tapButton(menu, c.button));
    step();
    const std::string calls = java();
    // The line break after the method means that the call carried no argument and that another
    // call was logged after it.
    EXPECT_NE(calls.find(std::string(c.method) + "\n"), std::string::npos) << calls;
    EXPECT_NE(calls.find(std::string("trackButtonEvent|") + c.label), std::string::npos) << calls;
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
    if (c.quest == EQuest_Max) continue;
    EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(c.quest));
    // Longer than the popup's delay of up to one second, so its cancel button can be tapped. Each
    // popup has to be closed before the next button is tried.
    stepSeconds(1.5f);
    ASSERT_TRUE(menu->getQuestDialog());
    ASSERT_TRUE(tap("cancel", menu->getQuestDialog()->getLayout()));
    stepSeconds(0.6f);
  }
  ASSERT_TRUE(tapButton(menu, "other_adapp_00"));
  step();
  // Equality, and not a search, also proves that the tap was reported just once.
  EXPECT_EQ(java("trackButtonEvent"), "trackButtonEvent|[そのた]おすすめアプリ");
}

TEST_F(OtherSceneTest, ANetworkQuestHeldBackByTheServerIsAchievedSilently) {
  // Set before the menu opens; the assertion on isShowClearDialog confirms that the two settings
  // together hold the popup back.
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_ServerQuest, true);
  SaveData::getInstance()->getQuest()->setQuestServer(EQuest_Facebook, false);
  OtherScene* menu = open();
  ASSERT_TRUE(menu);
  ASSERT_FALSE(Quest::isShowClearDialog(EQuest_Facebook));
  ASSERT_TRUE(tapButton(menu, "other_smallmenu_01"));
  // Waits past the popup's usual delay, so finding none means it was never planned and isn't
  // merely late.
  stepSeconds(1.5f);
  EXPECT_EQ(java("showFacebookPage"), "showFacebookPage");
  // The quest counts as done and updated all the same; only the signs of it, the popup and both
  // badges, are left out.
  EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(EQuest_Facebook));
  EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuestUpdate(EQuest_Facebook));
  EXPECT_FALSE(menu->getQuestDialog());
  EXPECT_FALSE(badged(menu, "other_topmenu_01"));
  EXPECT_FALSE(barBadged(menu));
  EXPECT_TRUE(bannerShown(menu));
}

TEST_F(OtherSceneTest, TheBannerHidesWhileADialogOfTheMenuBarIsUp) {
  SaveData::getInstance()->infoEnabled = true;
  OtherScene* menu = open();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(bannerShown(menu));
  // The network goes away only after the menu has opened online, so the banner is already up when
  // the info button raises its notice.
  JvmHarness::setResult("checkNetwork", "false");
  ASSERT_TRUE(tap("btn_info/btn_off"));
  stepSeconds(0.25f);
  GenericDialog* notice = nullptr;
  for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
    if (auto* dialog = dynamic_cast<GenericDialog*>(child)) notice = dialog;
  ASSERT_TRUE(notice);
  EXPECT_FALSE(bannerShown(menu));
  notice->onClickYes();
  stepSeconds(0.25f);
  // The banner is expected back although checkNetwork still answers false, since closing the
  // notice is what restores it.
  EXPECT_TRUE(bannerShown(menu));
}

TEST_F(OtherSceneTest, ButtonsLeadToTheirScreensAndADragOverOneOpensNothing) {
  OtherScene* menu = open();
  ASSERT_TRUE(menu);
  const size_t before = driver().sceneChanges().size();
  ASSERT_TRUE(drag(std::string(OtherScene::kList) + "/other_topmenu_03",
                   {{0, 10}, {0, 20}, {0, 30}, {0, 40}, {0, 50}}));
  step(2);
  EXPECT_EQ(driver().sceneChanges().size(), before);
  // The prefix only filters what is returned; the look itself empties the whole log.
  EXPECT_TRUE(java("trackButtonEvent").empty());
  step(60);

  // The lambdas capture nothing and so fit a plain function pointer, which is called only after
  // the tap has changed the screen.
  const struct {
    const char* button;
    const char* label;
    bool (*arrived)();
  } cases[] = {
      {"other_topmenu_00", "ぶりんど劇場", [] { return runningLayer<TheaterSelectScene>() != nullptr; }},
      {"other_topmenu_01", "ぶりんどクエスト", [] { return runningLayer<QuestScene>() != nullptr; }},
      {"other_topmenu_02", "壁紙ギャラリー", [] { return runningLayer<GalleryScene>() != nullptr; }},
      {"other_topmenu_03", "あそびかた", [] { return runningLayer<HowToPlayScene>() != nullptr; }},
      {"other_topmenu_05", "設定", [] { return runningLayer<SettingScene>() != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The tap of the previous case left the menu, so each case needs a new one.
    menu = open();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapButton(menu, c.button));
    // Read before any further step: the report and the sound belong to the tap itself, while the
    // new screen is looked for two frames later.
    EXPECT_EQ(java("trackButtonEvent"), std::string("trackButtonEvent|") + c.label);
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
    step(2);
    EXPECT_TRUE(c.arrived());
  }
}

TEST_F(OtherSceneTest, AMenuReplacedWhileItsQuestPopupWaitsIsNotCalledAgain) {
  switchNetworkQuestsOn();
  OtherScene* menu = open();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(tapButton(menu, "other_topmenu_04"));
  step();
  ASSERT_TRUE(menu->getQuestDialog());
  // Replaces the menu while its popup is still waiting. From here on the menu pointer must not be
  // used.
  ASSERT_TRUE(show<HowToPlayScene>(HowToPlayScene::createScene()));
  // Steps past the moment the popup was due. A delayed call still bound to the old menu would run
  // in this span.
  stepSeconds(1.5f);
  EXPECT_TRUE(runningLayer<HowToPlayScene>());
  // The banner went with its menu, and the elapsed delay must not bring it back.
  EXPECT_FALSE(NendModule::getState().created);
}

TEST_F(OtherSceneTest, LeavingPausesTheBannerAndItsEndReleasesIt) {
  OtherScene* menu = open();
  ASSERT_TRUE(menu);
  // Counts the ad events that reach listeners, to show that none are passed on once the banner is
  // released.
  int events = 0;
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      NendModule::kDelegateEvent, [&events](engine::EventCustom*) { ++events; });
  ASSERT_TRUE(show<HowToPlayScene>(HowToPlayScene::createScene()));
  EXPECT_FALSE(NendModule::getState().created);
  // The click is reported after the menu has ended, when no banner exists, so it must not be
  // turned into an event.
  NendModule::notifyAdEvent(NendModule::AdEvent_ClickAd);
  EXPECT_EQ(events, 0);
  // The sub-screens come back to it with the bar at rest.
  ASSERT_TRUE(tap(ExtrasFrame::kOverlayName));
  step(2);
  ASSERT_TRUE(atOther());
  // Coming back makes a new menu, which has to create the banner again and leave it running.
  EXPECT_TRUE(NendModule::getState().created);
  EXPECT_FALSE(NendModule::getState().paused);
}

}  // namespace
