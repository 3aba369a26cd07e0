/*
 * Checks the save document from end to end: what the store writes, what it reads back, and when it
 * must not write. The fixture's storage keeps the bytes in memory, so a test can place any text
 * there, call restart() to load it into a store, and inspect the bytes after a commit. A load
 * keeps the parsed document and later saves update it, which is why unknown elements survive and
 * why several tests compare whole documents. Storage switches that make reads or writes fail cover
 * the error paths.
 */
#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/ParameterNiwatoriData.h"
#include "tests/data/DataFixture.h"
#include "tests/data/FullSaveState.h"

namespace {

std::string goldenPath(const char* name) {
  return std::string(BRINDO_TEST_DATA_DIR) + "/golden/" + name;
}

// Opened in binary mode so that line endings are compared as they are. A missing file gives an
// empty string, which then shows up as a failed comparison in the test.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Wraps a body in the declaration and root element the loader expects, so that tests only spell
// out the keys they are about.
std::string document(const std::string& rootBody) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>" + rootBody + "</root>\n";
}

}  // namespace

class SaveFileTest : public DataFixture {
 protected:
  // The document the store writes into a fresh document now.
  std::string freshDocument(SaveData* s) {
    // Drops the document kept from loading. What is then written comes from the store's fields
    // alone, so a field that was not loaded cannot hide behind its old text.
    s->getXml().makeXMLData();
    EXPECT_TRUE(s->Save());
    return storage.bytes;
  }
};

