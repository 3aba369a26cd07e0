/*
 * Turns the text of an XML property list into a ParticleDescription, driven by a table that ties
 * each key to a member and a range. parse checks the outer elements and hands the dict to
 * readDict, which walks its key and value siblings, looks up the row with fieldFor and lets
 * readValue convert and store the value. Each reader returns false on the first fault; the inner
 * ones give only the reason, and readDict puts the file name and key in front of it. Values
 * collect in a local description, so a fault halfway through never shows in the caller's.
 */
#include "engine/node/ParticleDescription.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

using D = ParticleDescription;

enum class Kind { Text, Whole, Number, Pair, Color };

// One key of the format: its value kind, the member it fills and, for numbers, the allowed range (each
// component for pairs and colours).
struct Field {
  const char* key;
  Kind kind;
  double min, max;
  // Only the member pointer that matches kind is set and the other four are null, so readValue
  // must pick by kind before it dereferences one.
  std::string D::*text;
  int D::*whole;
  float D::*number;
  Vec2 D::*pair;
  D::Color D::*color;
};

// One builder per kind: the parameter type makes the compiler refuse a member that does not fit
// the kind.
Field text(const char* key, std::string D::*m) {
  return {key, Kind::Text, 0, 0, m, nullptr, nullptr, nullptr, nullptr};
}
Field whole(const char* key, int D::*m, double min, double max) {
  return {key, Kind::Whole, min, max, nullptr, m, nullptr, nullptr, nullptr};
}
Field number(const char* key, float D::*m, double min, double max) {
  return {key, Kind::Number, min, max, nullptr, nullptr, m, nullptr, nullptr};
}
Field pair(const char* key, Vec2 D::*m, double min, double max) {
  return {key, Kind::Pair, min, max, nullptr, nullptr, nullptr, m, nullptr};
}
Field color(const char* key, D::Color D::*m) {
  return {key, Kind::Color, 0, 255, nullptr, nullptr, nullptr, nullptr, m};
}

// Limit for values with no tighter one; small enough that the casts to float in readValue cannot
// overflow.
const double kBig = 1e6;

// A new key needs only a row here, as lookup, range check and storing all work from the row. The
// minimum of -1 for duration lets a file ask for endless emission.
const Field kFields[] = {
    text("texture", &D::texture),
    whole("maxParticles", &D::maxParticles, 0, 10000),
    number("emissionRate", &D::emissionRate, 0, 100000),
    number("duration", &D::duration, -1, kBig),
    number("life", &D::life, 0, kBig),
    number("lifeVariance", &D::lifeVariance, 0, kBig),
    number("startSize", &D::startSize, 0, 10000),
    number("startSizeVariance", &D::startSizeVariance, 0, 10000),
    number("endSize", &D::endSize, 0, 10000),
    number("endSizeVariance", &D::endSizeVariance, 0, 10000),
    color("startColor", &D::startColor),
    color("startColorVariance", &D::startColorVariance),
    color("endColor", &D::endColor),
    color("endColorVariance", &D::endColorVariance),
    number("speed", &D::speed, -kBig, kBig),
    number("speedVariance", &D::speedVariance, 0, kBig),
    number("angle", &D::angle, -kBig, kBig),
    number("angleVariance", &D::angleVariance, 0, kBig),
    pair("gravity", &D::gravity, -kBig, kBig),
    pair("positionVariance", &D::positionVariance, 0, kBig),
};

// A <real> or <integer> element whose whole text is a number in [min, max].
bool readNumber(const tinyxml2::XMLElement* e, double min, double max, double* out, std::string* why) {
  if (!e || (std::strcmp(e->Name(), "real") != 0 && std::strcmp(e->Name(), "integer") != 0)) {
    *why = "expected a number";
    return false;
  }
  const char* s = e->GetText();
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would otherwise
  // refuse a good number.
  errno = 0;
  double v = s ? std::strtod(s, &end) : 0;
  // s is null for an element without text, and end == s means that no digits were read.
  if (!s || end == s || errno == ERANGE) {
    *why = "expected a number";
    return false;
  }
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  // Text left after the number and its white space refuses the value: "12px" stops at the p.
  if (*end != '\0') {
    *why = "expected a number";
    return false;
  }
  if (!(v >= min && v <= max)) {  // also refuses NaN
    *why = "out of range";
    return false;
  }
  *out = v;
  return true;
}

