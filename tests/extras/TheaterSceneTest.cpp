/*
 * Plays comic episodes and opens the list they are chosen from, checking steps, touches, saved
 * flags and the screen that follows. An episode goes from its title through its panels to an end
 * marker, and each touch moves it on only in the title and panel steps. What follows depends on
 * whether it was obtained before: a first showing ends with a notice and the pot screen, a
 * repeated one returns to the list. The list in turn reads the obtained, appear and update flags
 * and clears some of them when shown or tapped.
 */
#include "game/extras/TheaterScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/data/SaveData.h"
#include "game/extras/TheaterSelectScene.h"
#include "game/pot/PotScene.h"
#include "game/ui/GenericDialog.h"
#include "game/util/Random.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::Node;

class TheaterSceneTest : public ExtrasFixture {
 protected:
  static SaveDataTheater* theater() { return SaveData::getInstance()->getTheater(); }
  static void obtain(const std::vector<ETheater>& episodes) {
    // Sets only the obtained flag. The appear and update flags keep their starting values, under
    // which a row shows both of its marks.
    for (ETheater episode : episodes) theater()->setTheater(episode, true);
  }
  GenericDialog* notice() const {
    for (Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (auto* dialog = dynamic_cast<GenericDialog*>(child); dialog && !dialog->isClosing()) return dialog;
    return nullptr;
  }
  // Touches the screen (two frames: down, then up).
  void touch() { driver().tap(engine::Vec2(320, 600)); }
  // Touches through the episode until it ends; the number of touches that moved it on.
  int readToEnd(TheaterScene* comic) {
    int touches = 0;
    // The frame limit keeps an episode that never reaches its end from hanging the test run.
    for (int frame = 0; frame < 2000; ++frame) {
      const ETheaterSeq step = comic->getStep();
      // Relies on the order of the enum: the end step and those after it compare as greater or
      // equal.
      if (step >= ETheaterSeq_End) break;
      // Touches only in the steps that react to one and lets single frames pass in the others.
      // Touches during a fade would be ignored and would spoil the count.
      if (step == ETheaterSeq_Title || step == ETheaterSeq_Panel) {
        touch();
        ++touches;
      } else {
        // The local variable step hides the fixture's method of that name, hence the explicit
        // this.
        this->step();
      }
    }
    return touches;
  }
  static int panelCount(TheaterScene* comic) {
    // Counts by asking for panels from 0 upwards until null comes back.
    int n = 0;
    while (comic->getPanel(n)) ++n;
    return n;
  }
};

TEST_F(TheaterSceneTest, AFreshEpisodeFromPeelingIsObtainedAtOnceAndEndsWithTheNoticeForThePotScreen) {
  ASSERT_FALSE(theater()->getTheater(ETheater_03));
  TheaterScene* comic = show<TheaterScene>(TheaterScene::createScene(ETheater_03, ETheaterSeq_Title));
  ASSERT_TRUE(comic);
  EXPECT_TRUE(comic->isFirstShowing());
  EXPECT_TRUE(theater()->getTheater(ETheater_03));
  EXPECT_TRUE(SaveData::getInstance()->isGetNewTheater());
  // The episode is written as obtained while its title is still up, so breaking off before the end
  // does not lose it.
  EXPECT_FALSE(SaveData::getInstance()->isDirty());
  EXPECT_EQ(comic->getStep(), ETheaterSeq_Title);
  screenshot("theater_title");

  touch();
  EXPECT_EQ(comic->getStep(), ETheaterSeq_Wait);
  // A touch while the title fades out changes nothing.
  touch();
  EXPECT_EQ(comic->getStep(), ETheaterSeq_Wait);
  // After both waits the title is gone and the first panel is fully opaque, which is when the
  // panel step begins.
  stepSeconds(0.25f);
  stepSeconds(0.25f);
  ASSERT_EQ(comic->getStep(), ETheaterSeq_Panel);
  EXPECT_EQ(comic->getPanel(0)->getOpacity(), 255);
  screenshot("theater_panel");
  touch();
  stepSeconds(0.25f);
  EXPECT_EQ(comic->getPanelIndex(), 1);

  const int panels = panelCount(comic);
  // Drops the sounds so far. The later check expects one sound in total, so reading on must add
  // none and the notice exactly one.
  takeEffects();
  // The comic already stands at panel 1. With 6 panels, four touches reach panel 5 and a fifth
  // ends the episode, which makes panels - 1.
  EXPECT_EQ(readToEnd(comic), panels - 1);
  EXPECT_FALSE(comic->getNextMarker()->isVisible());
  EXPECT_TRUE(comic->getEndMarker()->isVisible());
  // The end marker comes first and the notice only after a delay, so none may be up yet.
  EXPECT_FALSE(notice());
  stepSeconds(0.75f);
  GenericDialog* dialog = notice();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getMessage(), "「そのた」内の「ぶりんど劇場」に\nまんがが追加されました。");
  EXPECT_EQ(takeEffects(), std::vector<int>{0});
  // A backdrop that is hidden and one that is fully transparent both pass: the notice must not
  // darken the comic.
  EXPECT_FALSE(dialog->getBgColorLayer()->isVisible() && dialog->getBgColorLayer()->getOpacity() > 0);
  stepSeconds(0.25f);
  screenshot("theater_added");
  // Remembers the number of scene changes, so that a second change after the answer would show up
  // as well.
  const size_t before = driver().sceneChanges().size();
  dialog->onClickYes();
  stepSeconds(0.25f);
  // The answer leaves for the pot screen, plainly and once.
  EXPECT_EQ(driver().sceneChanges().size(), before + 1);
  EXPECT_TRUE(runningLayer<PotScene>());
}

