/*
 * Checks the news window from opening to closing: paging, read marks, loaded pages, sounds, the
 * quest it achieves and the placement of its web view. A test puts a news list into SaveData,
 * shows the window through shownWith() and then taps its buttons by name. The window reads the
 * list when shown and marks an item read as it is displayed, so the list must be set before
 * show(). Results are read from SaveData, from the web view's load history and from the recorded
 * audio.
 */
#include "game/ui/InfoDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataQuest.h"
#include "game/ui/IFWebView.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SoundTable.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/ShellTestSupport.h"
#include "tests/ui/UiFixture.h"

namespace {

const std::string kBase = "http://news.test:8080";

class InfoDialogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({res.path(), BRINDO_RESOURCES_DIR});
    engine::ImageManifest::getInstance()->loadFile(std::string(BRINDO_RESOURCES_DIR) + "/images.manifest");
    for (const auto& row : SoundTable::se()) addResource(row.getPath());
  }
  void TearDown() override {
    // The manifest is a shared instance, so what SetUp loaded must not reach the next test.
    engine::ImageManifest::getInstance()->clear();
    UiFixture::TearDown();
  }

  // A shown window over the scene for the given news list, after its spring-in.
  InfoDialog* shownWith(const std::vector<std::string>& paths) {
    SaveData::getInstance()->downloadSetInfo(paths);
    // The window is created once and kept, so a second call shows the same object again with a new
    // list, state from the first showing included.
    if (!dialog) {
      dialog = InfoDialog::create();
      if (!dialog) return nullptr;
    }
    dialog->show();
    driver->step(20);
    // Drops the opening sound, so effects() holds only what the test itself triggers.
    audio->clear();
    return dialog;
  }
  // at() throws for a path that is not in the list, so a mistyped path fails the test instead of
  // reading as unread.
  bool isRead(const std::string& path) const { return SaveData::getInstance()->infoList.at(path); }
  // The child is dereferenced unchecked: the name must exist in the layout.
  bool visible(const char* name) const { return dialog->getLayout()->getChildByName(name)->isVisible(); }
  std::string page(const std::string& path) const { return kBase + path; }
  std::vector<QuestDialog*> questDialogs() const {
    std::vector<QuestDialog*> found;
    // Looks only at direct children of the scene; a hidden dialog that is still attached counts
    // too.
    for (engine::Node* node : scene->getChildren())
      if (auto* quest = dynamic_cast<QuestDialog*>(node)) found.push_back(quest);
    return found;
  }

  ServerSetting setting{kBase};
  InfoDialog* dialog = nullptr;
};

TEST_F(InfoDialogTest, OneItemHasNoPageButtonsAndIsReadWhenShown) {
  ASSERT_TRUE(shownWith({"/news/a.html"}));
  EXPECT_FALSE(visible("news_l"));
  EXPECT_FALSE(visible("news_r"));
  EXPECT_FALSE(visible("news_00"));
  EXPECT_TRUE(isRead("/news/a.html"));
  EXPECT_EQ(dialog->getWebView()->getLoadedURLs(), std::vector<std::string>{page("/news/a.html")});
}

