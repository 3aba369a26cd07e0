/*
 * Checks Util's text, time and counter helpers, mostly with tables of inputs and exact results.
 * Util is a singleton whose counters live in the instance, so tests that rely on counter values
 * delete it first or compare a fresh one with a used one. The other tests take whatever instance
 * exists, since their results depend on the arguments alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/util/Util.h"

using swutil::Util;

TEST(Util, SingletonComesBackFreshAfterDelete) {
  Util* a = Util::getInstance();
  EXPECT_EQ(Util::getInstance(), a);
  // Uses up number 1. A surviving instance would give 2 after the delete, while a new one starts
  // at 1 again. Comparing pointers would prove nothing, as a new object may get the old address.
  a->getUniqueNumToPlus();
  Util::deleteInstance();
  EXPECT_EQ(Util::getInstance()->getUniqueNumToPlus(), 1);
  Util::deleteInstance();
}

TEST(Util, NumbersAndFormatting) {
  Util* u = Util::getInstance();
  struct Case {
    const char* text;
    int value;
  };
  // Leading blanks and a sign are accepted, and reading stops at the first character that is no
  // digit: "  -17abc" gives -17 and "3.9" gives 3. Text without a leading number gives 0.
  const Case cases[] = {{"", 0}, {"42", 42}, {"  -17abc", -17}, {"abc", 0}, {"+8", 8}, {"3.9", 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(u->StringToInt(std::string(c.text)), c.value) << c.text;
    EXPECT_EQ(u->StringToInt(c.text), c.value) << c.text;
  }
  EXPECT_EQ(u->StringToInt(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(u->IntToString(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(u->sprintfString("%s-%03d", "x", 7), "x-007");
  // The result has 5002 characters, so formatting must not cut it to a small fixed buffer.
  const std::string big(5000, 'z');
  EXPECT_EQ(u->sprintfString("[%s]", big.c_str()), "[" + big + "]");
}

TEST(Util, TimeTexts) {
  Util* u = Util::getInstance();
  std::tm tm = u->getTimeFmt("2024/02/29 23:58:07");
  EXPECT_EQ(tm.tm_year, 124);
  EXPECT_EQ(tm.tm_mon, 1);
  EXPECT_EQ(tm.tm_mday, 29);
  EXPECT_EQ(tm.tm_hour, 23);
  EXPECT_EQ(tm.tm_min, 58);
  EXPECT_EQ(tm.tm_sec, 7);
  // tm counts years from 1900 and months from 0. The weekday stays 0 although that day was a
  // Thursday (4), so only the fields in the text are filled in.
  EXPECT_EQ(tm.tm_wday, 0);
  // A complete text has 19 characters. The last of these has 18, and a short text leaves the
  // fields at zero rather than partly filled.
  for (const char* shortText : {"", "2024", "2024/02/29 23:58:0"}) {
    std::tm z = u->getTimeFmt(shortText);
    EXPECT_EQ(z.tm_year, 0) << shortText;
    EXPECT_EQ(z.tm_mday, 0) << shortText;
    EXPECT_EQ(z.tm_sec, 0) << shortText;
  }
  struct Case {
    time64 from, to;
    const char* text;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5. An end before the start gives zero, and hours grow past two
  // digits instead of wrapping into days.
  const Case cases[] = {{0, 3725, "01:02:05"},
                        {10, 5, "00:00:00"},
                        {7, 7, "00:00:00"},
                        {0, 360000, "100:00:00"},
                        {-5, 5, "00:00:10"}};
  for (const Case& c : cases) EXPECT_EQ(u->diffTimeFmt(c.from, c.to), c.text) << c.from << " " << c.to;
}

TEST(Util, ChangeCode) {
  Util* u = Util::getInstance();
  struct Case {
    const char *text, *from, *to, *result;
  };
  // "aab" first becomes "ab" and that becomes "b", because a replacement can form a new match.
  // When the replacement contains the search text, such repetition would never end, so each
  // original match is replaced just once.
  const Case cases[] = {
      {"a-b-c", "-", "+", "a+b+c"}, {"aab", "ab", "b", "b"},  // searching again from the start
      {"none", "x", "y", "none"},   {"abc", "", "z", "abc"},  // empty search text: unchanged
      {"a.b", ".", "..", "a..b"},                             // replacement holds the search text: once each
      {"xx", "x", "xx", "xxxx"},    {"", "a", "b", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(u->changeCode(c.text, c.from, c.to), c.result) << c.text << " " << c.from;
}

TEST(Util, UniqueNumbersWrapAt999) {
  Util::deleteInstance();
  Util* u = Util::getInstance();
  for (int i = 1; i <= 999; ++i) ASSERT_EQ(u->getUniqueNumToPlus(), i);
  EXPECT_EQ(u->getUniqueNumToPlus(), 1);
  // The negative numbers have a counter of their own: they start at -1 although the positive one
  // has already run through its range.
  for (int i = 1; i <= 999; ++i) ASSERT_EQ(u->getUniqueNumToMinus(), -i);
  EXPECT_EQ(u->getUniqueNumToMinus(), -1);
}
