#include "game/util/XmlEditor.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

#include "game/util/Util.h"

using tinyxml2::XMLElement;

namespace swutil {

namespace {

XmlEditor* sInstance = nullptr;

constexpr char kAryFormat[] = "Ary%d";

std::string aryName(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, kAryFormat, n);
  return buf;
}

// Replaces the first text node of the element, or puts one first.
void setText(XMLElement* element, const char* text) {
  for (tinyxml2::XMLNode* n = element->FirstChild(); n; n = n->NextSibling()) {
    if (n->ToText()) {
      n->SetValue(text);
      return;
    }
  }
  element->InsertFirstChild(element->GetDocument()->NewText(text));
}

std::string format(int v) {
  return std::to_string(v);
}
std::string format(unsigned v) {
  return std::to_string(v);
}
std::string format(bool v) {
  return v ? "1" : "0";
}
std::string format(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

template <typename T>
T parse(const char* text, T fallback);
template <>
int parse(const char* text, int fallback) {
  int v;
  return text && tinyxml2::XMLUtil::ToInt(text, &v) ? v : fallback;
}
template <>
unsigned parse(const char* text, unsigned fallback) {
  unsigned v;
  return text && tinyxml2::XMLUtil::ToUnsigned(text, &v) ? v : fallback;
}
template <>
bool parse(const char* text, bool fallback) {
  bool v;
  return text && tinyxml2::XMLUtil::ToBool(text, &v) ? v : fallback;
}
template <>
float parse(const char* text, float fallback) {
  float v;
  return text && tinyxml2::XMLUtil::ToFloat(text, &v) ? v : fallback;
}
template <>
double parse(const char* text, double fallback) {
  double v;
  return text && tinyxml2::XMLUtil::ToDouble(text, &v) ? v : fallback;
}

template <typename T>
T childValue(XMLElement* element, const char* name, T fallback) {
  if (element == nullptr || name == nullptr) return fallback;
  XMLElement* child = element->FirstChildElement(name);
  return child ? parse(child->GetText(), fallback) : fallback;
}

template <typename T>
T attrValue(XMLElement* element, const char* name, T fallback) {
  if (element == nullptr || name == nullptr) return fallback;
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

XMLElement* XmlEditor::getNameTag(XMLElement* element, const char* name) {
  if (element == nullptr || name == nullptr) return nullptr;
  XMLElement* child = element->FirstChildElement(name);
  if (child == nullptr) child = element->InsertNewChildElement(name);
  return child;
}

XMLElement* XmlEditor::getNameTagAry(XMLElement* element, int n) {
  if (element == nullptr || n < 0) return nullptr;
  return element->FirstChildElement(aryName(n).c_str());
}

XMLElement* XmlEditor::getNameTagAryInit(XMLElement* element, int n) {
  if (element == nullptr || n < 0) return nullptr;
  return getNameTag(element, aryName(n).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, const char* value) {
  XMLElement* child = getNameTag(element, name);
  if (child) setText(child, value ? value : "");
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, int value) {
  setValueTag(element, name, format(value).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, unsigned value) {
  setValueTag(element, name, format(value).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, bool value) {
  setValueTag(element, name, format(value).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, float value) {
  setValueTag(element, name, format(static_cast<double>(value)).c_str());
}

void XmlEditor::setValueTag(XMLElement* element, const char* name, double value) {
  setValueTag(element, name, format(value).c_str());
}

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

template <typename T>
void setAry(XmlEditor* editor, XMLElement* element, const char* name, const T* values, int count) {
  if (values == nullptr || count <= 0) return;
  XMLElement* list = editor->getNameTag(element, name);
  if (list == nullptr) return;
  for (int i = 0; i < count; ++i) setText(editor->getNameTagAryInit(list, i), format(values[i]).c_str());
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
  std::vector<double> wide(values, values + count);
  setAry(this, element, name, wide.data(), count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name, const double* values, int count) {
  setAry(this, element, name, values, count);
}

void XmlEditor::setValueTagAry(XMLElement* element, const char* name,
                               const std::vector<std::string>* values) {
  if (values == nullptr || values->empty()) return;
  XMLElement* list = getNameTag(element, name);
  if (list == nullptr) return;
  for (size_t i = 0; i < values->size(); ++i)
    setText(getNameTagAryInit(list, static_cast<int>(i)), (*values)[i].c_str());
}

const char* XmlEditor::getValueTagAry(XMLElement* element, int n, const char* defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
  return child ? child->GetText() : defaultValue;
}

int XmlEditor::getValueTagAry(XMLElement* element, int n, int defaultValue) {
  XMLElement* child = getNameTagAry(element, n);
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

std::vector<int> XmlEditor::getListTagAry(XMLElement* element) {
  std::vector<int> out;
  if (element == nullptr) return out;
  for (XMLElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) {
    const char* name = c->Name();
    if (std::strstr(name, "Ary") == nullptr) continue;
    out.push_back(Util::getInstance()->StringToInt(std::strlen(name) > 3 ? name + 3 : ""));
  }
  return out;
}

}  // namespace swutil
