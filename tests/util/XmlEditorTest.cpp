/*
 * Writes and reads child tags, numbered lists and attributes of tinyxml2 elements through
 * XmlEditor. The type of the value or default picks the overload, and so the text format used.
 * Tests write through the editor, then read back or compare the printed document, covering what
 * comes back for missing, empty or unreadable entries. The documents are locals that own their
 * elements, so element pointers are valid only within their test.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "game/util/XmlEditor.h"

using swutil::XmlEditor;
using tinyxml2::XMLElement;

namespace {

// Compact mode adds no line breaks or indents, so a whole document compares as one string. The
// result is copied into a std::string before the printer and its buffer go away.
std::string print(tinyxml2::XMLDocument& doc) {
  tinyxml2::XMLPrinter p(nullptr, true);
  doc.Print(&p);
  return p.CStr();
}

}  // namespace

TEST(XmlEditor, ValuesRoundTripInTheirFormats) {
  tinyxml2::XMLDocument doc;
  XMLElement* root = doc.NewElement("root");
  doc.InsertEndChild(root);
  XmlEditor* x = XmlEditor::getInstance();
  x->setValueTag(root, "i", -12);
  // 4000000000 is above the int range, so it comes back intact only through the unsigned
  // overloads, chosen here by the u suffix.
  x->setValueTag(root, "u", 4000000000u);
  x->setValueTag(root, "b", true);
  x->setValueTag(root, "f", 1.5f);
  x->setValueTag(root, "d", 0.25);
  x->setValueTag(root, "t", "a<b");
  x->setValueTag(root, "i", 7);  // replaces the text in place
  EXPECT_EQ(print(doc), "<root><i>7</i><u>4000000000</u><b>1</b><f>1.5</f><d>0.25</d><t>a&lt;b</t></root>");
  EXPECT_EQ(x->getValueTag(root, "i", 0), 7);
  EXPECT_EQ(x->getValueTag(root, "u", 0u), 4000000000u);
  EXPECT_TRUE(x->getValueTag(root, "b", false));
  EXPECT_FLOAT_EQ(x->getValueTag(root, "f", 0.0f), 1.5f);
  EXPECT_DOUBLE_EQ(x->getValueTag(root, "d", 0.0), 0.25);
  EXPECT_STREQ(x->getValueTag(root, "t", "def"), "a<b");
  // Missing child, unparsable text, child without text, null element.
  EXPECT_EQ(x->getValueTag(root, "missing", 5), 5);
  EXPECT_EQ(x->getValueTag(root, "t", 5), 5);
  root->InsertNewChildElement("empty");
  // For text, a child that exists but is empty gives nullptr, while a missing child gives the
  // default. Callers must allow for both.
  EXPECT_EQ(x->getValueTag(root, "empty", "def"), nullptr);
  EXPECT_STREQ(x->getValueTag(root, "missing", "def"), "def");
  EXPECT_EQ(x->getValueTag(nullptr, "i", 9), 9);
  EXPECT_EQ(x->getNameTag(root, nullptr), nullptr);
  // Nothing is compared here; writing below a null element just has to return.
  x->setValueTag(nullptr, "i", 1);
}

TEST(XmlEditor, ListsAndAttributes) {
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse("<root a=\"12\" f=\"x\"><List><Ary0>9</Ary0></List><Ary3/><xAry5/><Other/></root>"),
            tinyxml2::XML_SUCCESS);
  XMLElement* root = doc.RootElement();
  XmlEditor* x = XmlEditor::getInstance();
  const int values[] = {1, 2, 3};
  // List already holds an Ary0 with 9. Its value is replaced by 1, and the entries for 2 and 3 are
  // added after it.
  x->setValueTagAry(root, "List", values, 3);
  XMLElement* list = root->FirstChildElement("List");
  EXPECT_EQ(x->getValueTagAry(list, 0, -1), 1);
  EXPECT_EQ(x->getValueTagAry(list, 2, -1), 3);
  EXPECT_EQ(x->getValueTagAry(list, 3, -1), -1);
  EXPECT_EQ(x->getNameTagAry(list, -1), nullptr);
  const std::vector<std::string> texts = {"p", "q"};
  x->setValueTagAry(root, "Texts", &texts);
  EXPECT_STREQ(x->getValueTagAry(root->FirstChildElement("Texts"), 1, "none"), "q");
  // An empty array or a null vector creates no list tag at all, rather than an empty one.
  x->setValueTagAry(root, "Nothing", values, 0);
  x->setValueTagAry(root, "Nothing", static_cast<const std::vector<std::string>*>(nullptr));
  EXPECT_EQ(root->FirstChildElement("Nothing"), nullptr);

  EXPECT_EQ(x->getValueAttr(root, "a", 0), 12);
  EXPECT_EQ(x->getValueAttr(root, "f", 4), 4);
  EXPECT_EQ(x->getValueAttr(root, "none", 4), 4);
  EXPECT_STREQ(x->getValueAttr(root, "a", "d"), "12");
  // As with empty tags, a missing text attribute gives nullptr despite the default, whereas a
  // missing number gives its default.
  EXPECT_EQ(x->getValueAttr(root, "none", "d"), nullptr);
  EXPECT_EQ(x->getListTagAry(root), (std::vector<int>{3, 0}));
  // The document has no Ary4 up to here, so the call must create it. It runs after the listing
  // above, which expects exactly two entries.
  EXPECT_EQ(x->getNameTagAryInit(root, 4)->Name(), std::string("Ary4"));
}
