/*
 * Checks the help index, its topic pages and the credits page, from the text splitting up to the
 * scene changes. The split tests need no scene; the others show a screen, touch it by node path,
 * step some frames and look at the running layer, the scene change count and the sound effects.
 * Taking the effects empties their list, so each look covers only what happened since the one
 * before.
 */
#include "game/extras/HelpScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/extras/HowToPlayScene.h"
#include "game/ui/TopMenuLayer.h"
#include "tests/extras/ExtrasFixture.h"

namespace {

using engine::Node;

// The help screens.
class HelpSceneTest : public ExtrasFixture {
 protected:
  // The system-font labels in the page's list, in child order.
  static std::vector<engine::Label*> creditLabels(HelpScene* page) {
    // Child order is kept because the credits test pairs the labels by index. The list's other
    // children, such as its sprites, fail the cast and are passed over.
    std::vector<engine::Label*> labels;
    engine::ui::ScrollView* view = page->getFrame().getScroll().getScrollView();
    for (Node* child : view->getInnerContainer()->getChildren())
      if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    return labels;
  }
};

TEST(HelpSplitTest, KeepsEmptyPiecesAndThePieceAfterTheLastSeparator) {
  // A text with n separators gives n + 1 pieces: "a\n\nb" has two and gives three, and the empty
  // text has none and gives one empty piece.
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a\n\nb", {"a", "", "b"}}, {"", {""}}, {"abc", {"abc"}}, {"a\n", {"a", ""}}, {"\n", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpScene::split(c.text, '\n'), c.pieces) << c.text;
}

TEST(HelpSplitTest, TheCreditsAreFiftyPairedLinesWithTheFirmsOnlyWhereTheNamesAreBlank) {
  // Line i of the names belongs to line i of the firms. Blank lines hold the two texts in step, so
  // a split that dropped empty pieces would shift every pair after the first blank.
  const std::vector<std::string> names = HelpScene::split(HelpScene::kCreditNames, '\n');
  const std::vector<std::string> firms = HelpScene::split(HelpScene::kCreditFirms, '\n');
  ASSERT_EQ(names.size(), size_t(HelpScene::kCreditLines));
  ASSERT_EQ(firms.size(), size_t(HelpScene::kCreditLines));
  int named = 0, firmed = 0;
  for (int i = 0; i < HelpScene::kCreditLines; ++i) {
    // At most one of the two may be filled. Both may be blank, which leaves an empty row.
    EXPECT_TRUE(names[i].empty() || firms[i].empty()) << "line " << i;
    named += !names[i].empty();
    firmed += !firms[i].empty();
  }
  // Two wholly blank texts would pass the loop above, so each must have at least one filled line.
  EXPECT_GT(named, 0);
  EXPECT_GT(firmed, 0);
}

TEST_F(HelpSceneTest, OnlyTheCreditsPageBuildsLabelsPairedByLineWithTheFirstLineOnTop) {
  // Runs through each help type from 0 up to EHelpType_Max, which is one past the last.
  for (int t = 0; t < EHelpType_Max; ++t) {
    SCOPED_TRACE(t);
    HelpScene* page = show<HelpScene>(HelpScene::createScene(static_cast<EHelpType>(t)));
    ASSERT_TRUE(page);
    const std::vector<engine::Label*> labels = creditLabels(page);
    if (t != EHelpType_Credit) {
      EXPECT_TRUE(labels.empty());
      continue;
    }
    const std::vector<std::string> names = HelpScene::split(HelpScene::kCreditNames, '\n');
    const std::vector<std::string> firms = HelpScene::split(HelpScene::kCreditFirms, '\n');
    ASSERT_EQ(labels.size(), size_t(2 * HelpScene::kCreditLines));
    // Built from the last line up: pair k holds line 49 - k, both labels at one height.
    float previous = -1e9f;
    for (int k = 0; k < HelpScene::kCreditLines; ++k) {
      const int line = HelpScene::kCreditLines - 1 - k;
      engine::Label* name = labels[2 * k];
      engine::Label* firm = labels[2 * k + 1];
      EXPECT_EQ(name->getString(), names[line]);
      EXPECT_EQ(firm->getString(), firms[line]);
      EXPECT_FLOAT_EQ(name->getPositionY(), firm->getPositionY());
      EXPECT_GT(name->getPositionY(), previous);
      previous = name->getPositionY();
    }
    Node* top = page->getFrame().getScroll().getScrollView()->getChildByName("help_view_top_07");
    ASSERT_TRUE(top);
    EXPECT_GT(top->getPositionY(), previous);
    screenshot("help_credits");
  }
}

TEST_F(HelpSceneTest, ATopicTapOpensItsPageAndTheirBackButtonsLeadToTheIndexThenTheExtrasMenu) {
  ASSERT_TRUE(show<HowToPlayScene>(HowToPlayScene::createScene()));
  screenshot("help_index");
  ASSERT_TRUE(tap("help_list/help_button_03"));
  step(2);
  HelpScene* page = runningLayer<HelpScene>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->getType(), EHelpType_Yokeijo);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  screenshot("help_page_03");