TEST_F(TheaterSceneTest, AnEpisodeOpenedAgainFadesInItsTitleAndReturnsToTheList) {
  obtain({ETheater_01});
  TheaterScene* comic = show<TheaterScene>(TheaterScene::createScene(ETheater_01, ETheaterSeq_Wait));
  ASSERT_TRUE(comic);
  EXPECT_FALSE(comic->isFirstShowing());
  EXPECT_EQ(comic->getStep(), ETheaterSeq_Wait);
  // The title has only started to fade in, so its first child is not yet opaque. The touch that
  // follows must neither skip the fade nor move past the title.
  EXPECT_LT(comic->getTitle()->getChildren().front()->getOpacity(), 255);
  touch();
  stepSeconds(0.25f);
  EXPECT_EQ(comic->getStep(), ETheaterSeq_Title);
  readToEnd(comic);
  step(2);
  EXPECT_FALSE(notice());
  stepSeconds(0.75f);
  TheaterSelectScene* list = runningLayer<TheaterSelectScene>();
  ASSERT_TRUE(list);
  // The list arrives behind its cover, which then fades out within another quarter of a second.
  EXPECT_TRUE(list->getCover()->isVisible());
  stepSeconds(0.25f);
  EXPECT_EQ(list->getCover()->getOpacity(), 0);
}

TEST_F(TheaterSceneTest, AnEpisodeOfOnePanelEndsAtTheFirstTouchAfterItsOpening) {
  // The episode's layout with its title and its first panel only, in front of the resource tree.
  sounds.write("Scene/other/theater/main/brindo2_comic_item_05.json", R"({"version": 1, "root": {
    "kind": "Layout", "size": [640, 1136], "children": [
      {"kind": "Layout", "name": "title", "children": [{"kind": "Text", "text": "t"}]},
      {"kind": "Layout", "name": "nakami", "children": [
        {"kind": "Text", "name": "comic_list_title_00", "text": "a"},
        {"kind": "Text", "name": "comic_list_num_01", "text": "6"},
        {"kind": "Text", "name": "comic_list_numtex_00", "text": "b"},
        {"kind": "Text", "name": "comic_list_numtex_01", "text": "c"},
        {"kind": "Layout", "name": "comic_ep_00", "size": [560, 760]}]}]}})");
  // Marks the episode as obtained beforehand, so this counts as a repeated showing and no notice
  // is involved.
  obtain({ETheater_05});
  TheaterScene* comic = show<TheaterScene>(TheaterScene::createScene(ETheater_05, ETheaterSeq_Title));
  ASSERT_TRUE(comic);
  // One touch leaves the title and one leaves the only panel. The end must be recognised on panel
  // 0 without asking for a next one.
  EXPECT_EQ(readToEnd(comic), 2);
  EXPECT_TRUE(comic->getEndMarker()->isVisible());
}

TEST_F(TheaterSceneTest, AnEpisodeOutsideTheTenMakesNoSceneAndObtainsNothing) {
  // These are the values just below and just past the valid range, so both limits are covered.
  for (int episode : {-1, static_cast<int>(ETheater_Max)})
    EXPECT_EQ(TheaterScene::create(static_cast<ETheater>(episode), ETheaterSeq_Title), nullptr) << episode;
  // The number has to be refused before any flag is written, because a first showing marks its
  // episode as obtained on creation.
  EXPECT_FALSE(SaveData::getInstance()->isGetNewTheater());
  for (int episode = 0; episode < ETheater_Max; ++episode)
    EXPECT_FALSE(theater()->getTheater(static_cast<ETheater>(episode))) << episode;
}

