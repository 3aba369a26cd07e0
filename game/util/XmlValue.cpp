/*
 * Turns element text into typed values and back without throwing or half-writing a result.
 * Integer, bool and integer-encoded float readers all go through one strict 64-bit parser and then
 * narrow its result, while doubles use strtod under the same rule for what may follow the number.
 * The getters that take a default fetch an element's text and hand it to these readers, so a
 * missing element and an unreadable text end the same way. The writing side formats digits by hand
 * and edits text nodes in place.
 */
#include "game/util/XmlValue.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

namespace {

// Wider than the trailing set: "\f12" reads as 12, but "12\f" is refused.
bool isLeadingBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isTrailingBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool onlyTrailingBlanks(const char* p) {
  while (isTrailingBlank(*p)) ++p;
  return *p == '\0';
}

// A whole decimal number with an optional sign and blanks around it, fitting 64 bits.
bool readInteger(const char* text, std::int64_t* out) {
  // A null text is refused here, which lets the default-taking getters pass on the text of a
  // missing element unchecked.
  if (!text) return false;
  const char* p = text;
  while (isLeadingBlank(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return false;
  // The negative range is one larger, so the limit depends on the sign: 2^63 for a minus, 2^63 - 1
  // otherwise.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  std::uint64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    // Tests before multiplying, so v never wraps. With v = 922337203685477580 and a positive limit
    // ending in 807, digit 7 passes, but digit 8 gives (limit - 8) / 10 = 922337203685477579 and
    // is refused.
    if (v > (limit - digit) / 10) return false;
    v = v * 10 + digit;
  }
  if (!onlyTrailingBlanks(p)) return false;
  *out = negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
  return true;
}

// Writes the digits of v backwards ending before end; returns where they start.
char* digitsBefore(char* end, std::uint64_t v) {
  // The body runs at least once, so zero still yields "0".
  do {
    *--end = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return end;
}

}  // namespace

bool XmlValue::readInt(const char* text, int* out) {
  std::int64_t v = 0;
  if (!readInteger(text, &v) || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

bool XmlValue::readUnsigned(const char* text, unsigned* out) {
  std::int64_t v = 0;
  if (!readInteger(text, &v) || v < 0 || v > UINT_MAX) return false;
  *out = static_cast<unsigned>(v);
  return true;
}

bool XmlValue::readLong(const char* text, std::int64_t* out) {
  return readInteger(text, out);
}

// Goes through readInt, so "1.5" is refused rather than cut to 1. Integers beyond 2^24 may round:
// 16777217 becomes 16777216.
bool XmlValue::readFloatAsInt(const char* text, float* out) {
  int v = 0;
  if (!readInt(text, &v)) return false;
  *out = static_cast<float>(v);
  return true;
}

bool XmlValue::readBool(const char* text, bool* out) {
  if (!text) return false;
  std::int64_t v = 0;
  // Numbers are tried first and may have blanks around them; the words must match exactly, in
  // lower case. Any non-zero 64-bit number counts as true, even one too large for an int.
  if (readInteger(text, &v)) {
    *out = v != 0;
  } else if (std::strcmp(text, "true") == 0) {
    *out = true;
  } else if (std::strcmp(text, "false") == 0) {
    *out = false;
  } else {
    return false;
  }
  return true;
}

bool XmlValue::readDouble(const char* text, double* out) {
  if (!text) return false;
  // strtod sets errno only on failure, so an old ERANGE left here would reject a good number.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text || errno == ERANGE || !onlyTrailingBlanks(end)) return false;
  *out = v;
  return true;
}

char* XmlValue::formatLong(std::int64_t v, char* out) {
  char digits[kTextSize];
  char* end = digits + sizeof digits;
  // Negating in unsigned arithmetic keeps the lowest int64 valid, whose magnitude 2^63 has no
  // signed counterpart.
  const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char* start = digitsBefore(end, magnitude);
  if (v < 0) *--start = '-';
  std::memcpy(out, start, static_cast<size_t>(end - start));
  out[end - start] = '\0';
  return out;
}

int XmlValue::floatAsInt(float v) {
  if (!std::isfinite(v)) return 0;
  // INT_MAX has no exact float; this constant is 2^31, so each float below it converts without
  // overflow.
  if (v >= 2147483647.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

char* XmlValue::numbered(const char* prefix, int n, char* out) {
  const size_t length = std::strlen(prefix);
  std::memcpy(out, prefix, length);
  formatLong(n, out + length);
  return out;
}

int XmlValue::aryIndex(const char* name) {
  const size_t length = std::strlen(kAryPrefix);
  if (std::strncmp(name, kAryPrefix, length) != 0) return -1;
  const char* p = name + length;
  // Leading zeros are refused to keep one name per index: "Ary0" gives 0 and "Ary10" gives 10, but
  // "Ary01" gives -1.
  if (*p < '0' || *p > '9' || (*p == '0' && p[1] != '\0')) return -1;
  int n = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (n > (INT_MAX - (*p - '0')) / 10) return -1;
    n = n * 10 + (*p - '0');
  }
  return *p == '\0' ? n : -1;
}

int XmlValue::intOr(const XMLElement* element, int def) {
  // def is a local copy that doubles as the output: a failed read leaves it untouched, so the
  // result can be ignored.
  readInt(text(element), &def);
  return def;
}

std::int64_t XmlValue::longOr(const XMLElement* element, std::int64_t def) {
  readLong(text(element), &def);
  return def;
}

float XmlValue::floatAsIntOr(const XMLElement* element, float def) {
  readFloatAsInt(text(element), &def);
  return def;
}

bool XmlValue::boolOr(const XMLElement* element, bool def) {
  readBool(text(element), &def);
  return def;
}

const char* XmlValue::textOr(const XMLElement* element, const char* def) {
  const char* value = text(element);
  return value ? value : def;
}

const XMLElement* XmlValue::find(const XMLElement* element, const char* name) {
  return element && name && *name ? element->FirstChildElement(name) : nullptr;
}

const char* XmlValue::text(const XMLElement* element) {
  return element ? element->GetText() : nullptr;
}

void XmlValue::setText(XMLElement* element, const char* text) {
  for (XMLNode* node = element->FirstChild(); node; node = node->NextSibling()) {
    if (node->ToText()) {
      // Compared first so that an equal value causes no write to the document.
      if (std::strcmp(node->Value(), text) != 0) node->SetValue(text);
      return;
    }
  }
  // The new node must come from the element's own document, which allocates and owns it.
  element->InsertFirstChild(element->GetDocument()->NewText(text));
}

XMLElement* XmlValue::child(XMLElement* element, const char* name) {
  if (!element || !name) return nullptr;
  XMLElement* found = element->FirstChildElement(name);
  return found ? found : element->InsertNewChildElement(name);
}