TEST_F(InfoDialogTest, PagingWrapsBothWaysAndMarksEachShownItemRead) {
  ASSERT_TRUE(shownWith({"/c.html", "/a.html", "/b.html"}));  // shown in path order
  EXPECT_TRUE(visible("news_r"));
  // Three taps over three items run 0, 1, 2 and back to 0; the left tap below then wraps from 0 to
  // 2.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver->tapNode("news_r", dialog).empty());
  EXPECT_EQ(dialog->getPage(), 0);
  EXPECT_TRUE(isRead("/b.html") && isRead("/c.html"));
  ASSERT_TRUE(driver->tapNode("news_l", dialog).empty());
  EXPECT_EQ(dialog->getPage(), 2);
  // Five loads: one from showing the window and one for each of the four taps. Coming back to a
  // page loads it again.
  EXPECT_EQ(dialog->getWebView()->getLoadedURLs(),
            (std::vector<std::string>{page("/a.html"), page("/b.html"), page("/c.html"), page("/a.html"),
                                      page("/c.html")}));
  EXPECT_EQ(effects(), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(InfoDialogTest, ShownAgainAfterTheListShrankStartsAtItsFirstItem) {
  ASSERT_TRUE(shownWith({"/a.html", "/b.html", "/c.html"}));
  ASSERT_TRUE(driver->tapNode("news_r", dialog).empty());
  ASSERT_TRUE(driver->tapNode("news_r", dialog).empty());
  // Closed on page 2 of three. The next list has one item, so keeping that index would point past
  // its end; showing must start again at 0.
  ASSERT_TRUE(driver->tapNode("cancel", dialog).empty());
  ASSERT_TRUE(shownWith({"/z.html"}));
  EXPECT_EQ(dialog->getPage(), 0);
  EXPECT_FALSE(visible("news_l"));
  EXPECT_EQ(dialog->getWebView()->getURL(), page("/z.html"));
  EXPECT_TRUE(isRead("/z.html"));
  // An empty list is valid: the window still opens, and the web view keeps the address it had.
  ASSERT_TRUE(shownWith({}));
  EXPECT_EQ(dialog->getWebView()->getURL(), page("/z.html"));  // nothing new to load
}

TEST_F(InfoDialogTest, NewsPathsOffTheServerAreMarkedReadButNeverLoaded) {
  // Items are in path order and '/' sorts before 'h', so /ok.html is page 0 and the full address
  // is page 1, reached by the tap below.
  ASSERT_TRUE(shownWith({"http://evil.example/x.html", "/ok.html"}));
  EXPECT_TRUE(isRead("/ok.html"));
  ASSERT_TRUE(driver->tapNode("news_r", dialog).empty());
  EXPECT_TRUE(isRead("http://evil.example/x.html"));
  // A full address is not joined to the server's base and leaves no entry in the load history,
  // though showing its page counts as reading it.
  EXPECT_EQ(dialog->getWebView()->getLoadedURLs(), std::vector<std::string>{page("/ok.html")});
}

TEST_F(InfoDialogTest, TheWebViewAppearsAfterTheSpringInAndHidesOnClose) {
  SaveData::getInstance()->downloadSetInfo({"/a.html"});
  dialog = InfoDialog::create();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getParent(), scene);
  EXPECT_EQ(dialog->getLocalZOrder(), ModalLayer::kShowZOrder);
  EXPECT_FALSE(dialog->isVisible());
  dialog->show();
  driver->step();
  EXPECT_EQ(effects(), std::vector<int>{4});  // once, from the base
  EXPECT_FALSE(dialog->getWebView()->isVisible());
  // The duration is in seconds and the driver runs 60 frames a second; the extra frame makes up
  // for the cast rounding down.
  driver->step(int(InfoDialog::kShowDuration * 60) + 1);
  EXPECT_TRUE(dialog->getWebView()->isVisible());
  EXPECT_FLOAT_EQ(dialog->getContentLayer()->getScale(), 1.0f);
  EXPECT_EQ(dialog->getBgColorLayer()->getOpacity(), ModalLayer::kDimOpacity);
  int closed = 0;
  dialog->setCallback([&closed] { ++closed; });
  audio->clear();
  ASSERT_TRUE(driver->tapNode("cancel", dialog).empty());
  EXPECT_EQ(effects(), std::vector<int>{3});
  // The callback runs at the tap, while the window is still shrinking, not when it has
  // disappeared.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dialog->getWebView()->isVisible());
  EXPECT_TRUE(dialog->isClosing());
  ASSERT_TRUE(driver->tapNode("cancel", dialog).empty());  // during the shrink: ignored
  EXPECT_EQ(effects(), std::vector<int>{3});
  driver->step(int(ModalLayer::kPopDuration * 60) + 2);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->getParent(), scene);  // hidden, not removed
  dialog->close();                        // the callback was used up
  EXPECT_EQ(closed, 1);
}

