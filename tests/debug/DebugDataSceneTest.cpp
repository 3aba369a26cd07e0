/*
 * Drives the debug menu: its row texts, its flag switches, the save reset, the screens it opens
 * and its close button. Rows are addressed by their index in getItems(), so the numbers in the
 * tests depend on the menu's order. Flags are kept in DebugSaveData, apart from the save, and
 * switching them writes no save. The reset writes at once, while other changes to the save wait
 * until the menu is closed.
 */
#include "game/debug/DebugDataScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DebugSaveData.h"
#include "game/debug/DebugDataItemScene.h"
#include "game/debug/DebugDataItemScene2.h"
#include "game/debug/DebugDataSoundScene.h"
#include "tests/debug/DebugFixture.h"

namespace {

using engine::Director;

class DebugDataSceneTest : public DebugFixture {
 protected:
  // The result has the order of getItems(), so an index in it is also the index of the row, and
  // one comparison covers the whole menu.
  std::vector<std::string> texts(DebugDataScene* menu) {
    std::vector<std::string> all;
    for (engine::MenuItemLabel* item : menu->getItems()) all.push_back(textOfItem(item));
    return all;
  }
};

TEST_F(DebugDataSceneTest, TheFirstFrameShowsTheBuiltTextsAndThenEveryStoredFlag) {
  // Both flags are on before the menu is created, yet the texts first compared say OFF; this shows
  // that creation does not read the store.
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_SoftBoil, true);
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_Login, true);
  engine::Scene* scene = DebugDataScene::createScene();
  ASSERT_TRUE(scene);
  // The layer is taken from the scene's children because the scene is not running yet. Opening it
  // first would already bring the stored flags into the texts.
  auto* menu = dynamic_cast<DebugDataScene*>(scene->getChildren().front());
  ASSERT_TRUE(menu);
  const std::vector<std::string> built = {
      "データ初期化",          "サウンドテスト", "アイテムメニュー",  "アイテムメニュー２",
      "常に半熟ボーナス：OFF", "即茹で：OFF",    "FPS/メモリ：OFF",   "セーブデータテスト",
      "クエスト表示設定：OFF", "All Quest：OFF", "漫画取得済み：OFF", "ログイン常に有効：OFF"};
  EXPECT_EQ(texts(menu), built);
  // Maps each flag's key to its row. Index 7 is missing because the save test row switches no
  // flag.
  EXPECT_EQ(menu->getFlagItems(), (std::map<std::string, int>{{"SoftBoil", 4},
                                                              {"Boil", 5},
                                                              {"FPS", 6},
                                                              {"ServerQuest", 8},
                                                              {"AllQuest", 9},
                                                              {"Theater", 10},
                                                              {"Login", 11}}));

  // Running the scene must give back the same layer, so the texts are renewed in place on the rows
  // already built.
  ASSERT_EQ(open<DebugDataScene>(scene), menu);
  std::vector<std::string> stored = built;
  stored[4] = "常に半熟ボーナス：ON";
  stored[8] = "クエスト表示設定：ON";  // on by default
  stored[11] = "ログイン常に有効：ON";
  EXPECT_EQ(texts(menu), stored);
  screenshot("debug_menu");
}

TEST_F(DebugDataSceneTest, SwitchingFpsTwiceRestoresTheFlagAndTheStatisticsDisplay) {
  DebugDataScene* menu = open<DebugDataScene>(DebugDataScene::createScene());
  ASSERT_TRUE(menu);
  Director* director = Director::getInstance();
  // The display has to start switched off, or the two taps below would be checked the wrong way
  // round.
  ASSERT_FALSE(director->isDisplayStats());
  tapItem(menu->getItems()[6]);
  EXPECT_TRUE(DebugSaveData::getInstance()->getFlg(EDebugSaveData_FPS));
  EXPECT_TRUE(director->isDisplayStats());
  // The flag and the statistics display are checked straight after the tap, the text only after a
  // further frame.
  step();
  EXPECT_EQ(textOfItem(menu->getItems()[6]), "FPS/メモリ：ON");
  tapItem(menu->getItems()[6]);
  EXPECT_FALSE(DebugSaveData::getInstance()->getFlg(EDebugSaveData_FPS));
  EXPECT_FALSE(director->isDisplayStats());
  step();
  EXPECT_EQ(textOfItem(menu->getItems()[6]), "FPS/メモリ：OFF");
}

TEST_F(DebugDataSceneTest, EachFlagItemSwitchesItsOwnFlagInTheStore) {
  DebugDataScene* menu = open<DebugDataScene>(DebugDataScene::createScene());
  ASSERT_TRUE(menu);
  // Row 6 has its own test above, because it also switches the director's display, and row 7 is
  // not a flag row.
  const struct {
    int item;
    EDebugSaveData flag;
  } cases[] = {{4, EDebugSaveData_SoftBoil}, {5, EDebugSaveData_Boil},     {8, EDebugSaveData_ServerQuest},
               {9, EDebugSaveData_AllQuest}, {10, EDebugSaveData_Theater}, {11, EDebugSaveData_Login}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // The flags do not all start with the same value (the server quest flag is on by default), so
    // each is compared with the opposite of what it was.
    const bool before = DebugSaveData::getInstance()->getFlg(c.flag);
    tapItem(menu->getItems()[c.item]);
    EXPECT_EQ(DebugSaveData::getInstance()->getFlg(c.flag), !before);
    // The store holds it: a fresh read of the key-value store agrees.
    DebugSaveData::resetForTest();
    EXPECT_EQ(DebugSaveData::getInstance()->getFlg(c.flag), !before);
  }
  EXPECT_EQ(newWrites(), 0);
}