  ASSERT_TRUE(tap("back"));
  step(2);
  EXPECT_TRUE(runningLayer<HowToPlayScene>());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});

  ASSERT_TRUE(tap("back"));
  step(2);
  EXPECT_TRUE(atOther());
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeCancel});
}

TEST_F(HelpSceneTest, TheOverlayOnTheExtrasButtonReturnsToTheExtrasMenuFromEitherScreen) {
  // The entries are functions and not scenes, so each screen is made only when its turn comes.
  // BaseLayer, common to both, lets one loop show either.
  const std::vector<engine::Scene* (*)()> screens = {
      [] { return HowToPlayScene::createScene(); },
      [] { return HelpScene::createScene(EHelpType_Credit); },
  };
  for (auto make : screens) {
    ASSERT_TRUE(show<BaseLayer>(make()));
    ASSERT_TRUE(tap(ExtrasFrame::kOverlayName));
    step(2);
    EXPECT_TRUE(atOther());
    EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  }
}

TEST_F(HelpSceneTest, DraggingTheListOverATopicOpensNothing) {
  HowToPlayScene* index = show<HowToPlayScene>(HowToPlayScene::createScene());
  ASSERT_TRUE(index);
  // Comparing the count of scene changes also catches a change that the running layer alone might
  // not reveal.
  const size_t before = driver().sceneChanges().size();
  ASSERT_TRUE(drag("help_list/help_button_01", {{0, 10}, {0, 20}, {0, 30}, {0, 40}, {0, 50}}));
  step(2);
  ASSERT_EQ(driver().sceneChanges().size(), before);
  EXPECT_TRUE(index->getFrame().isMoved());
  EXPECT_TRUE(takeEffects().empty());
  // A plain tap afterwards still opens the topic.
  step(60);
  ASSERT_TRUE(tap("help_list/help_button_01"));
  step(2);
  ASSERT_TRUE(runningLayer<HelpScene>());
  EXPECT_EQ(runningLayer<HelpScene>()->getType(), EHelpType_Peel);
}

TEST_F(HelpSceneTest, TwoTopicsLetGoInOneFrameChangeTheSceneOnce) {
  ASSERT_TRUE(show<HowToPlayScene>(HowToPlayScene::createScene()));
  const size_t before = driver().sceneChanges().size();
  // Both points are found before the first touch, so neither aim is affected by what a touch does.
  // aimAt returns an empty text when it succeeds.
  engine::Vec2 first, second;
  ASSERT_EQ(driver().aimAt("help_list/help_button_00", nullptr, &first), "");
  ASSERT_EQ(driver().aimAt("help_list/help_button_02", nullptr, &second), "");
  // Two fingers, 0 and 1, go down and up with no step in between, so both buttons are let go
  // before the next frame runs.
  driver().touchDown(first, 0);
  driver().touchDown(second, 1);
  driver().touchUp(first, 0);
  driver().touchUp(second, 1);
  step(2);
  EXPECT_EQ(driver().sceneChanges().size() - before, 1u);
  EXPECT_EQ(takeEffects(), std::vector<int>{kSeDecide});
  ASSERT_TRUE(runningLayer<HelpScene>());
  // The first release wins: button 00 leads to the Boil page, and the second button adds neither a
  // scene change nor a sound.
  EXPECT_EQ(runningLayer<HelpScene>()->getType(), EHelpType_Boil);
}

TEST_F(HelpSceneTest, TheExtrasBadgeShowsWhileAQuestRewardIsPending) {
  HelpScene* page = show<HelpScene>(HelpScene::createScene(EHelpType_Boil));
  ASSERT_TRUE(page);
  TopMenuLayer* bar = page->getFrame().getMenu();
  engine::Sprite* badge = bar->getExclamation(ETopMenuLayerStatus_Etc);
  // The bar may have no badge sprite at all until one is needed, so a null badge counts as hidden.
  EXPECT_TRUE(!badge || !badge->isVisible());
  SaveData::getInstance()->setIsAchieveQuest(true);
  step();
  // Fetched again after the step, since the sprite may have been made only in that frame and the
  // earlier pointer may be null.
  badge = bar->getExclamation(ETopMenuLayerStatus_Etc);
  ASSERT_TRUE(badge);
  EXPECT_TRUE(badge->isVisible());
}

TEST_F(HelpSceneTest, ATopicOutOfRangeMakesNoPage) {
  // The two values lie just outside the valid range, one at each end, and create() must answer
  // null for both.
  EXPECT_EQ(HelpScene::create(EHelpType_Max), nullptr);
  EXPECT_EQ(HelpScene::create(static_cast<EHelpType>(-1)), nullptr);
}

}  // namespace
