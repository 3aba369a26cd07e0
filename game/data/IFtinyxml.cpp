#include "game/data/IFtinyxml.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "game/data/SaveKeys.h"
#include "game/platform/SaveDataIF.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using tinyxml2::XMLText;

namespace {

const char* const kTag = "IFtinyxml";

std::unique_ptr<XMLDocument> newDocument() {
  return std::make_unique<XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
}

// The text of the first child element name, or null.
const char* childText(XMLElement* element, const char* name) {
  if (!element || !name || !*name) return nullptr;
  XMLElement* child = element->FirstChildElement(name);
  return child ? child->GetText() : nullptr;
}

// A whole decimal number with optional sign and surrounding blanks; false for anything else or overflow.
bool parseInteger(const char* text, long long* out) {
  if (!text) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (end == text || errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  if (*end != '\0') return false;
  *out = v;
  return true;
}

bool parseInt(const char* text, int* out) {
  long long v = 0;
  if (!parseInteger(text, &v) || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

IFtinyxml::IFtinyxml() = default;
IFtinyxml::~IFtinyxml() = default;

XMLDocument* IFtinyxml::makeXMLData() {
  mDoc = newDocument();
  mDoc->InsertEndChild(mDoc->NewDeclaration());
  mDoc->InsertEndChild(mDoc->NewElement(SaveKeys::kRoot));
  return mDoc.get();
}

bool IFtinyxml::writeXMLFile() {
  if (!mDoc) return false;
  tinyxml2::XMLPrinter printer;
  mDoc->Print(&printer);
  const int length = printer.CStrSize() - 1;  // CStrSize counts the terminating zero
  if (!PlatformIF::SaveDataIF::writeSaveData(printer.CStr(), length)) {
    engine::log(kTag, "the save storage did not take the save (%d bytes)", length);
    return false;
  }
  return true;
}

bool IFtinyxml::printsParseable() const {
  if (!mDoc) return false;
  tinyxml2::XMLPrinter printer;
  mDoc->Print(&printer);
  return parse(printer.CStr()) != nullptr;
}

std::unique_ptr<XMLDocument> IFtinyxml::parse(const char* text) {
  if (!text) return nullptr;
  std::unique_ptr<XMLDocument> doc = newDocument();
  if (doc->Parse(text) != tinyxml2::XML_SUCCESS) return nullptr;
  return doc;
}

XMLDocument* IFtinyxml::readXMLFile(bool* noText) {
  char* text = PlatformIF::SaveDataIF::readSaveData();
  if (!text) {
    if (noText) *noText = false;
    engine::log(kTag, "the stored save could not be read");
    return nullptr;
  }
  const bool empty = text[0] == '\0';
  if (noText) *noText = empty;
  if (empty) {
    std::free(text);
    return nullptr;
  }
  std::unique_ptr<XMLDocument> doc = parse(text);
  std::free(text);
  if (!doc) {
    engine::log(kTag, "the stored save is not well-formed XML");
    return nullptr;
  }
  mDoc = std::move(doc);
  return mDoc.get();
}

XMLElement* IFtinyxml::getNameXmlTag(XMLElement* element, const char* name) {
  if (!element || !name) return nullptr;
  XMLElement* child = element->FirstChildElement(name);
  if (!child) child = element->InsertNewChildElement(name);
  return child;
}

XMLElement* IFtinyxml::getNameXmlTagAry(XMLElement* element, int n) {
  if (!element || n < 0) return nullptr;
  char name[24];
  std::snprintf(name, sizeof name, SaveKeys::kAryFormat, n);
  return element->FirstChildElement(name);
}

XMLElement* IFtinyxml::getNameXmlTagAryInit(XMLElement* element, int n) {
  if (!element || n < 0) return nullptr;
  char name[24];
  std::snprintf(name, sizeof name, SaveKeys::kAryFormat, n);
  return getNameXmlTag(element, name);
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, const char* value) {
  if (!element || !name || !value) return;
  XMLElement* child = element->FirstChildElement(name);
  if (!child) {
    child = element->InsertNewChildElement(name);
    child->InsertEndChild(element->GetDocument()->NewText(value));
    return;
  }
  for (XMLNode* node = child->FirstChild(); node; node = node->NextSibling()) {
    if (XMLText* text = node->ToText()) {
      text->SetValue(value);
      return;
    }
  }
  child->InsertFirstChild(element->GetDocument()->NewText(value));
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, const std::string& value) {
  setValueXmlTag(element, name, value.c_str());
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, bool value) {
  setValueXmlTag(element, name, value ? "1" : "0");
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  setValueXmlTag(element, name, static_cast<const char*>(text));
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, time64 value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  setValueXmlTag(element, name, static_cast<const char*>(text));
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, float value) {
  // Cut toward zero; values beyond the int range (or not numbers) are held at its ends (or 0).
  int whole = 0;
  if (std::isnan(value)) {
    whole = 0;
  } else if (value >= 2147483647.0f) {
    whole = INT_MAX;
  } else if (value <= -2147483648.0f) {
    whole = INT_MIN;
  } else {
    whole = static_cast<int>(value);
  }
  setValueXmlTag(element, name, whole);
}

std::string IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, const char* def) {
  const char* text = childText(element, name);
  return text ? std::string(text) : std::string(def ? def : "");
}

std::string IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, const std::string& def) {
  const char* text = childText(element, name);
  return text ? std::string(text) : def;
}

int IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, int def) {
  int v = 0;
  return parseInt(childText(element, name), &v) ? v : def;
}

time64 IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, time64 def) {
  long long v = 0;
  return parseInteger(childText(element, name), &v) ? static_cast<time64>(v) : def;
}

float IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, float def) {
  int v = 0;
  return parseInt(childText(element, name), &v) ? static_cast<float>(v) : def;
}

bool IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, bool def) {
  const char* text = childText(element, name);
  if (!text) return def;
  long long v = 0;
  if (parseInteger(text, &v)) return v != 0;
  if (std::strcmp(text, "true") == 0) return true;
  if (std::strcmp(text, "false") == 0) return false;
  return def;
}
