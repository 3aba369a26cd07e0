/*
 * Checks the text conversions of XmlValue at the edges of their types, then confirms that
 * XmlEditor follows the same limits. Readers return whether the text was accepted and store a
 * value only if so; writers fill a buffer supplied by the caller. The first test runs each text
 * through four readers at once, so one row shows where the types part.
 */
#include "game/util/XmlValue.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "game/util/XmlEditor.h"

TEST(XmlValue, ReadersTakeTheWholeTextWithinTheirType) {
  struct Case {
    const char* text;
    bool isInt, isUnsigned, isLong, isBool;
    std::int64_t value;  // as the 64-bit reader gives it
  };
  // Blanks around a number are allowed, any other extra character is not. Rows sit on both sides
  // of each limit: 2147483648 is one too many for int but fits unsigned, and 4294967296 fits only
  // the 64-bit reader. The bool column equals the 64-bit one, since any number in that range can
  // be a bool.
  const Case cases[] = {
      {"0", true, true, true, true, 0},
      {" -12\t\r\n", true, false, true, true, -12},
      {"+7", true, true, true, true, 7},
      {"2147483647", true, true, true, true, INT_MAX},
      {"2147483648", false, true, true, true, 2147483648LL},
      {"-2147483648", true, false, true, true, INT_MIN},
      {"4294967296", false, false, true, true, 4294967296LL},
      {"9223372036854775807", false, false, true, true, INT64_MAX},
      {"-9223372036854775808", false, false, true, true, INT64_MIN},
      {"9223372036854775808", false, false, false, false, 0},
      {"12abc", false, false, false, false, 0},
      {"1.5", false, false, false, false, 0},
      {"", false, false, false, false, 0},
      {"-", false, false, false, false, 0},
      {"0x10", false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // 99 is no expected value in the table, so a reader that writes despite failing is noticed.
    int i = 99;
    unsigned u = 99;
    std::int64_t l = 99;
    bool b = false;
    EXPECT_EQ(XmlValue::readInt(c.text, &i), c.isInt);
    EXPECT_EQ(XmlValue::readUnsigned(c.text, &u), c.isUnsigned);
    EXPECT_EQ(XmlValue::readLong(c.text, &l), c.isLong);
    EXPECT_EQ(XmlValue::readBool(c.text, &b), c.isBool);
    EXPECT_EQ(l, c.isLong ? c.value : 99);  // a failed read leaves the value alone
    EXPECT_EQ(i, c.isInt ? c.value : 99);
    EXPECT_EQ(b, c.isBool && c.value != 0);
  }
  bool b = false;
  EXPECT_TRUE(XmlValue::readBool("true", &b) && b);
  EXPECT_TRUE(XmlValue::readBool("false", &b) && !b);
  EXPECT_FALSE(XmlValue::readBool("yes", &b) || XmlValue::readBool(nullptr, &b));
  float f = 0;
  // The text must be a whole number even though the result is a float: "-20" is accepted and
  // "-20.5" is refused, not rounded.
  EXPECT_TRUE(XmlValue::readFloatAsInt("-20", &f) && f == -20.0f);
  EXPECT_FALSE(XmlValue::readFloatAsInt("-20.5", &f));
  double d = 0;
  EXPECT_TRUE(XmlValue::readDouble(" 0.25 ", &d) && d == 0.25);
  EXPECT_FALSE(XmlValue::readDouble("0.25x", &d));
}

TEST(XmlValue, WritersAndListNames) {
  // One buffer serves all the writers, and each call overwrites the last, so a result has to be
  // used before the next call. The longest number here, the 64-bit minimum, takes 20 characters
  // and a terminator.
  char text[XmlValue::kTextSize];
  EXPECT_STREQ(XmlValue::formatLong(0, text), "0");
  EXPECT_STREQ(XmlValue::formatLong(-4102444800, text), "-4102444800");
  EXPECT_STREQ(XmlValue::formatLong(INT64_MIN, text), "-9223372036854775808");
  EXPECT_STREQ(XmlValue::formatLong(INT64_MAX, text), "9223372036854775807");
  // The fraction is cut toward zero, values beyond int stop at its limits, and infinities and NaN
  // become 0. A plain cast of such values to int would be undefined.
  EXPECT_EQ(XmlValue::floatAsInt(-20.9f), -20);
  EXPECT_EQ(XmlValue::floatAsInt(1e20f), INT_MAX);
  EXPECT_EQ(XmlValue::floatAsInt(-1e20f), INT_MIN);
  for (float v : {INFINITY, -INFINITY, NAN}) EXPECT_EQ(XmlValue::floatAsInt(v), 0);

  EXPECT_STREQ(XmlValue::aryName(111, text), "Ary111");
  EXPECT_EQ(XmlValue::aryIndex("Ary111"), 111);
  EXPECT_EQ(XmlValue::aryIndex("Ary0"), 0);
  // Only the form aryName writes is read back: no leading zero, sign, trailing letter or other
  // case, and no index beyond int. As negative indexes are refused, -1 can mean "not a list name".
  for (const char* name : {"Ary", "Ary01", "Ary-1", "Ary1x", "ary1", "Ary99999999999"})
    EXPECT_EQ(XmlValue::aryIndex(name), -1) << name;
}

TEST(XmlValue, TheEditorReadsWithTheSameBounds) {
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse("<r><big>2147483648</big><neg>-1</neg><junk>12abc</junk><word>true</word></r>"),
            tinyxml2::XML_SUCCESS);
  swutil::XmlEditor* x = swutil::XmlEditor::getInstance();
  tinyxml2::XMLElement* r = doc.RootElement();
  // The default's type sets the bounds: 2147483648 is one above INT_MAX, so the int read falls
  // back to 5, while the unsigned read on the next line returns it.
  EXPECT_EQ(x->getValueTag(r, "big", 5), 5);
  EXPECT_EQ(x->getValueTag(r, "big", 5u), 2147483648u);
  EXPECT_EQ(x->getValueTag(r, "neg", 5u), 5u);
  // "12abc" is refused as a whole and not read as 12.
  EXPECT_EQ(x->getValueTag(r, "junk", 5), 5);
  EXPECT_FLOAT_EQ(x->getValueTag(r, "junk", 0.5f), 0.5f);
  EXPECT_TRUE(x->getValueTag(r, "word", false));
}
