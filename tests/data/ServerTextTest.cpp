/*
 * Checks how plain text becomes save data: splitting at a character, reading a news list with its
 * switch, and reading a week of daily messages. The first three tests call the static parsers with
 * tables of input text and exact result. The fixture tests then hand such text to a SaveData,
 * where each answer depends on what was stored before, so their steps must stay in order.
 */
#include <string>
#include <vector>

#include "game/data/DailyMessageParser.h"
#include "game/data/NewsFileParser.h"
#include "tests/data/DataFixture.h"

using Lines = std::vector<std::string>;

TEST(ServerTextTest, SplitKeepsTheLastPiece) {
  // A separator at the end opens one more, empty piece, so there is one piece more than there are
  // separators: two line breaks give three pieces, and the empty text gives one empty piece.
  EXPECT_EQ(SaveData::split("a\nb\n", '\n'), (Lines{"a", "b", ""}));
  EXPECT_EQ(SaveData::split("", '\n'), (Lines{""}));
  EXPECT_EQ(SaveData::split("a,,b", ','), (Lines{"a", "", "b"}));
}

TEST(ServerTextTest, NewsFile) {
  struct Case {
    const char* name;
    std::string text;
    int newsSwitch;
    Lines paths;
  };
  // A newsSwitch of -1 means that no switch line came before End, which is not the same as 0,
  // switched off. In "1\n0\n" both lines count as switches, so the second overwrites the first and
  // no path is left.
  const Case cases[] = {
      {"switch, paths, End", "1\na\nb\nEnd\nx", 1, {"a", "b"}},
      {"switched off, no End", "0\nnews/1.html", 0, {"news/1.html"}},
      {"CR LF line ends", "1\r\na\r\nEnd\r\nx\r\n", 1, {"a"}},
      {"empty lines are no path", "\n1\n\na\n\n", 1, {"a"}},
      {"no switch line", "a\n", -1, {"a"}},
      {"the last switch counts", "1\n0\n", 0, {}},
      {"empty file", "", -1, {}},
      {"End first", "End\n1\na", -1, {}},
      {"a lone CR", "\r", -1, {}},
      {"several CRs at a line end", "a\r\r\nb", -1, {"a", "b"}},
      {"CR inside a line stays", "a\rb\n", -1, {"a\rb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewsFileParser::Result r = NewsFileParser::parse(c.text);
    EXPECT_EQ(r.newsSwitch, c.newsSwitch);
    EXPECT_EQ(r.paths, c.paths);
  }
}

TEST(ServerTextTest, WeeklyMessages) {
  struct Case {
    const char* name;
    std::string text;
    DailyMessageParser::Week week;
  };
  // Days are taken only in week order from Sunday on, so a row about a later day needs this block
  // in front of it.
  const std::string sunday = "Sunday\nMessage\nhi\nMessageEnd\nEnd\n";
  const Case cases[] = {
      {"one message of three lines", "Sunday\nMessage\na\nb\nc\nMessageEnd\nEnd\n", {{{"a\nb\nc"}}}},
      {"two days, two messages",
       sunday + "Monday\nMessage\nx\nMessageEnd\nMessage\ny\nMessageEnd\nEnd\n",
       {{{"hi"}, {"x", "y"}}}},
      {"CR LF line ends", "Sunday\r\nMessage\r\nhi\r\nMessageEnd\r\nEnd\r\n", {{{"hi"}}}},
      {"lines before Sunday are skipped", "Monday\nMessage\nx\nMessageEnd\nEnd\n" + sunday, {{{"hi"}}}},
      {"no Sunday, no messages", "Monday\nMessage\nx\nMessageEnd\nEnd\n", {}},
      {"day names out of order are skipped", sunday + "Tuesday\nMessage\nt\nMessageEnd\nEnd\n", {{{"hi"}}}},
      {"blank lines stay inside a message, a message without text is no entry",
       "Sunday\n\nMessage\n\na\n\nb\nMessageEnd\nMessage\n\nMessageEnd\nMessage\nMessageEnd\nEnd\n",
       {{{"a\n\nb"}}}},
      {"End closes an open message",
       "Sunday\nMessage\nopen\nEnd\nMonday\nMessage\nm\nMessageEnd\nEnd\n",
       {{{"open"}, {"m"}}}},
      {"text outside a message is ignored",
       "Sunday\nnoise\nMessage\nhi\nMessageEnd\nnoise\nEnd\n",
       {{{"hi"}}}},
      {"a message without MessageEnd at the end of the text", "Sunday\nMessage\nlost", {}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DailyMessageParser::parse(c.text), c.week);
  }

  // All seven days; lines after Saturday's End are ignored.
  std::string all;
  const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int d = 0; d < 7; ++d)
    all += std::string(days[d]) + "\nMessage\n" + std::to_string(d) + "\nMessageEnd\nEnd\n";
  // If parsing wrapped round into a second week, "again" would turn up in week[0], which the loop
  // compares with exactly {"0"}.
  all += "Sunday\nMessage\nagain\nMessageEnd\nEnd\n";
  const DailyMessageParser::Week week = DailyMessageParser::parse(all);
  for (int d = 0; d < 7; ++d) EXPECT_EQ(week[d], Lines{std::to_string(d)}) << d;
}

class ServerTextStoreTest : public DataFixture {};

TEST_F(ServerTextStoreTest, NewsReadFlagsFollowTheDownloadedList) {
  SaveData* s = committed();
  NewsFileParser::Result r = NewsFileParser::parse("1\nb\na\nEnd\nx");
  s->infoEnabled = r.newsSwitch == 1;
  s->downloadSetInfo(r.paths);
  EXPECT_TRUE(s->isDirty());
  EXPECT_EQ(s->infoList, (std::map<std::string, bool>{{"a", false}, {"b", false}}));
  s->setInfo("a", true);
  // A path that is already listed keeps its read flag, and the doubled "b" falls together into one
  // map key.
  s->downloadSetInfo({"a", "b", "b"});
  EXPECT_EQ(s->infoList, (std::map<std::string, bool>{{"a", true}, {"b", false}}));
  // Saving clears the dirty mark, so the check below sees only the two setInfo calls: one repeats
  // a stored value, the other names a path that is not listed.
  s->SaveDataDoIfFlag();
  s->setInfo("a", true);
  s->setInfo("unknown", true);
  EXPECT_FALSE(s->isDirty());
  EXPECT_EQ(s->infoList.count("unknown"), 0u);
  s->downloadSetInfo({"b"});
  EXPECT_EQ(s->infoList, (std::map<std::string, bool>{{"b", false}}));
}

TEST_F(ServerTextStoreTest, DailyMessagesOfToday) {
  SaveData* s = save();
  EXPECT_FALSE(s->chkDaily());
  // The empty blocks for Sunday to Tuesday are needed, as Wednesday is only recognised in its
  // turn.
  s->downloadSetDaily("Sunday\nEnd\nMonday\nEnd\nTuesday\nEnd\nWednesday\nMessage\nw\nMessageEnd\nEnd\n");
  EXPECT_TRUE(s->chkDaily());
  // getDaily() chooses the day when it is called, so moving the clock is enough and no new
  // download is needed.
  now = 1799193600;  // 2027-01-06, a Wednesday
  EXPECT_EQ(s->getDaily(), Lines{"w"});
  now = kNow;  // a Friday
  EXPECT_TRUE(s->getDaily().empty());
  s->clrDaily();
  EXPECT_FALSE(s->chkDaily());
}
