#pragma once

#include <cstdint>

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

// Typed values held in the text of XML elements, shared by the save document and the XML editor. Readers
// take the whole text: a number may have blanks around it and nothing else, and must fit its type; they
// return false (leaving *out alone) for a null or unreadable text.
class XmlValue {
 public:
  // The name of list entry n is this prefix followed by n in decimal ("Ary0", "Ary1", ...).
  static constexpr const char* kAryPrefix = "Ary";
  // Room for any list entry name or formatted number, with its terminating zero.
  static constexpr int kTextSize = 24;

  static bool readInt(const char* text, int* out);
  static bool readUnsigned(const char* text, unsigned* out);
  static bool readLong(const char* text, std::int64_t* out);
  // An integer-encoded float: a whole number that fits an int, as a float.
  static bool readFloatAsInt(const char* text, float* out);
  // A decimal number (non-zero is true), "true" or "false".
  static bool readBool(const char* text, bool* out);
  // Any number strtod reads, with blanks around it.
  static bool readDouble(const char* text, double* out);

  // Writes v in decimal into out (at least kTextSize bytes) and returns out.
  static char* formatLong(std::int64_t v, char* out);
  // The float written into an integer-encoded key: cut toward zero and held at the int range; 0 for
  // infinities and NaN.
  static int floatAsInt(float v);
  // Writes prefix followed by n in decimal into out (at least kTextSize bytes); returns out.
  static char* numbered(const char* prefix, int n, char* out);
  // The list entry name of n ("Ary<n>") written into out.
  static char* aryName(int n, char* out) { return numbered(kAryPrefix, n, out); }
  // n when name is a list entry name "Ary<n>" written as aryName writes it, else -1.
  static int aryIndex(const char* name);

  // The value of an element's text; def when the element is null, has no text or the text does not read.
  static int intOr(const tinyxml2::XMLElement* element, int def);
  static std::int64_t longOr(const tinyxml2::XMLElement* element, std::int64_t def);
  static float floatAsIntOr(const tinyxml2::XMLElement* element, float def);
  static bool boolOr(const tinyxml2::XMLElement* element, bool def);
  static const char* textOr(const tinyxml2::XMLElement* element, const char* def);

  // The first child element called name; null for null arguments, an empty name or a missing child.
  static const tinyxml2::XMLElement* find(const tinyxml2::XMLElement* element, const char* name);
  // The text of the element itself, or null.
  static const char* text(const tinyxml2::XMLElement* element);
  // Replaces the element's first text node, or puts one first when it has none. Unchanged text is left
  // alone.
  static void setText(tinyxml2::XMLElement* element, const char* text);
  // The first child element called name, created and appended when missing; null for null arguments.
  static tinyxml2::XMLElement* child(tinyxml2::XMLElement* element, const char* name);
};
