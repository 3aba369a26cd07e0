#pragma once

#include <memory>
#include <string>

#include "game/util/Clock.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// Owns the save document and moves it to and from the save storage; small helpers over its elements.
class IFtinyxml {
 public:
  IFtinyxml();
  ~IFtinyxml();
  IFtinyxml(const IFtinyxml&) = delete;
  IFtinyxml& operator=(const IFtinyxml&) = delete;

  // The document, or null when there is none.
  tinyxml2::XMLDocument* getXMLFile() const { return mDoc.get(); }
  // Replaces the document with a new one holding the declaration and an empty "root".
  tinyxml2::XMLDocument* makeXMLData();
  // Prints the document (indented) and hands the text, without a terminating zero, to the storage.
  // False when there is no document or the storage reports failure.
  bool writeXMLFile();
  // Reads the stored text and keeps it as the document when it parses; returns it, or null (the old
  // document stays). *noText, when given, tells whether the storage held an empty text, as opposed to
  // text that did not parse or a read that failed (null from the storage). Text lying outside every
  // element, which the XML library accepts but cannot read back once printed, is dropped.
  tinyxml2::XMLDocument* readXMLFile(bool* noText = nullptr);
  // Parses text (up to its zero byte) into a new document; null when it does not parse.
  static std::unique_ptr<tinyxml2::XMLDocument> parse(const char* text);
  // Counts the documents this wrapper has held: it changes whenever the document is replaced, so
  // anything kept about the old document's elements can tell it is stale.
  unsigned generation() const { return mGeneration; }

  // The first child element called name, created and appended when missing; null for null arguments.
  static tinyxml2::XMLElement* getNameXmlTag(tinyxml2::XMLElement* element, const char* name);
  // The child "Ary<n>", or null (never created); null for a null element or negative n.
  static tinyxml2::XMLElement* getNameXmlTagAry(tinyxml2::XMLElement* element, int n);
  // The child "Ary<n>", created and appended when missing.
  static tinyxml2::XMLElement* getNameXmlTagAryInit(tinyxml2::XMLElement* element, int n);

  // Sets the text of the child element name (created when missing). Bools are "1"/"0"; floats are cut
  // toward zero to a whole number (0 when not finite). Null arguments do nothing.
  static void setValueXmlTag(tinyxml2::XMLElement* element, const char* name, const char* value);
  static void setValueXmlTag(tinyxml2::XMLElement* element, const char* name, const std::string& value);
  static void setValueXmlTag(tinyxml2::XMLElement* element, const char* name, bool value);
  static void setValueXmlTag(tinyxml2::XMLElement* element, const char* name, int value);
  static void setValueXmlTag(tinyxml2::XMLElement* element, const char* name, time64 value);
  static void setValueXmlTag(tinyxml2::XMLElement* element, const char* name, float value);

  // The value of the child element name; the default when an argument is null or empty, the child is
  // missing or has no text, or the text does not parse (ints must fit 32 bits).
  static std::string getValueXmlTag(tinyxml2::XMLElement* element, const char* name, const char* def);
  static std::string getValueXmlTag(tinyxml2::XMLElement* element, const char* name, const std::string& def);
  static int getValueXmlTag(tinyxml2::XMLElement* element, const char* name, int def);
  static time64 getValueXmlTag(tinyxml2::XMLElement* element, const char* name, time64 def);
  static float getValueXmlTag(tinyxml2::XMLElement* element, const char* name, float def);
  static bool getValueXmlTag(tinyxml2::XMLElement* element, const char* name, bool def);

 private:
  class Printer;

  std::unique_ptr<tinyxml2::XMLDocument> mDoc;
  std::unique_ptr<Printer> mPrinter;
  unsigned mGeneration = 0;
};
