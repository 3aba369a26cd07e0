/*
 * Checks the character, egg name and skin tables against fixed values and against neutral answers
 * for bad indexes. The profile texts are loaded at run time, first from the shipped resources and
 * then from a table built in the test. They outlive a test and loadComments replaces them all, so
 * the shipped texts are read before the parsing test runs. The other tests are plain lookups that
 * need no order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/platform/FileUtils.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterName.h"
#include "game/data/ParameterSkinData.h"

namespace {

EItemMubbo m(int i) {
  return static_cast<EItemMubbo>(i);
}

}  // namespace

// First in the file: the texts are loaded lazily from the shipped resource table on first use.
TEST(ParameterMubboData, ProfileTextsComeFromTheShippedTable) {
  // The path must be set before the first getComment call, as that call triggers the load.
  engine::FileUtils::getInstance()->setSearchPaths(
      {std::string(BRINDO_TEST_DATA_DIR) + "/../../resources/Scene/pot/common"});
  for (int i = 0; i < 84; ++i) {
    EXPECT_GT(std::strlen(ParameterMubboData::getComment(m(i))), 0u) << i;
    EXPECT_GT(std::strlen(ParameterMubboData::getCommentUra(m(i))), 0u) << i;
    // Differing texts show that the two sets were not filled from the same lines.
    EXPECT_STRNE(ParameterMubboData::getComment(m(i)), ParameterMubboData::getCommentUra(m(i))) << i;
  }
  // 84 and 111 are rows without characters, 112 and -1 lie outside the table; both kinds give an
  // empty string rather than null.
  for (int i : {84, 111, 112, -1}) {
    EXPECT_STREQ(ParameterMubboData::getComment(m(i)), "") << i;
    EXPECT_STREQ(ParameterMubboData::getCommentUra(m(i)), "") << i;
  }
  // Clears the shared search path so that later tests do not inherit it.
  engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST(ParameterMubboData, ProfileTableParsing) {
  const std::string longText(1030, 'a');
  const std::string table =
      "# comment\n"
      "0\t3\tfirst\\nsecond\r\n"
      "1\t3\thidden\n"
      "\n"
      "2\t3\tbad set\n"
      "0\t112\tbad row\n"
      "0\tx\tbad row\n"
      "0 4 no tabs\n"
      "1\t111\t" +
      std::string(1021, 'b') + "\xE3\x81\x82" +
      "\n"
      "0\t5\t" +
      longText + "\n";
  // The four rows taken are (0, 3), (1, 3), (1, 111) and (0, 5). The comment, the blank line, set
  // 2, row 112, the non-numeric row and the line without tabs are skipped without ending the
  // parse.
  EXPECT_EQ(ParameterMubboData::loadComments(table.c_str()), 4);
  // A backslash followed by n in the table becomes a real line break, and the carriage return at
  // the line end is dropped.
  EXPECT_STREQ(ParameterMubboData::getComment(m(3)), "first\nsecond");
  EXPECT_STREQ(ParameterMubboData::getCommentUra(m(3)), "hidden");
  EXPECT_STREQ(ParameterMubboData::getComment(m(4)), "");
  // The 1030 characters are cut to the 1023-byte limit.
  EXPECT_EQ(std::strlen(ParameterMubboData::getComment(m(5))), 1023u);
  // A three-byte character that would cross the 1023-byte limit is dropped whole.
  EXPECT_EQ(std::strlen(ParameterMubboData::getCommentUra(m(111))), 1021u);

  // Loading again replaces every text.
  EXPECT_EQ(ParameterMubboData::loadComments("0\t0\tonly\n"), 1);
  EXPECT_STREQ(ParameterMubboData::getComment(m(3)), "");
  EXPECT_STREQ(ParameterMubboData::getComment(m(0)), "only");
}

TEST(ParameterMubboData, HiddenSetMirrorsTheMainSet) {
  int special = 0;
  int rareOne = 0;
  for (int i = 0; i < 84; ++i) {
    SCOPED_TRACE(i);
    // Doubling the hidden price, rather than halving the main one, leaves no rounding to hide a
    // mismatch: 85 has to pair with 170.
    EXPECT_EQ(ParameterMubboData::getPriceUra(m(i)) * 2, ParameterMubboData::getPrice(m(i)));
    EXPECT_EQ(ParameterMubboData::getRareUra(m(i)), ParameterMubboData::getRare(m(i)));
    EXPECT_EQ(ParameterMubboData::getVoiceUra(m(i)), ParameterMubboData::getVoice(m(i)));
    EXPECT_EQ(ParameterMubboData::getSpecial(m(i)), 0);
    EXPECT_EQ(ParameterMubboData::getSpecialUra(m(i)), 0);
    const int o = ParameterMubboData::getOrientation(m(i));
    EXPECT_TRUE(o == 0 || o == 2);
    // Rows 65 and 66 are the exception: their orientations 2 and 0 are swapped in the hidden set,
    // as the spot values below show.
    if (i != 65 && i != 66) {
      EXPECT_EQ(ParameterMubboData::getOrientationUra(m(i)), o);
    }
    const int rare = ParameterMubboData::getRare(m(i));
    EXPECT_TRUE(rare == 0 || rare == 1 || rare == 3);
    // The comparison converts to 0 or 1, so this counts the rows of rarity 3.
    special += rare == 3;
    rareOne += rare == 1;
    EXPECT_GT(std::strlen(ParameterMubboData::getMubboName(m(i))), 0u);
    EXPECT_STREQ(ParameterMubboData::getUraMubboName(m(i)), ParameterMubboData::getMubboName(m(i)));
  }
  EXPECT_EQ(special, 17);
  EXPECT_EQ(rareOne, 1);
  EXPECT_EQ(ParameterMubboData::getRare(m(67)), 1);

  // Rows without characters: price 150, zeros elsewhere, empty names in both sets.
  for (int i = 84; i < 112; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ParameterMubboData::getPrice(m(i)), 150);
    EXPECT_EQ(ParameterMubboData::getPriceUra(m(i)), 150);
    EXPECT_EQ(ParameterMubboData::getRare(m(i)) + ParameterMubboData::getVoice(m(i)) +
                  ParameterMubboData::getOrientation(m(i)) + ParameterMubboData::getVoiceUra(m(i)),
              0);
    ASSERT_NE(ParameterMubboData::getMubboName(m(i)), nullptr);
    EXPECT_STREQ(ParameterMubboData::getMubboName(m(i)), "");
    EXPECT_STREQ(ParameterMubboData::getUraMubboName(m(i)), "");
  }
}

TEST(ParameterMubboData, SpotValuesAndNeutralAnswersOutsideTheTable) {
  EXPECT_EQ(ParameterMubboData::getPriceUra(m(8)), 85);
  EXPECT_EQ(ParameterMubboData::getOrientation(m(65)), 2);
  EXPECT_EQ(ParameterMubboData::getOrientationUra(m(65)), 0);
  EXPECT_EQ(ParameterMubboData::getOrientation(m(66)), 0);
  EXPECT_EQ(ParameterMubboData::getOrientationUra(m(66)), 2);
  EXPECT_EQ(ParameterMubboData::getPrice(m(83)), 1000);
  EXPECT_EQ(ParameterMubboData::getVoice(m(83)), 44);
  EXPECT_EQ(ParameterMubboData::getVoice(m(49)), 0);
  EXPECT_EQ(ParameterMubboData::getRare(m(56)), 3);
  EXPECT_STREQ(ParameterMubboData::getMubboName(m(0)), "和食屋の玉五郎さん");
  EXPECT_STREQ(ParameterMubboData::getMubboName(m(30)), "パーティグッズ店のタコ２号さん");
  EXPECT_STREQ(ParameterMubboData::getUraMubboName(m(83)), "実業家のアンバニさん");

  // 112 is the first index past the table; indexes far beyond it must give the same neutral
  // answers.
  for (int i : {-1, 112, 224, 100000}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ParameterMubboData::getPrice(m(i)), 0);
    EXPECT_EQ(ParameterMubboData::getPriceUra(m(i)), 0);
    EXPECT_EQ(ParameterMubboData::getRare(m(i)), 0);
    EXPECT_STREQ(ParameterMubboData::getMubboName(m(i)), "");
    EXPECT_STREQ(ParameterMubboData::getUraMubboName(m(i)), "");
  }
}

TEST(ParameterName, EggNames) {
  EXPECT_STREQ(ParameterName::getEggName(EItem_Tamago_00), "１５分たまご");
  EXPECT_STREQ(ParameterName::getEggName(EItem_Tamago_03), "３時間たまご");
  EXPECT_STREQ(ParameterName::getEggName(EItem_Tamago_07), "虹色たまご");
  EXPECT_STREQ(ParameterName::getEggName(EItem_Tamago_Max), "");
  EXPECT_STREQ(ParameterName::getEggName(static_cast<EItemTamago>(-1)), "");
}

TEST(ParameterSkinData, Rows) {
  struct Case {
    int skin;
    int type;
    float add;
  };
  // Skins 6 and -1 answer like skin 0, with type 0 and nothing added. The type does not fix the
  // amount: types 1 and 2 each appear with two different ones.
  const Case cases[] = {{0, 0, 0.0f}, {1, 2, 0.1f}, {2, 1, 0.05f}, {3, 2, 0.2f},
                        {4, 1, 0.1f}, {5, 3, 1.0f}, {6, 0, 0.0f},  {-1, 0, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterSkinData::getType(static_cast<EItemSkin>(c.skin)), c.type) << c.skin;
    EXPECT_FLOAT_EQ(ParameterSkinData::getAdd(static_cast<EItemSkin>(c.skin)), c.add) << c.skin;
  }
}