TEST_F(InfoDialogTest, ClosedBeforeTheSpringInEndsTheWebViewStaysHidden) {
  ASSERT_TRUE(shownWith({"/a.html"}));
  // Showing the open window again restarts the spring-in, and the close comes two frames into it.
  // Stepping past the full show duration then gives a leftover reveal of the web view time to
  // fire, which must not happen.
  dialog->show();
  driver->step(2);
  dialog->close();
  driver->step(int(InfoDialog::kShowDuration * 60) + 2);
  EXPECT_FALSE(dialog->getWebView()->isVisible());
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(InfoDialogTest, ClosingAchievesTheNewsQuestOnce) {
  SaveData::getInstance()->getQuest()->setQuestServer(EQuest_InfoDialog, true);  // the server offers it
  ASSERT_TRUE(shownWith({"/a.html"}));
  // Precondition: the quest is offered and not yet achieved, so the close below is what achieves
  // it.
  ASSERT_TRUE(Quest::isShowClearDialog(EQuest_InfoDialog));
  ASSERT_TRUE(driver->tapNode("cancel", dialog).empty());
  EXPECT_TRUE(SaveData::getInstance()->getQuest()->getQuest(EQuest_InfoDialog));
  EXPECT_TRUE(SaveData::getInstance()->isAchieveQuest());
  EXPECT_FALSE(Quest::isShowClearDialog(EQuest_InfoDialog));
  std::vector<QuestDialog*> quests = questDialogs();
  ASSERT_EQ(quests.size(), 1u);
  EXPECT_EQ(quests[0]->getQuestKind(), EQuest_InfoDialog);
  EXPECT_TRUE(quests[0]->isVisible());
  driver->step(40);  // its spring-in
  ASSERT_TRUE(driver->tapNode("cancel", quests[0]).empty());
  driver->step(30);
  EXPECT_FALSE(quests[0]->isVisible());
  // Cleared by hand because the first close set it; otherwise the last check could not tell a
  // second achievement from the first.
  SaveData::getInstance()->setIsAchieveQuest(false);
  ASSERT_TRUE(shownWith({"/a.html"}));
  ASSERT_TRUE(driver->tapNode("cancel", dialog).empty());
  EXPECT_FALSE(SaveData::getInstance()->isAchieveQuest());  // a later close achieves nothing
  // The first quest dialog is hidden but still a child of the scene, so a count of 1 means that no
  // second one was added.
  EXPECT_EQ(questDialogs().size(), 1u);
}

TEST_F(InfoDialogTest, TheWebViewCoversTheFrameImageInFramePixels) {
  struct FrameCase {
    float width, height;
    engine::WebView::PixelRect rect;
  };
  // The frame image is 540 x 700 around (320, 560): top-left (50, 226) in design points.
  const FrameCase cases[] = {
      {640, 1136, {50, 226, 540, 700}},
      {1280, 2272, {100, 452, 1080, 1400}},
      {740, 1136, {100, 226, 540, 700}},  // bars left and right
      {320, 768, {25, 213, 270, 350}},    // bars above and below: scale 0.5, 100 pixels of bar on top
  };
  SaveData::getInstance()->downloadSetInfo({"/a.html"});
  for (const FrameCase& c : cases) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // SHOW_ALL scales by the smaller ratio and centres the design area. For 320 x 768 that is
    // min(0.5, 0.68) = 0.5; the design is then 568 high, leaving (768 - 568) / 2 = 100 above. The
    // image's left edge is 50 * 0.5 = 25, its top 100 + 226 * 0.5 = 213, and its size 270 x 350.
    // For 740 x 1136 the scale is 1 and the side bars are 50, so the left edge is 50 + 50 = 100.
    view->setFrameSize(c.width, c.height);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    // A new window for each case, made after the view is resized, so its rectangle is worked out
    // for that frame size.
    InfoDialog* made = InfoDialog::create();
    ASSERT_TRUE(made);
    const engine::WebView::PixelRect& r = made->getWebView()->getRect();
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
              std::vector<int>({c.rect.x, c.rect.y, c.rect.width, c.rect.height}))
        << c.width << "x" << c.height;
  }
}

TEST_F(InfoDialogTest, Screenshot) {
  ASSERT_TRUE(
      shownWith({"/Android_1_0_0/news/news_20261224.html", "/Android_1_0_0/news/news_20261227.html"}));
  EXPECT_TRUE(saveScreenshot(galleryPath("news_window")));
}

}  // namespace
