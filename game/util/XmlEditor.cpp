/*
 * Reads and writes typed values as text in an XML tree held by the caller. Setters turn the value
 * into text and pass it to a child element that is created when missing, while getters look the
 * child up without creating it, so reading leaves the tree unchanged. The typed getters share one
 * set of parsers in which the caller's default doubles as the output variable. The editor itself
 * keeps no state between calls, and the text pointers it returns belong to the document.
 */
#include "game/util/XmlEditor.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

#include "game/util/Util.h"
#include "game/util/XmlValue.h"

using tinyxml2::XMLElement;

namespace swutil {

namespace {

XmlEditor* sInstance = nullptr;

std::string format(int v) {
  return std::to_string(v);
}
std::string format(unsigned v) {
  return std::to_string(v);
}
std::string format(bool v) {
  return v ? "1" : "0";
}
// "%g" keeps six significant digits, so 1234567 is stored as 1.23457e+06. The buffer is longer
// than any text this format can produce.
std::string format(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The typed readers of the save document; floats and doubles are read as written, not as whole numbers.
template <typename T>
T parse(const char* text, T fallback);
// The reader receives the address of fallback, so the default comes back unless the reader stores
// a value. The text may be null here: tinyxml2 returns null for a child without text and for a
// missing attribute.
template <>
int parse(const char* text, int fallback) {
  XmlValue::readInt(text, &fallback);
  return fallback;
}
template <>
unsigned parse(const char* text, unsigned fallback) {
  XmlValue::readUnsigned(text, &fallback);
  return fallback;
}
template <>
bool parse(const char* text, bool fallback) {
  XmlValue::readBool(text, &fallback);
  return fallback;
}
template <>
double parse(const char* text, double fallback) {
  XmlValue::readDouble(text, &fallback);
  return fallback;
}
// Read in double precision and narrowed afterwards, so floats and doubles follow the same text
// rules.
template <>
float parse(const char* text, float fallback) {
  return static_cast<float>(parse(text, static_cast<double>(fallback)));
}

template <typename T>
T childValue(XMLElement* element, const char* name, T fallback) {
  // The name check matters beyond null safety: tinyxml2 takes a null name as a match for any
  // element, so the first child of whatever name would be read.
  if (element == nullptr || name == nullptr) return fallback;
  XMLElement* child = element->FirstChildElement(name);
  return child ? parse(child->GetText(), fallback) : fallback;
}

template <typename T>
T attrValue(XMLElement* element, const char* name, T fallback) {
  if (element == nullptr || name == nullptr) return fallback;
  // A missing attribute needs no branch of its own; it reaches parse as null text.
  return parse(element->Attribute(name), fallback);
}

}  // namespace

XmlEditor* XmlEditor::getInstance() {
  if (sInstance == nullptr) sInstance = new XmlEditor();
  return sInstance;
}

void XmlEditor::deleteInstance() {
  delete sInstance;
}

XmlEditor::XmlEditor() = default;

XmlEditor::~XmlEditor() {
  if (sInstance == this) sInstance = nullptr;
}

// The step where setters find or create their child, so writing the same name twice changes one
// element instead of adding a second.
XMLElement* XmlEditor::getNameTag(XMLElement* element, const char* name) {
  return XmlValue::child(element, name);
}

XMLElement* XmlEditor::getNameTagAry(XMLElement* element, int n) {
  if (element == nullptr || n < 0) return nullptr;
  // aryName builds the name in this local buffer, so the result must be used before the method
  // returns.
  char name[XmlValue::kTextSize];
  return element->FirstChildElement(XmlValue::aryName(n, name));
}

XMLElement* XmlEditor::getNameTagAryInit(XMLElement* element, int n) {
  if (element == nullptr || n < 0) return nullptr;
  char name[XmlValue::kTextSize];
  return getNameTag(element, XmlValue::aryName(n, name));
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, const char* value) {
  XMLElement* child = getNameTag(element, name);
  // A null element or name gives no child and nothing is written. A null value is stored as empty
  // text, not skipped.
  if (child) XmlValue::setText(child, value ? value : "");
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, int value) {
  // Passing a const char* selects the text overload above. The temporary string lives until that
  // call returns.
  setValueTag(element, name, format(value).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, unsigned value) {
  setValueTag(element, name, format(value).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, bool value) {
  setValueTag(element, name, format(value).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, float value) {
  // Widening 0.1f gives about 0.1000000015, but six digits still print it as 0.1.
  setValueTag(element, name, format(static_cast<double>(value)).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, double value) {
  setValueTag(element, name, format(value).c_str());
}

// The pointer refers to text inside the document and is good only until that text is changed or
// the element is removed. Copy it to keep it longer.
const char* XmlEditor::getValueTag(XMLElement* element, const char* name, const char* defaultValue) {
  if (element == nullptr || name == nullptr) return defaultValue;
  XMLElement* child = element->FirstChildElement(name);
  return child ? child->GetText() : defaultValue;
}

int XmlEditor::getValueTag(XMLElement* element, const char* name, int defaultValue) {
  return childValue(element, name, defaultValue);
}

unsigned XmlEditor::getValueTag(XMLElement* element, const char* name, unsigned defaultValue) {
  return childValue(element, name, defaultValue);
}

bool XmlEditor::getValueTag(XMLElement* element, const char* name, bool defaultValue) {
  return childValue(element, name, defaultValue);
}

float XmlEditor::getValueTag(XMLElement* element, const char* name, float defaultValue) {
  return childValue(element, name, defaultValue);
}

double XmlEditor::getValueTag(XMLElement* element, const char* name, double defaultValue) {
  return childValue(element, name, defaultValue);
}

namespace {

// Entries past count are left alone: writing 2 values over a list of 4 replaces Ary0 and Ary1 and
// keeps Ary2 and Ary3. A caller who needs a shorter list has to remove the rest itself.
template <typename T>
void setAry(XmlEditor* editor, XMLElement* element, const char* name, const T* values, int count) {
  // Tested before the list element is looked up, so an empty write does not leave an empty list
  // behind.
  if (values == nullptr || count <= 0) return;
  XMLElement* list = editor->getNameTag(element, name);
  if (list == nullptr) return;
  for (int i = 0; i < count; ++i)
    XmlValue::setText(editor->getNameTagAryInit(list, i), format(values[i]).c_str());
}

}  // namespace

void XmlEditor::setValueTagAry(XMLElement* element, const char* name, const int* values, int count) {
  setAry(this, element, name, values, count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name, const unsigned* values, int count) {
  setAry(this, element, name, values, count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name, const bool* values, int count) {
  setAry(this, element, name, values, count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name, const float* values, int count) {
  if (values == nullptr || count <= 0) return;
  // The count check above must come first, because a negative count would give the vector an
  // invalid range. The widened copy then goes through the same double formatting as single floats.
  std::vector<double> wide(values, values + count);
  setAry(this, element, name, wide.data(), count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name, const double* values, int count) {
  setAry(this, element, name, values, count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name,
                               const std::vector<std::string>* values) {
  // As with the numeric lists, an empty vector neither creates the list element nor clears an
  // existing one.
  if (values == nullptr || values->empty()) return;
  XMLElement* list = getNameTag(element, name);
  if (list == nullptr) return;
  for (size_t i = 0; i < values->size(); ++i)
    XmlValue::setText(getNameTagAryInit(list, static_cast<int>(i)), (*values)[i].c_str());
}

// Here element is the list itself, whereas setValueTagAry takes the list's parent and name. To
// read back a stored list, fetch it with getNameTag first and pass the result.
const char* XmlEditor::getValueTagAry(XMLElement* element, int n, const char* defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  return child ? child->GetText() : defaultValue;
}

int XmlEditor::getValueTagAry(XMLElement* element, int n, int defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  // The default covers three cases: no such entry, an entry without text, and text that does not
  // parse.
  return child ? parse(child->GetText(), defaultValue) : defaultValue;
}

unsigned XmlEditor::getValueTagAry(XMLElement* element, int n, unsigned defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  return child ? parse(child->GetText(), defaultValue) : defaultValue;
}

bool XmlEditor::getValueTagAry(XMLElement* element, int n, bool defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  return child ? parse(child->GetText(), defaultValue) : defaultValue;
}

float XmlEditor::getValueTagAry(XMLElement* element, int n, float defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  return child ? parse(child->GetText(), defaultValue) : defaultValue;
}

double XmlEditor::getValueTagAry(XMLElement* element, int n, double defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  return child ? parse(child->GetText(), defaultValue) : defaultValue;
}

const char* XmlEditor::getValueAttr(XMLElement* element, const char* name, const char* defaultValue) {
  (void)defaultValue;  // a missing attribute reads as null
  // Null is returned for a null element or name too, so the caller must test the result before
  // using it as a string.
  if (element == nullptr || name == nullptr) return nullptr;
  return element->Attribute(name);
}

int XmlEditor::getValueAttr(XMLElement* element, const char* name, int defaultValue) {
  return attrValue(element, name, defaultValue);
}

unsigned XmlEditor::getValueAttr(XMLElement* element, const char* name, unsigned defaultValue) {
  return attrValue(element, name, defaultValue);
}

bool XmlEditor::getValueAttr(XMLElement* element, const char* name, bool defaultValue) {
  return attrValue(element, name, defaultValue);
}

float XmlEditor::getValueAttr(XMLElement* element, const char* name, float defaultValue) {
  return attrValue(element, name, defaultValue);
}

double XmlEditor::getValueAttr(XMLElement* element, const char* name, double defaultValue) {
  return attrValue(element, name, defaultValue);
}

// Numbers come in document order, neither sorted nor made unique: children Ary2, Ary0, Ary2 give
// 2, 0, 2. The result can therefore show gaps in a list, which a plain count of children would
// not.
std::vector<int> XmlEditor::getListTagAry(XMLElement* element) {
  std::vector<int> out;
  if (element == nullptr) return out;
  for (XMLElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) {
    const char* name = c->Name();
    const char* prefix = std::strstr(name, XmlValue::kAryPrefix);
    if (prefix == nullptr) continue;
    const size_t skipped = std::strlen(XmlValue::kAryPrefix);
    // "Ary12" gives 12. A name that ends with the prefix passes an empty text, which StringToInt
    // reads as 0.
    out.push_back(Util::getInstance()->StringToInt(std::strlen(name) > skipped ? name + skipped : ""));
  }
  return out;
}

}  // namespace swutil
