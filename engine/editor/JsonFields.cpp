/*
 * Reads typed fields out of one JSON object and reports problems with the file name and a JSON
 * pointer to the place. Lookups by the typed readers go through field, which also notes the key as
 * known. The first error is kept in the shared ParseReport and turns later lookups into nulls, so
 * callers can read a run of fields and test ok once. Output values are set only from accepted
 * input, which lets callers preset defaults. finish belongs after the last read, since it warns
 * about keys not asked for until then.
 */
#include "engine/editor/JsonFields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// JSON pointers reserve both characters, so the key a/b~c becomes a~1b~0c. Working character by
// character keeps the added tildes from being escaped again.
std::string escapeKey(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool JsonFields::parseDocument(const std::string& text, const std::string& file, ParseReport& report,
                               nlohmann::json& out) {
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    report.error = file + ": byte " + std::to_string(e.byte) + ": not valid JSON";
  } catch (const nlohmann::json::exception& e) {
    // Numbers too large for a double and the like.
    report.error = file + ": not readable JSON (" + e.what() + ")";
  }
  return false;
}

JsonFields::JsonFields(const nlohmann::json& value, std::string pointer, const std::string& file,
                       ParseReport& report)
    : mValue(value), mPointer(std::move(pointer)), mFile(file), mReport(report) {
  // A value of another type is recorded as an error here, and the readers then find nothing in it.
  if (!mValue.is_object()) fail(mPointer, "expected an object");
}

// Unlike field, this does not mark the key as known.
bool JsonFields::has(const char* key) const {
  return mValue.is_object() && mValue.contains(key);
}

std::string JsonFields::childPointer(const char* key) const {
  return mPointer + "/" + escapeKey(key);
}

void JsonFields::fail(const std::string& pointer, const std::string& what) {
  // Later failures are often consequences of the first, so only the first is kept.
  if (!mReport.ok()) return;
  mReport.error = mFile + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
}