TEST_F(TheaterSceneTest, WithNoEpisodeTheListShowsOnlyTheNavigator) {
  // Pins the random source to the largest value lrand48 can return, so the navigator's movement
  // checked below is the same on each run.
  Random::setLrand48ForTest([] { return 0x7fffffffL; });
  TheaterSelectScene* list = show<TheaterSelectScene>(TheaterSelectScene::createScene(false));
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->getRows().empty());
  ASSERT_TRUE(list->getNavigator());
  EXPECT_EQ(list->getNavigator()->getAnimation()->getCurrentMovementID(), "4_000_hang_kihon");
  EXPECT_FALSE(driver().findByName(TheaterSelectScene::kList)->isVisible());
  EXPECT_FALSE(list->getCover()->isVisible());
  bool spoke = false;
  // Each label overwrites spoke, so the speech has to be the last label among the list's children.
  for (Node* child : list->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(child))
      spoke = label->getString() == TheaterSelectScene::kNavigatorSpeech;
  EXPECT_TRUE(spoke);
  screenshot("theater_list_empty");
}

TEST_F(TheaterSceneTest, ObtainedEpisodesAreListedHighestFirstWithTheirMarks) {
  obtain({ETheater_02, ETheater_07, ETheater_05});
  // Episode 7 loses its appear flag and episode 2 its update flag, so each mark can be checked
  // both on and off across the rows.
  theater()->setTheaterAppear(ETheater_07, false);
  theater()->setTheaterUpdate(ETheater_02, false);
  SaveData::getInstance()->setIsGetNewTheater(true);
  TheaterSelectScene* list = show<TheaterSelectScene>(TheaterSelectScene::createScene(false));
  ASSERT_TRUE(list);
  // Showing the list is enough to clear the flag for a waiting comic; no episode has to be opened.
  EXPECT_FALSE(SaveData::getInstance()->isGetNewTheater());
  EXPECT_FALSE(list->getNavigator());
  std::vector<int> order;
  // Starts higher than any row can be, so the first comparison passes and the following ones
  // demand falling positions.
  float previous = 1e9f;
  for (engine::ui::Widget* row : list->getRows()) {
    order.push_back(row->getTag());
    EXPECT_LT(row->getPositionY(), previous);
    previous = row->getPositionY();
  }
  // A row's tag holds its episode number. The episodes were obtained as 2, 7, 5 and are listed as
  // 7, 5, 2.
  EXPECT_EQ(order, (std::vector<int>{7, 5, 2}));
  const auto mark = [](engine::ui::Widget* row, const char* name) {
    return row->getChildByName(name)->isVisible();
  };
  // The "comic_newcomic" mark follows the appear flag and "new" follows the update flag. Row 0 is
  // episode 7 and row 2 is episode 2.
  EXPECT_FALSE(mark(list->getRows()[0], "comic_newcomic"));
  EXPECT_TRUE(mark(list->getRows()[1], "comic_newcomic"));
  EXPECT_TRUE(mark(list->getRows()[0], "new"));
  EXPECT_FALSE(mark(list->getRows()[2], "new"));
  // The stored update flag is already cleared while the mark still shows, so the mark lasts for
  // this visit and is gone on the next.
  EXPECT_FALSE(theater()->getTheaterUpdate(ETheater_07));
  EXPECT_FALSE(driver().findByName("comic_03")->isVisible());
  screenshot("theater_list");

  // A drag over a row opens nothing; a tap opens the episode behind the cover.
  const size_t before = driver().sceneChanges().size();
  // The offsets grow to 50 units, far enough for the list to take the touch as a scroll.
  ASSERT_TRUE(drag("ScrollView_comic/comic_05", {{0, 10}, {0, 20}, {0, 30}, {0, 40}, {0, 50}}));
  stepSeconds(0.25f);
  EXPECT_EQ(driver().sceneChanges().size(), before);
  EXPECT_FALSE(list->getCover()->isVisible());
  // Waits for the scrolling to settle, so that the tap meets a row at rest.
  step(60);
  ASSERT_TRUE(tap("ScrollView_comic/comic_05"));
  step();
  // The appear flag goes only when the episode itself is opened, unlike the update flag, and the
  // change is written at once.
  EXPECT_FALSE(theater()->getTheaterAppear(ETheater_05));
  EXPECT_FALSE(SaveData::getInstance()->isDirty());
  EXPECT_TRUE(list->getCover()->isVisible());
  stepSeconds(0.25f);
  TheaterScene* comic = runningLayer<TheaterScene>();
  ASSERT_TRUE(comic);
  EXPECT_FALSE(comic->isFirstShowing());
}

TEST_F(TheaterSceneTest, TheListsBackAndOverlayLeadToTheExtrasMenu) {
  // The first way out already leaves the list, so each pass has to open it again.
  for (const char* way : {"back", ExtrasFrame::kOverlayName}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(show<TheaterSelectScene>(TheaterSelectScene::createScene(false)));
    ASSERT_TRUE(tap(way));
    step(2);
    EXPECT_TRUE(atOther());
  }
}

}  // namespace
