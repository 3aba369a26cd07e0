#pragma once

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace swutil {

// Typed access to the child elements and attributes of an XML element. Values live in the text of a
// child element named by the key; lists are children "Ary0", "Ary1", ... Null elements or names are
// ignored by setters and give the default from getters.
class XmlEditor {
 public:
  static XmlEditor* getInstance();
  static void deleteInstance();
  ~XmlEditor();

  // The first child of that name, created and appended when missing; null for a null element or name.
  tinyxml2::XMLElement* getNameTag(tinyxml2::XMLElement* element, const char* name);
  // The child "Ary<n>" or null (never created); null for a null element or negative n.
  tinyxml2::XMLElement* getNameTagAry(tinyxml2::XMLElement* element, int n);
  // The same, created and appended when missing.
  tinyxml2::XMLElement* getNameTagAryInit(tinyxml2::XMLElement* element, int n);

  // Sets the text of child name (int "%d", unsigned "%u", bool 1/0, float and double "%g").
  void setValueTag(tinyxml2::XMLElement* element, const char* name, const char* value);
  void setValueTag(tinyxml2::XMLElement* element, const char* name, int value);
  void setValueTag(tinyxml2::XMLElement* element, const char* name, unsigned value);
  void setValueTag(tinyxml2::XMLElement* element, const char* name, bool value);
  void setValueTag(tinyxml2::XMLElement* element, const char* name, float value);
  void setValueTag(tinyxml2::XMLElement* element, const char* name, double value);

  // The text of child name: null for a child without text; the default when element, name or child
  // is missing. Typed forms give the default also when the text does not parse.
  const char* getValueTag(tinyxml2::XMLElement* element, const char* name, const char* defaultValue);
  int getValueTag(tinyxml2::XMLElement* element, const char* name, int defaultValue);
  unsigned getValueTag(tinyxml2::XMLElement* element, const char* name, unsigned defaultValue);
  bool getValueTag(tinyxml2::XMLElement* element, const char* name, bool defaultValue);
  float getValueTag(tinyxml2::XMLElement* element, const char* name, float defaultValue);
  double getValueTag(tinyxml2::XMLElement* element, const char* name, double defaultValue);

  // Under child name (created when missing), child "Ary<i>" holds value i; existing children get their
  // text replaced, missing ones are appended. Nothing is written for a null list or count <= 0.
  void setValueTagAry(tinyxml2::XMLElement* element, const char* name, const int* values, int count);
  void setValueTagAry(tinyxml2::XMLElement* element, const char* name, const unsigned* values, int count);
  void setValueTagAry(tinyxml2::XMLElement* element, const char* name, const bool* values, int count);
  void setValueTagAry(tinyxml2::XMLElement* element, const char* name, const float* values, int count);
  void setValueTagAry(tinyxml2::XMLElement* element, const char* name, const double* values, int count);
  void setValueTagAry(tinyxml2::XMLElement* element, const char* name,
                      const std::vector<std::string>* values);

  // The value of child "Ary<n>", or the default.
  const char* getValueTagAry(tinyxml2::XMLElement* element, int n, const char* defaultValue);
  int getValueTagAry(tinyxml2::XMLElement* element, int n, int defaultValue);
  unsigned getValueTagAry(tinyxml2::XMLElement* element, int n, unsigned defaultValue);
  bool getValueTagAry(tinyxml2::XMLElement* element, int n, bool defaultValue);
  float getValueTagAry(tinyxml2::XMLElement* element, int n, float defaultValue);
  double getValueTagAry(tinyxml2::XMLElement* element, int n, double defaultValue);

  // The element's attribute; typed forms give the default when it is missing or does not parse, the
  // text form gives null when it is missing.
  const char* getValueAttr(tinyxml2::XMLElement* element, const char* name, const char* defaultValue);
  int getValueAttr(tinyxml2::XMLElement* element, const char* name, int defaultValue);
  unsigned getValueAttr(tinyxml2::XMLElement* element, const char* name, unsigned defaultValue);
  bool getValueAttr(tinyxml2::XMLElement* element, const char* name, bool defaultValue);
  float getValueAttr(tinyxml2::XMLElement* element, const char* name, float defaultValue);
  double getValueAttr(tinyxml2::XMLElement* element, const char* name, double defaultValue);

  // For each child element whose name contains "Ary", the number after its first three characters.
  std::vector<int> getListTagAry(tinyxml2::XMLElement* element);

 private:
  XmlEditor();
};

}  // namespace swutil