void JsonFields::warn(const std::string& pointer, const std::string& what) {
  mReport.warnings.push_back(mFile + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
}

const nlohmann::json* JsonFields::field(const char* key) {
  // Noted before the checks, so a key that is asked for never counts as unknown, whatever its
  // value.
  mKnown.emplace_back(key);
  // Null therefore means either an absent key or an earlier error. This is why the readers test ok
  // before they report a required key as missing.
  if (!ok() || !mValue.is_object()) return nullptr;
  auto it = mValue.find(key);
  return it == mValue.end() ? nullptr : &*it;
}

bool JsonFields::numberAt(const nlohmann::json& value, const std::string& pointer, float min, float max,
                          float& out) {
  if (!value.is_number()) {
    fail(pointer, "expected a number");
    return false;
  }
  // The range is checked on the double, before narrowing to float could round a value onto the
  // limit.
  double number = value.get<double>();
  if (!std::isfinite(number) || number < min || number > max) {
    fail(pointer, "number out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

void JsonFields::readString(const char* key, std::string& out, bool required) {
  const nlohmann::json* value = field(key);
  if (!value) {
    if (required && ok()) fail(childPointer(key), "missing");
    return;
  }
  if (!value->is_string()) {
    fail(childPointer(key), "expected a string");
    return;
  }
  out = value->get<std::string>();
}

void JsonFields::readBool(const char* key, bool& out) {
  // Going through an optional tells an absent key from false, so the caller's default survives.
  std::optional<bool> value;
  readBool(key, value);
  if (value) out = *value;
}

void JsonFields::readBool(const char* key, std::optional<bool>& out) {
  const nlohmann::json* value = field(key);
  if (!value) return;
  if (!value->is_boolean()) {
    fail(childPointer(key), "expected true or false");
    return;
  }
  out = value->get<bool>();
}

void JsonFields::readInt(const char* key, int& out, int min, int max, bool required) {
  std::optional<int> value;
  readInt(key, value, min, max);
  if (value) {
    // An empty result with ok still true can only mean an absent key, because a bad value has
    // already set the error.
    out = *value;
  } else if (required && ok()) {
    fail(childPointer(key), "missing");
  }
}

void JsonFields::readInt(const char* key, std::optional<int>& out, int min, int max) {
  const nlohmann::json* value = field(key);
  if (!value) return;
  // A number written with a fraction or exponent is stored as floating point, so 3.0 is refused as
  // well as 3.5.
  if (!value->is_number_integer()) {
    fail(childPointer(key), "expected a whole number");
    return;
  }
  // An unsigned value above INT64_MAX would turn negative when read as int64_t:
  // 18446744073709551615 would become -1 and could pass the range check. The huge test comes first
  // in the condition for that reason.
  bool huge = value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
  if (huge || value->get<int64_t>() < min || value->get<int64_t>() > max) {
    fail(childPointer(key), "number out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
    return;
  }
  out = static_cast<int>(value->get<int64_t>());
}

void JsonFields::readFloat(const char* key, float& out, float min, float max, bool required) {
  std::optional<float> value;
  readFloat(key, value, min, max);
  if (value) {
    out = *value;
  } else if (required && ok()) {
    fail(childPointer(key), "missing");
  }
}

void JsonFields::readFloat(const char* key, std::optional<float>& out, float min, float max) {
  const nlohmann::json* value = field(key);
  if (!value) return;
  float number = 0;
  if (numberAt(*value, childPointer(key), min, max, number)) out = number;
}

void JsonFields::readVec2(const char* key, DescVec2& out, bool required) {
  std::optional<DescVec2> value;
  readVec2(key, value);
  if (value) {
    out = *value;
  } else if (required && ok()) {
    fail(childPointer(key), "missing");
  }
}

void JsonFields::readVec2(const char* key, std::optional<DescVec2>& out) {
  const nlohmann::json* value = field(key);
  if (!value) return;
  std::string at = childPointer(key);
  if (!value->is_array() || value->size() != 2) {
    fail(at, "expected [x, y]");
    return;
  }
  DescVec2 v;
  // Both parts go into a local first, so a bad second number does not leave the output half
  // changed.
  if (numberAt((*value)[0], at + "/0", -1e7f, 1e7f, v.x) &&
      numberAt((*value)[1], at + "/1", -1e7f, 1e7f, v.y)) {
    out = v;
  }
}

void JsonFields::readSize(const char* key, std::optional<DescVec2>& out) {
  readVec2(key, out);
  // The pair reader allows negative numbers, so [10, -1] is accepted there and refused here.
  if (out && (out->x < 0 || out->y < 0)) fail(childPointer(key), "a size is never negative");
}

void JsonFields::readScale(const char* key, std::optional<DescVec2>& out) {
  // A single number stands for both axes, so 2 gives {2, 2}. The has test must come first because
  // indexing a const object with an absent key is undefined. Either branch ends in field, which
  // marks the key as known.
  if (has(key) && mValue[key].is_number()) {
    std::optional<float> s;
    readFloat(key, s, -1e4f, 1e4f);
    if (s) out = DescVec2{*s, *s};
    return;
  }
  readVec2(key, out);
}

void JsonFields::readRect(const char* key, std::optional<DescRect>& out) {
  const nlohmann::json* value = field(key);
  if (!value) return;
  std::string at = childPointer(key);
  if (!value->is_array() || value->size() != 4) {
    fail(at, "expected [x, y, width, height]");
    return;
  }
  float v[4];
  for (size_t i = 0; i < 4; ++i) {
    // The first two numbers are a position and may be negative; width and height start at 0.
    float min = i < 2 ? -1e7f : 0.0f;
    if (!numberAt((*value)[i], at + "/" + std::to_string(i), min, 1e7f, v[i])) return;
  }
  out = DescRect{v[0], v[1], v[2], v[3]};
}

void JsonFields::readColor(const char* key, std::optional<DescColor>& out, bool withAlpha) {
  const nlohmann::json* value = field(key);
  if (!value) return;
  std::string at = childPointer(key);
  size_t count = withAlpha ? 4 : 3;
  if (!value->is_array() || value->size() != count) {
    fail(at, withAlpha ? "expected [r, g, b, a]" : "expected [r, g, b]");
    return;
  }
  // Alpha starts at 255, so [10, 20, 30] without alpha comes out as 10, 20, 30, 255.
  uint8_t c[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < count; ++i) {
    const nlohmann::json& part = (*value)[i];
    if (!part.is_number_integer() || part.get<int64_t>() < 0 || part.get<int64_t>() > 255) {
      fail(at + "/" + std::to_string(i), "expected a whole number 0-255");
      return;
    }
    c[i] = static_cast<uint8_t>(part.get<int64_t>());
  }
  out = DescColor{c[0], c[1], c[2], c[3]};
}

void JsonFields::readName(std::string& out, const char* what) {
  readString("name", out, true);
  // An absent name has already failed as missing, so the caller's text is used only for an empty
  // one.
  if (ok() && out.empty()) fail(childPointer("name"), what);
}

void JsonFields::readVersion(int supported) {
  int version = 0;
  readInt("version", version, 0, INT32_MAX, true);
  // A missing or unreadable version has set its own error by now, and the default 0 must not be
  // reported as unsupported.
  if (ok() && version != supported) {
    fail(childPointer("version"), "unsupported version " + std::to_string(version) + " (this engine reads " +
                                      std::to_string(supported) + ")");
  }
}

// Absent and wrongly typed both return null, but only the wrong type is an error. A caller that
// needs the list must check for null itself.
const nlohmann::json* JsonFields::array(const char* key) {
  const nlohmann::json* value = field(key);
  if (!value) return nullptr;
  if (!value->is_array()) {
    fail(childPointer(key), "expected an array");
    return nullptr;
  }
  return value;
}

const nlohmann::json* JsonFields::object(const char* key, bool required) {
  const nlohmann::json* value = field(key);
  if (!value) {
    if (required && ok()) fail(childPointer(key), "missing");
    return nullptr;
  }
  if (!value->is_object()) {
    fail(childPointer(key), "expected an object");
    return nullptr;
  }
  return value;
}

void JsonFields::finish() {
  // After an error the later reads may have been skipped, so their keys could be reported as
  // unknown by mistake.
  if (!ok() || !mValue.is_object()) return;
  for (auto it = mValue.begin(); it != mValue.end(); ++it) {
    if (std::find(mKnown.begin(), mKnown.end(), it.key()) == mKnown.end()) {
      warn(childPointer(it.key().c_str()), "unknown key \"" + it.key() + "\"");
    }
  }
}

}  // namespace engine