// BRINDO_UPDATE_GOLDEN=1 rewrites the golden file from the current writer; review the diff before committing.
TEST_F(SaveFileTest, FirstSaveOfANewGameMatchesTheGoldenFile) {
  committed();
  ASSERT_EQ(storage.writes, 1);
  const std::string path = goldenPath("new_game.xml");
  // The temporary stream closes at the end of this statement, so the comparison below reads the
  // finished file. With the variable set the test therefore compares the output with itself.
  if (std::getenv("BRINDO_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << storage.bytes;
  EXPECT_EQ(storage.bytes, readFile(path));
  // The text is handed over without a terminating zero.
  EXPECT_EQ(storage.bytes.find('\0'), std::string::npos);
}

TEST_F(SaveFileTest, EveryFieldSurvivesSaveAndLoad) {
  SaveData* s = save();
  fillEveryField(s);
  const std::string written = freshDocument(s);
  ASSERT_EQ(s->getBoilEgg().size(), 10u);

  SaveData* loaded = restart();
  ASSERT_FALSE(loaded->getPlaydataInitSuccess());
  // Writing the loaded store again compares all written fields in one go: a field lost or altered
  // on loading changes the text. Both sides start from a fresh document, so their layout can
  // match.
  EXPECT_EQ(freshDocument(loaded), written);
  // A few values read back directly, including times past 2038 and escaped text.
  EXPECT_EQ(loaded->getCoin(), 1234567);
  EXPECT_EQ(loaded->getMiniGameLastTime(), 4102444800);
  EXPECT_EQ(loaded->getAppVersion(), "2.3.4 <&>");
  EXPECT_EQ(loaded->getGalleryWall(), (std::vector<EItemWall>{EItemWall(17), EItemWall(2), EItemWall(9)}));
  EXPECT_EQ(loaded->getYokeijo().size(), 10u);
  EXPECT_EQ(loaded->getYokeijo()[9]->getFuture().size(), 15u);
  EXPECT_EQ(loaded->getBoilEgg()[9]->getNewTime(), 4102446009);
  EXPECT_EQ(loaded->getMubboUra()[111]->getHoldrNum(), 611);
  EXPECT_EQ(loaded->infoList, (std::map<std::string, bool>{{"news/a.html", true}, {"news/b.html", true}}));
  EXPECT_TRUE(loaded->isDirty());  // the first commit after start-up writes
}

TEST_F(SaveFileTest, TheStoredDocumentIsUpdatedInPlace) {
  // Holds one element the store does not know, a coin count and one wallpaper, to show which parts
  // of a stored document a reset replaces.
  storage.store(document("<Unknown>kept</Unknown><Coin>7</Coin><Wall><Wall_0>3</Wall_0></Wall>"));
  SaveData* s = save();
  EXPECT_EQ(s->getCoin(), 7);
  s->DbgDataClear();  // the debug reset writes at once
  SaveData* again = restart();
  // The unknown element is still there after a write, so saving edits the loaded document rather
  // than building a new one.
  EXPECT_NE(storage.bytes.find("<Unknown>kept</Unknown>"), std::string::npos);
  EXPECT_EQ(again->getCoin(), 3000);
  EXPECT_TRUE(again->getGalleryWall().empty());  // old wallpapers do not come back
}

TEST_F(SaveFileTest, ADamagedDocumentTheLibraryAcceptsIsNotWrittenBackUnreadable) {
  // tinyxml2 accepts the stray text and closing tag, but would print text that it then rejects.
  for (const char* text : {"<root><Coin>12</Coin><Unknown>kept</Unknown></root>x</root>",
                           "<root><Coin>12</Coin><Unknown>kept</Unknown></root><!-- -->x</root>"}) {
    SCOPED_TRACE(text);
    storage.store(text);
    SaveData* s = restart();
    ASSERT_FALSE(s->getPlaydataInitSuccess());
    EXPECT_EQ(s->getCoin(), 12);
    // A loaded store is dirty, so this commit does write. The second restart then parses that
    // output, which is the real check: it must be readable and still hold the unknown element.
    s->SaveDataDoIfFlag();
    s = restart();
    EXPECT_FALSE(s->getPlaydataInitSuccess());
    EXPECT_EQ(s->getCoin(), 12);
    EXPECT_NE(storage.bytes.find("<Unknown>kept</Unknown>"), std::string::npos);
  }
}

TEST_F(SaveFileTest, CarriageReturnsInTextsSurviveARestart) {
  SaveData* s = save();
  // XML parsers turn a raw carriage return into a line feed, so it has to be written as a
  // character reference to come back unchanged.
  s->setAppVersion("2.0\r");
  s->downloadSetInfo({"news/a.html\r", "news/b.html"});
  s->setInfo("news/a.html\r", true);
  s->SaveDataDoIfFlag();
  EXPECT_NE(storage.bytes.find("<Path>news/a.html&#13;</Path>"), std::string::npos);
  s = restart();
  EXPECT_EQ(s->getAppVersion(), "2.0\r");
  // Only the path marked as read is in the save; the unread news/b.html is absent after loading
  // until the next download lists it again.
  EXPECT_EQ(s->infoList, (std::map<std::string, bool>{{"news/a.html\r", true}}));
  // The read mark holds when the same CRLF news file is downloaded again.
  s->downloadSetInfo({"news/a.html\r", "news/b.html"});
  EXPECT_TRUE(s->infoList["news/a.html\r"]);
}

TEST_F(SaveFileTest, NonFiniteFloatsAreWrittenAsZero) {
  SaveData* s = save();
  SaveDataYokeijo* floor = s->getYokeijo()[0].get();
  // Each pair is an angle and a width. Infinities and NaN become 0, 3.0e9 and -3.0e9 stop at the
  // int limits, and -0.9 is cut to 0.
  const float cases[][2] = {{INFINITY, -INFINITY}, {NAN, 3.0e9f}, {-3.0e9f, -0.9f}};
  for (const auto& c : cases) {
    SaveDataNiwatoriEgg* egg = floor->addNiwatoriEgg();
    egg->setAngle(c[0]);
    egg->setWigth(c[1]);
  }
  s->SaveDataDoIfFlag();
  s = restart();
  const auto& eggs = s->getYokeijo()[0]->getNiwatoriEgg();
  ASSERT_EQ(eggs.size(), 3u);
  // 2147483647 has no exact float and rounds to 2147483648 as a literal. The loaded integer is
  // rounded in the same way, so exact comparison works here.
  const float expected[][2] = {{0.0f, 0.0f}, {0.0f, 2147483647.0f}, {-2147483648.0f, 0.0f}};
  for (size_t i = 0; i < eggs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(eggs[i]->getAngle(), expected[i][0]);
    EXPECT_EQ(eggs[i]->getWidth(), expected[i][1]);
  }
}

// Saves into the kept document keep what did not change and rebuild the rest; each must write exactly what a
// save into the same document, freshly loaded, writes.
TEST_F(SaveFileTest, SavesInPlaceWriteWhatASaveAfterLoadingWrites) {
  using Change = void (*)(SaveData*);
  // The changes build on one another, so their order matters. The indexes assume the state left by
  // the earlier ones: deleting a floor makes room for the next added floor, and after the first
  // egg is deleted, index 4 means the egg that was at 5.
  const Change changes[] = {
      [](SaveData* s) { s->setCoin(5); },
      [](SaveData*) {},
      [](SaveData* s) { s->setGalleryWall(EItemWall(4)); },
      [](SaveData* s) { s->getYokeijo()[2]->getNiwatori()[1]->setAge(ENiwatoriAge(2)); },
      [](SaveData* s) { s->delYoKeijo(s->getYokeijo()[3].get()); },
      [](SaveData* s) { s->addYoKeijo()->init(); },
      [](SaveData* s) {
        s->delBoilEgg(s->getBoilEgg()[0].get());
        s->getBoilEgg()[4]->setStatus(EEggState(1));
      },
      [](SaveData* s) {
        SaveDataYokeijo* floor = s->getYokeijo()[0].get();
        floor->delNiwatoriEgg(floor->getNiwatoriEgg()[7].get());
        floor->getFuture().pop_back();
      },
      [](SaveData* s) { s->setInfo("news/a.html", false); },
      [](SaveData* s) {
        s->downloadSetInfo({"news/b.html", "news/c.html", "news/d.html"});
        s->setInfo("news/d.html", true);
        s->getMubbo()[5]->setHoldrNum(9);
        s->getQuest()->setQuest(EQuest_Bomb, false);
      },
      [](SaveData* s) { s->DataClear(); },
      [](SaveData* s) { fillEveryField(s); },
  };
  SaveData* s = save();
  fillEveryField(s);
  ASSERT_TRUE(s->Save());
  // Entry 0 is the document before any change and entry i + 1 the one after change i, all written
  // by one store that was not reloaded in between.
  std::vector<std::string> written = {storage.bytes};
  for (Change change : changes) {
    change(s);
    ASSERT_TRUE(s->Save());
    written.push_back(storage.bytes);
  }
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    // Starts from the document before change i, loads it anew and applies just that change. Byte
    // equality shows that the parts skipped by an in-place save were really up to date.
    storage.store(written[i]);
    s = restart();
    ASSERT_FALSE(s->getPlaydataInitSuccess());
    changes[i](s);
    ASSERT_TRUE(s->Save());
    EXPECT_EQ(storage.bytes, written[i + 1]);
  }
}

TEST_F(SaveFileTest, MissingKeysReadAsTheirDefaults) {
  storage.store(document(""));
  SaveData* s = save();
  ASSERT_FALSE(s->getPlaydataInitSuccess());
  // Scalars take their load defaults, not the new game's values.
  EXPECT_EQ(s->getCoin(), 0);
  EXPECT_EQ(s->getMiniGameHeart(), 0);
  // Both sound switches default to on, so a save that lacks these keys does not mute the game.
  EXPECT_TRUE(s->getBGMFlg());
  EXPECT_TRUE(s->getSEFlg());
  EXPECT_EQ(s->getAppVersion(), "0.0.0");
  EXPECT_EQ(s->getExpansionFileName(), "main.0.com.vantrel.brindo2.obb");
  // Missing groups and lists keep the new game's values.
  EXPECT_TRUE(s->getPot(EItem_Pot_00));
  EXPECT_EQ(s->getEggNum(EItem_Tamago_00), 1);
  EXPECT_FALSE(s->getQuest()->getQuestServer(EQuest_Chat));
  EXPECT_TRUE(s->getQuest()->getQuestServer(EQuest_Bomb));
  EXPECT_TRUE(s->getTheater()->getTheaterUpdate(ETheater_00));
  EXPECT_EQ(s->getGallerySkin().size(), 1u);
  EXPECT_EQ(s->getYokeijo().size(), 1u);
  EXPECT_EQ(s->getBoilPot()->getPowerEggNum(), 5);

  // Present but empty groups read every key as 0 / false.
  storage.store(document("<Pot/><Tamago/><Boil/><Skin/><QuestServer/><TheaterUpData/>"));
  s = restart();
  EXPECT_FALSE(s->getPot(EItem_Pot_00));
  EXPECT_EQ(s->getEggNum(EItem_Tamago_00), 0);
  EXPECT_TRUE(s->getGallerySkin().empty());
  EXPECT_FALSE(s->getQuest()->getQuestServer(EQuest_Bomb));
  EXPECT_FALSE(s->getTheater()->getTheaterUpdate(ETheater_00));
  EXPECT_EQ(s->getBoilPot()->getPot(), 0);
  EXPECT_EQ(s->getBoilPot()->getPowerEggNum(), 5);

  // List entries without their keys.
  storage.store(document("<BoilEgg><Ary0/></BoilEgg><Yokeijo><Ary0/></Yokeijo><Info><Ary0/></Info>"));
  s = restart();
  ASSERT_EQ(s->getBoilEgg().size(), 1u);
  // An entry without keys still creates an egg, which keeps the out-of-range values of a fresh
  // record.
  EXPECT_EQ(s->getBoilEgg()[0]->getKind(), 8);
  EXPECT_EQ(s->getBoilEgg()[0]->getStatus(), 9);
  EXPECT_EQ(s->getBoilEgg()[0]->getMubbo(), 112);
  ASSERT_EQ(s->getYokeijo().size(), 1u);
  const SaveDataYokeijo& floor = *s->getYokeijo()[0];
  EXPECT_EQ(floor.getFood(), EYokeijoFood_Max);  // no feed
  EXPECT_TRUE(floor.getNiwatori().empty());
  // A floor without feed reads no table out of bounds: it has no duration and lays nothing.
  EXPECT_EQ(floor.getFoodEndTime(), floor.getFoodTime());
  const auto rates =
      ParameterNiwatoriData::getLayEggTypeRate(ENiwatoriType(0), EYokeijoFood(floor.getFood()));
  for (float r : rates) EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(s->infoList, (std::map<std::string, bool>{{"", true}}));
}

TEST_F(SaveFileTest, ValueEncodings) {
  // The same text is read once as a flag and once as a number. The two defaults differ, which
  // shows whether a text was parsed or refused.
  struct Case {
    const char* text;
    bool bgm;  // "BGMFlg" read back; the default is true
    int coin;  // "Coin" read back; the default is 0
  };
  // Numbers may have blanks around them, but trailing characters or a fraction refuse the whole
  // text, so "12abc" gives 0 and not 12. 2147483647 is the last value accepted, and one more falls
  // back to the default instead of being clamped. For the flag, a number other than 0 counts as
  // true.
  const Case cases[] = {
      {"1", true, 1},          {"0", false, 0},          {"7", true, 7},
      {"true", true, 0},       {"false", false, 0},      {"yes", true, 0},
      {"", true, 0},           {" 12 ", true, 12},       {"-3", true, -3},
      {"12abc", true, 0},      {"1.5", true, 0},         {"2147483647", true, 2147483647},
      {"2147483648", true, 0}, {"-2147483649", true, 0}, {"99999999999999999999", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    storage.store(document(std::string("<BGMFlg>") + c.text + "</BGMFlg><Coin>" + c.text + "</Coin>"));
    SaveData* s = restart();
    ASSERT_FALSE(s->getPlaydataInitSuccess());
    EXPECT_EQ(s->getBGMFlg(), c.bgm);
    EXPECT_EQ(s->getCoin(), c.coin);
  }

  // Floats are cut toward zero; a laid egg keeps its whole-number position.
  SaveData* s = save();
  SaveDataNiwatoriEgg* egg = s->getYokeijo()[0]->addNiwatoriEgg();
  // 123.9 is written as 123 and -20.5 as -20, so the fraction is lost after one save even though
  // the running game still holds it.
  egg->setWigth(123.9f);
  egg->setAngle(-20.5f);
  s->SaveDataDoIfFlag();
  EXPECT_NE(storage.bytes.find("<Angle>-20</Angle>"), std::string::npos);
  EXPECT_NE(storage.bytes.find("<Width>123</Width>"), std::string::npos);
  s = restart();
  EXPECT_EQ(s->getYokeijo()[0]->getNiwatoriEgg()[0]->getWidth(), 123.0f);
}

TEST_F(SaveFileTest, OutOfRangeAndWrongTypedValuesAreIgnoredByTheSetters) {
  // Each value is well-formed XML but of the wrong type or outside its range. Loading must accept
  // the document and drop only the bad values.
  storage.store(
      document("<Boil><Pow>-3</Pow><Pot>42</Pot><Skin>x</Skin></Boil>"
               "<BoilEgg><Ary0><Kind>99</Kind><Status>-1</Status><Mubbo>112</Mubbo><InTime>abc</InTime></"
               "Ary0></BoilEgg>"
               "<Wall><Wall_0>-1</Wall_0><Wall_1>18</Wall_1><Wall_2>4</Wall_2><Wall_3>4</Wall_3></Wall>"
               "<Skin><Skin_0>6</Skin_0><Skin_1>2</Skin_1></Skin>"
               "<Yokeijo><Ary0><Food>99</Food><Niwatori><Ary0><Type>9</Type><Age>-1</Age></Ary0></Niwatori>"
               "<Egg><Ary0><Type>77</Type><Angle>nan</Angle></Ary0></Egg></Ary0></Yokeijo>"
               "<MiniGameHeart>9</MiniGameHeart><Mubbo><Ary0><Num>-5</Num></Ary0></Mubbo>"));
  SaveData* s = save();
  ASSERT_FALSE(s->getPlaydataInitSuccess());
  // Loading passes through the setters, so a refused value leaves what was there before: here the
  // new game's 0 for power, pot and skin.
  EXPECT_EQ(s->getBoilPot()->getPower(), 0);
  EXPECT_EQ(s->getBoilPot()->getPot(), 0);
  EXPECT_EQ(s->getBoilPot()->getSkinKind(), 0);
  ASSERT_EQ(s->getBoilEgg().size(), 1u);
  EXPECT_EQ(s->getBoilEgg()[0]->getKind(), 8);
  EXPECT_EQ(s->getBoilEgg()[0]->getStatus(), 9);
  EXPECT_EQ(s->getBoilEgg()[0]->getInTime(), 0);
  // -1 and 18 are out of range and the second 4 is a duplicate, so four stored entries leave one
  // wallpaper.
  EXPECT_EQ(s->getGalleryWall(), std::vector<EItemWall>{EItemWall(4)});
  // The stored list replaces the starting skin 0 instead of adding to it, and 6 is refused as out
  // of range.
  EXPECT_EQ(s->getGallerySkin(), std::vector<EItemSkin>{EItemSkin(2)});
  const SaveDataYokeijo& floor = *s->getYokeijo()[0];
  EXPECT_EQ(floor.getFood(), EYokeijoFood_Max);
  EXPECT_EQ(floor.getNiwatori()[0]->getType(), 0);
  EXPECT_EQ(floor.getNiwatori()[0]->getAge(), 0);
  EXPECT_EQ(floor.getNiwatoriEgg()[0]->getTamago(), 8);
  EXPECT_EQ(floor.getNiwatoriEgg()[0]->getAngle(), 0.0f);
  // This one is clamped rather than refused: 9 is too high and becomes 3. The count below has no
  // lower limit, so -5 is taken as it is.
  EXPECT_EQ(s->getMiniGameHeart(), 3);
  EXPECT_EQ(s->getMubbo()[0]->getHoldrNum(), -5);
}

TEST_F(SaveFileTest, ListLimitsAtLoad) {
  std::string eggs;
  // Eight eggs are stored, but power 0 allows five. The pot has to be loaded before the eggs,
  // since its power decides how many of them fit.
  for (int n = 0; n < 8; ++n)
    eggs += "<Ary" + std::to_string(n) + "><Kind>1</Kind></Ary" + std::to_string(n) + ">";
  storage.store(document("<Boil><Pow>0</Pow></Boil><BoilEgg>" + eggs + "</BoilEgg>" +
                         "<Yokeijo><Ary0><Food>2</Food></Ary0><Ary2><Food>3</Food></Ary2></Yokeijo>"));
  SaveData* s = save();
  EXPECT_EQ(s->getBoilEgg().size(), 5u);
  // A gap does not end the floor list: Ary2 is found although Ary1 is absent, and it moves up to
  // index 1.
  ASSERT_EQ(s->getYokeijo().size(), 2u);
  EXPECT_EQ(s->getYokeijo()[1]->getFood(), 3);
  s->SaveDataDoIfFlag();
  // Saving and loading again still gives five, so the three eggs that did not fit do not return
  // from the kept document.
  EXPECT_EQ(restart()->getBoilEgg().size(), 5u);

  // News paths are read up to the first missing entry.
  storage.store(document(
      "<Info><Ary1><Path>b</Path></Ary1><Ary0><Path>a</Path></Ary0><Ary3><Path>d</Path></Ary3></Info>"));
  // Entries are found by name, so Ary0 may follow Ary1 in the text. Ary2 is missing, so reading
  // stops there and Ary3 is not reached.
  EXPECT_EQ(restart()->infoList, (std::map<std::string, bool>{{"a", true}, {"b", true}}));

  // A farm without any floor gets one started floor.
  storage.store(document("<Yokeijo><Ary10/></Yokeijo>"));
  s = restart();
  ASSERT_EQ(s->getYokeijo().size(), 1u);
  EXPECT_EQ(s->getYokeijo()[0]->getFood(), 1);
  EXPECT_EQ(s->getYokeijo()[0]->getNiwatori().size(), 1u);
}

TEST_F(SaveFileTest, MalformedStoredSavesFailTheLoadAndAreNeverOverwritten) {
  SaveData* s = save();
  fillEveryField(s);
  s->SaveDataDoIfFlag();
  const std::string good = storage.bytes;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"not XML", "this is not a save"},
      {"no root", "<?xml version=\"1.0\"?><notroot><Coin>5</Coin></notroot>"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"unclosed root", "<root><Coin>5</Coin>"},
      {"binary", std::string("\x01\xff<root>\x02", 9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storage.store(c.text);
    // The count is taken after the broken text is placed and compared at the end, so it covers the
    // commit, the debug reset and the direct save together.
    const int writes = storage.writes;
    s = restart();
    EXPECT_TRUE(s->getPlaydataInitSuccess());
    EXPECT_EQ(s->getCoin(), 3000);  // the run plays on new-game values
    s->addCoin(1);
    s->SaveDataDoIfFlag();
    // The flag is cleared although nothing was written, so the game does not retry a save that
    // stays blocked for this run. A failed write is treated differently and keeps the flag.
    EXPECT_FALSE(s->isDirty());
    s->DbgDataClear();
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(storage.writes, writes);
    EXPECT_EQ(storage.bytes, c.text);
  }
}

TEST_F(SaveFileTest, AnEmptyStoredSaveIsNoSave) {
  // No bytes at all, or a single zero byte, count as no save rather than a damaged one. A new game
  // starts and, unlike after a malformed text, it may be written.
  for (const std::string& text : {std::string(), std::string(1, '\0')}) {
    storage.store(text);
    SaveData* s = restart();
    EXPECT_FALSE(s->getPlaydataInitSuccess());
    EXPECT_EQ(s->getCoin(), 3000);
    s->SaveDataDoIfFlag();
    EXPECT_NE(storage.bytes.find("<Coin>3000</Coin>"), std::string::npos);
  }
}

TEST_F(SaveFileTest, AFailedReadOfAStoredSaveWritesNothing) {
  SaveData* s = save();
  s->setCoin(42);
  s->SaveDataDoIfFlag();
  const std::string good = storage.bytes;
  // The save exists but cannot be read, which must not be taken for a missing save: writing a new
  // game here would replace the 42 coins.
  storage.failReads = true;
  s = restart();
  EXPECT_TRUE(s->getPlaydataInitSuccess());
  s->addCoin(1);
  s->SaveDataDoIfFlag();
  EXPECT_EQ(storage.bytes, good);
}

TEST_F(SaveFileTest, StoredTextLoadsWithOrWithoutATerminatingZero) {
  SaveData* s = save();
  s->setCoin(42);
  s->SaveDataDoIfFlag();
  // The added zero is not part of the text, so the loader has to leave it out before parsing.
  storage.bytes.push_back('\0');  // as a writer that counted the zero stored it
  s = restart();
  EXPECT_FALSE(s->getPlaydataInitSuccess());
  EXPECT_EQ(s->getCoin(), 42);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheStoreDirty) {
  SaveData* s = committed();
  storage.failWrites = true;
  s->setCoin(10);
  s->SaveDataDoIfFlag();
  // The flag stays set after the failed write, so the next commit tries again with the same data
  // and needs no further change to trigger it.
  EXPECT_TRUE(s->isDirty());
  storage.failWrites = false;
  s->SaveDataDoIfFlag();
  EXPECT_FALSE(s->isDirty());
  EXPECT_EQ(restart()->getCoin(), 10);

  const int writes = storage.writes;
  s = save();
  // The store was reloaded by the restart above and is dirty from loading, so this commit accounts
  // for the one extra write.
  s->SaveDataDoIfFlag();
  s->SaveDataDoIfFlag();  // clean: nothing more is written
  EXPECT_EQ(storage.writes, writes + 1);
}