TEST_F(DebugDataSceneTest, TheResetWritesAtOnceAndTheSaveTestItemDoesNothing) {
  DebugDataScene* menu = open<DebugDataScene>(DebugDataScene::createScene());
  ASSERT_TRUE(menu);
  tapItem(menu->getItems()[7]);
  EXPECT_EQ(newWrites(), 0);
  EXPECT_FALSE(SaveData::getInstance()->isDirty());
  // The menu's parent is its scene, so this shows that the row has opened no other screen.
  EXPECT_EQ(Director::getInstance()->getRunningScene(), menu->getParent());

  // The fixture's save still has the coins of a new game here. The figure is noted before 5000 are
  // added, and the reset must bring back exactly that.
  const int newGame = SaveData::getInstance()->getCoin();
  SaveData::getInstance()->setCoin(newGame + 5000);
  tapItem(menu->getItems()[0]);
  EXPECT_EQ(SaveData::getInstance()->getCoin(), newGame);
  // The write is there although the menu has not been closed.
  EXPECT_EQ(newWrites(), 1);
}

TEST_F(DebugDataSceneTest, TheScreensArePushedOverTheMenuAndPopBackToIt) {
  DebugDataScene* menu = open<DebugDataScene>(DebugDataScene::createScene());
  ASSERT_TRUE(menu);
  const struct {
    int item;
    const char* type;
  } cases[] = {{1, "DebugDataSoundScene"}, {2, "DebugDataItemScene"}, {3, "DebugDataItemScene2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    tapItem(menu->getItems()[c.item]);
    step();
    // Asking for the base class lets one loop handle three screen types; the comparison with menu
    // then shows that another layer is on top.
    engine::Node* screen = runningLayer<engine::Node>();
    ASSERT_TRUE(screen);
    EXPECT_NE(screen, menu);
    ASSERT_FALSE(Director::getInstance()->getSceneChanges().empty());
    // A pushed scene leaves the one below alive, which is why menu can still be used after the
    // screen closes and in the next round.
    EXPECT_EQ(Director::getInstance()->getSceneChanges().back().kind, Director::SceneChange::Kind::PUSH);
    ASSERT_TRUE(tap("close"));
    step();
    EXPECT_EQ(runningLayer<DebugDataScene>(), menu);
  }
}

TEST_F(DebugDataSceneTest, ClosingSavesOnlyWhenDirtyAndPops) {
  DebugDataScene* menu = open<DebugDataScene>(DebugDataScene::createScene());
  ASSERT_TRUE(menu);
  ASSERT_TRUE(tap("close"));
  step();
  EXPECT_EQ(newWrites(), 0);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);

  // The first close popped the earlier menu, so a new one is opened. The added coin makes the save
  // dirty, and closing then writes it once.
  ASSERT_TRUE(open<DebugDataScene>(DebugDataScene::createScene()));
  SaveData::getInstance()->addCoin(1);
  ASSERT_TRUE(tap("close"));
  step();
  EXPECT_EQ(newWrites(), 1);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
}

}  // namespace

// This test stands outside the unnamed namespace, but the fixture and the Director alias declared
// there remain visible in the rest of the file.
TEST_F(DebugDataSceneTest, EveryItemOfTheMenuAndTheEditorsEndsOnTheScreen) {
  const float width = Director::getInstance()->getVisibleSize().width;
  // Compares the right edge of each row in world space with the visible width. The extra 0.5
  // allows for rounding: at a width of 640, an edge at 640.4 passes and one at 640.6 fails. EXPECT
  // lets the loop go on, so each row that is too long is reported with its text.
  auto ends = [width](const std::vector<engine::MenuItemLabel*>& items) {
    for (engine::MenuItemLabel* item : items) {
      const engine::Size size = item->getContentSize();
      EXPECT_LE(item->convertToWorldSpace(engine::Vec2(size.width, 0)).x, width + 0.5f) << textOfItem(item);
    }
  };
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_SoftBoil, true);
  DebugDataScene* menu = open<DebugDataScene>(DebugDataScene::createScene());
  ASSERT_TRUE(menu);
  ends(menu->getItems());
  DebugDataItemScene* first = open<DebugDataItemScene>(DebugDataItemScene::createScene());
  ASSERT_TRUE(first);
  ends(first->getItems());
  DebugDataItemScene2* second = open<DebugDataItemScene2>(DebugDataItemScene2::createScene());
  ASSERT_TRUE(second);
  ends(second->getItems());
}