// An <array> of exactly `count` numbers.
bool readNumbers(const tinyxml2::XMLElement* e, int count, double min, double max, double* out,
                 std::string* why) {
  if (std::strcmp(e->Name(), "array") != 0) {
    *why = "expected an array of " + std::to_string(count) + " numbers";
    return false;
  }
  int n = 0;
  for (const tinyxml2::XMLElement* item = e->FirstChildElement(); item; item = item->NextSiblingElement()) {
    // Tested before the write, so an extra item is refused before it could land past the end of
    // out.
    if (n == count) {
      *why = "expected an array of " + std::to_string(count) + " numbers";
      return false;
    }
    if (!readNumber(item, min, max, &out[n++], why)) return false;
  }
  if (n != count) {
    *why = "expected an array of " + std::to_string(count) + " numbers";
    return false;
  }
  return true;
}

bool readValue(const Field& f, const tinyxml2::XMLElement* e, D* out, std::string* why) {
  // Sized for the largest kind, a colour with four channels.
  double v[4];
  switch (f.kind) {
    case Kind::Text:
      if (std::strcmp(e->Name(), "string") != 0) {
        *why = "expected a string";
        return false;
      }
      // GetText gives null for an empty element, and a std::string must not be assigned from null.
      out->*f.text = e->GetText() ? e->GetText() : "";
      return true;
    case Kind::Whole:
      if (!readNumber(e, f.min, f.max, v, why)) return false;
      // The element name does not matter here: <real>100.0</real> passes and 2.5 is refused. The
      // range check has already run, so the cast below fits an int.
      if (v[0] != std::floor(v[0])) {
        *why = "expected a whole number";
        return false;
      }
      out->*f.whole = static_cast<int>(v[0]);
      return true;
    case Kind::Number:
      if (!readNumber(e, f.min, f.max, v, why)) return false;
      out->*f.number = static_cast<float>(v[0]);
      return true;
    case Kind::Pair:
      if (!readNumbers(e, 2, f.min, f.max, v, why)) return false;
      out->*f.pair = Vec2(static_cast<float>(v[0]), static_cast<float>(v[1]));
      return true;
    case Kind::Color:
      if (!readNumbers(e, 4, f.min, f.max, v, why)) return false;
      out->*f.color = D::Color{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                               static_cast<float>(v[3])};
      return true;
  }
  return false;
}

// Exact, case-sensitive match; null for a key the table does not know.
const Field* fieldFor(const char* key) {
  for (const Field& f : kFields)
    if (std::strcmp(f.key, key) == 0) return &f;
  return nullptr;
}

bool readDict(const tinyxml2::XMLElement* dict, const std::string& name, D* out, std::string* error) {
  // The loop header has no step because each round consumes two siblings, the key and its value. A
  // key that occurs twice is stored twice, so the last one wins.
  for (const tinyxml2::XMLElement* k = dict->FirstChildElement(); k;) {
    if (std::strcmp(k->Name(), "key") != 0) {
      *error = name + ": expected <key>, found <" + k->Name() + ">";
      return false;
    }
    const char* key = k->GetText() ? k->GetText() : "";
    const tinyxml2::XMLElement* value = k->NextSiblingElement();
    // Two <key> elements in a row mean the first has no value; without this test the second would
    // be taken as that value.
    if (!value || std::strcmp(value->Name(), "key") == 0) {
      *error = name + ": key " + key + ": no value";
      return false;
    }
    if (const Field* f = fieldFor(key)) {
      std::string why;
      if (!readValue(*f, value, out, &why)) {
        *error = name + ": key " + key + ": " + why;
        return false;
      }
    } else {
      // The value of an unknown key is skipped without being checked, whatever element it is.
      log("ParticleSystem", "%s: unknown key %s ignored", name.c_str(), key);
    }
    k = value->NextSiblingElement();
  }
  return true;
}

}  // namespace

bool ParticleDescription::parse(const std::string& text, const std::string& name, ParticleDescription* out,
                                std::string* error) {
  *out = ParticleDescription();
  tinyxml2::XMLDocument doc;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    *error = name + ": not XML (line " + std::to_string(doc.ErrorLineNum()) + ")";
    return false;
  }
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (!root || std::strcmp(root->Name(), "plist") != 0) {
    *error = name + ": expected a <plist> root";
    return false;
  }
  const tinyxml2::XMLElement* dict = root->FirstChildElement();
  // An empty <plist> passes and yields the defaults; a second element beside the dict is refused.
  if (dict && (std::strcmp(dict->Name(), "dict") != 0 || dict->NextSiblingElement())) {
    *error = name + ": a <plist> holds one <dict>";
    return false;
  }
  ParticleDescription read;
  if (dict && !readDict(dict, name, &read, error)) return false;
  *out = read;
  return true;
}

}  // namespace engine
