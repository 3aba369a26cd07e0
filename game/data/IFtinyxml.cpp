/*
 * Builds, prints, reads and parses the save document held in mDoc. A new save starts with
 * makeXMLData(), is filled through the setters and goes out through writeXMLFile(); readXMLFile()
 * goes the other way and replaces the document only after a successful parse. The setters funnel
 * into the text overload, and the getters look a child up without creating it.
 */
#include "game/data/IFtinyxml.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "game/data/SaveKeys.h"
#include "game/platform/SaveDataIF.h"
#include "game/util/XmlValue.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

namespace {

const char* const kTag = "IFtinyxml";

// Used for new and parsed documents alike, so entities and whitespace are treated the same in both
// directions.
std::unique_ptr<XMLDocument> newDocument() {
  return std::make_unique<XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
}

// Text outside every element prints where nothing may follow it without markup, so the printed document
// would not parse; it carries nothing a save needs.
void dropTextOutsideElements(XMLDocument* doc) {
  for (XMLNode* node = doc->FirstChild(); node;) {
    // Fetched before the deletion, which frees node and its sibling link.
    XMLNode* next = node->NextSibling();
    if (node->ToText()) doc->DeleteChild(node);
    node = next;
  }
}

}  // namespace

// The library's printer, writing carriage returns in texts as character references: printed raw, the
// parser would read them back as line feeds. Kept between saves so that its buffer is reused.
class IFtinyxml::Printer : public tinyxml2::XMLPrinter {
 public:
  bool Visit(const tinyxml2::XMLText& text) override {
    const char* value = text.Value();
    // A CDATA section cannot hold character references, so it is printed unchanged, as is text
    // without a carriage return.
    if (text.CData() || !std::strchr(value, '\r')) return XMLPrinter::Visit(text);
    std::string piece;
    for (const char* p = value;; ++p) {
      // The terminating zero also ends a piece, so the text after the last carriage return is
      // printed before the loop stops.
      if (*p != '\r' && *p != '\0') {
        piece += *p;
        continue;
      }
      // Needed even for an empty piece: when the text begins with a carriage return, this call
      // closes the element's start tag before the reference is written.
      PushText(piece.c_str());
      piece.clear();
      if (*p == '\0') break;
      // Write puts the characters out raw; PushText would escape the ampersand. A text of a,
      // carriage return, b becomes a&#13;b.
      Write(kCarriageReturn);
    }
    return true;
  }

 private:
  static constexpr const char* kCarriageReturn = "&#13;";
};

// Defined here, where Printer and XMLDocument are complete types, as the unique_ptr members need
// for destruction.
IFtinyxml::IFtinyxml() = default;
IFtinyxml::~IFtinyxml() = default;

XMLDocument* IFtinyxml::makeXMLData() {
  // Frees the previous document, so element pointers taken from it are invalid from here on.
  mDoc = newDocument();
  ++mGeneration;
  mDoc->InsertEndChild(mDoc->NewDeclaration());
  mDoc->InsertEndChild(mDoc->NewElement(SaveKeys::kRoot));
  return mDoc.get();
}

bool IFtinyxml::writeXMLFile() {
  if (!mDoc) return false;
  if (!mPrinter) mPrinter = std::make_unique<Printer>();
  // The printer appends, so without this the new save would follow the text of the last one.
  mPrinter->ClearBuffer();
  mDoc->Print(mPrinter.get());
  const int length = mPrinter->CStrSize() - 1;  // CStrSize counts the terminating zero
  if (!PlatformIF::SaveDataIF::writeSaveData(mPrinter->CStr(), length)) {
    engine::log(kTag, "the save storage did not take the save (%d bytes)", length);
    return false;
  }
  return true;
}

std::unique_ptr<XMLDocument> IFtinyxml::parse(const char* text) {
  if (!text) return nullptr;
  std::unique_ptr<XMLDocument> doc = newDocument();
  if (doc->Parse(text) != tinyxml2::XML_SUCCESS) return nullptr;
  return doc;
}

XMLDocument* IFtinyxml::readXMLFile(bool* noText) {
  // The buffer belongs to this method and has to be released with std::free on each path.
  char* text = PlatformIF::SaveDataIF::readSaveData();
  if (!text) {
    if (noText) *noText = false;
    engine::log(kTag, "the stored save could not be read");
    return nullptr;
  }
  const bool empty = text[0] == '\0';
  // Set before parsing, so malformed text reports false here and null as the result.
  if (noText) *noText = empty;
  if (empty) {
    std::free(text);
    return nullptr;
  }
  std::unique_ptr<XMLDocument> doc = parse(text);
  // The parser works on its own copy, so the buffer can go whether or not parsing succeeded.
  std::free(text);
  if (!doc) {
    engine::log(kTag, "the stored save is not well-formed XML");
    return nullptr;
  }
  dropTextOutsideElements(doc.get());
  // Reached only with a parsed document; a failure above leaves both mDoc and the generation
  // unchanged.
  mDoc = std::move(doc);
  ++mGeneration;
  return mDoc.get();
}

XMLElement* IFtinyxml::getNameXmlTag(XMLElement* element, const char* name) {
  return XmlValue::child(element, name);
}

XMLElement* IFtinyxml::getNameXmlTagAry(XMLElement* element, int n) {
  if (!element || n < 0) return nullptr;
  char name[XmlValue::kTextSize];
  // Looks up directly instead of through getNameXmlTag, which would add the missing child.
  return element->FirstChildElement(XmlValue::aryName(n, name));
}

XMLElement* IFtinyxml::getNameXmlTagAryInit(XMLElement* element, int n) {
  if (!element || n < 0) return nullptr;
  char name[XmlValue::kTextSize];
  return getNameXmlTag(element, XmlValue::aryName(n, name));
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, const char* value) {
  if (!element || !name || !value) return;
  XmlValue::setText(getNameXmlTag(element, name), value);
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, const std::string& value) {
  setValueXmlTag(element, name, value.c_str());
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, bool value) {
  setValueXmlTag(element, name, value ? "1" : "0");
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, int value) {
  // Widened so that int and time64 share one way of formatting.
  setValueXmlTag(element, name, time64{value});
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, time64 value) {
  char text[XmlValue::kTextSize];
  setValueXmlTag(element, name, static_cast<const char*>(XmlValue::formatLong(value, text)));
}

void IFtinyxml::setValueXmlTag(XMLElement* element, const char* name, float value) {
  // The fraction is not saved: 2.9f is written as 2 and reads back as 2.0f.
  setValueXmlTag(element, name, XmlValue::floatAsInt(value));
}

std::string IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, const char* def) {
  // A null default is turned into an empty text, so the result is a valid string in each case.
  return XmlValue::textOr(XmlValue::find(element, name), def ? def : "");
}

std::string IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, const std::string& def) {
  const char* text = XmlValue::text(XmlValue::find(element, name));
  return text ? std::string(text) : def;
}

int IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, int def) {
  return XmlValue::intOr(XmlValue::find(element, name), def);
}

time64 IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, time64 def) {
  return XmlValue::longOr(XmlValue::find(element, name), def);
}

float IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, float def) {
  return XmlValue::floatAsIntOr(XmlValue::find(element, name), def);
}

bool IFtinyxml::getValueXmlTag(XMLElement* element, const char* name, bool def) {
  return XmlValue::boolOr(XmlValue::find(element, name), def);
}
