#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/editor/LayoutDesc.h"
#include "engine/editor/ParseReport.h"

namespace engine {

// Typed, checked reading of one JSON object of a resource file. Every read names its key as known;
// `finish` warns about the keys nobody read. A value of the wrong type or range fails the whole report,
// after which every read is a no-op, so parsers can read straight through and check `ok()` at the end.
class JsonFields {
 public:
  // `value` must outlive the reader. A value that is not an object fails at once.
  // Parses a whole file. Returns false with "file: byte N: what" in report.error when it is not JSON.
  static bool parseDocument(const std::string& text, const std::string& file, ParseReport& report,
                            nlohmann::json& out);

  JsonFields(const nlohmann::json& value, std::string pointer, const std::string& file, ParseReport& report);

  bool ok() const { return mReport.ok(); }
  bool has(const char* key) const;
  const std::string& pointer() const { return mPointer; }
  const std::string& file() const { return mFile; }
  ParseReport& report() { return mReport; }
  std::string childPointer(const char* key) const;

  // Each reader leaves `out` unchanged when the key is absent (or fails when `required`).
  void readString(const char* key, std::string& out, bool required = false);
  void readBool(const char* key, bool& out);
  void readBool(const char* key, std::optional<bool>& out);
  void readInt(const char* key, int& out, int min, int max, bool required = false);
  void readInt(const char* key, std::optional<int>& out, int min, int max);
  void readFloat(const char* key, float& out, float min, float max, bool required = false);
  void readFloat(const char* key, std::optional<float>& out, float min, float max);
  void readVec2(const char* key, DescVec2& out, bool required = false);
  void readVec2(const char* key, std::optional<DescVec2>& out);
  // A [x, y] whose components are never negative.
  void readSize(const char* key, std::optional<DescVec2>& out);
  // A number sets both components; a pair sets them apart.
  void readScale(const char* key, std::optional<DescVec2>& out);
  void readRect(const char* key, std::optional<DescRect>& out);
  // [r, g, b] or, when `withAlpha`, [r, g, b, a]; each 0-255.
  void readColor(const char* key, std::optional<DescColor>& out, bool withAlpha = false);
  // The required "name", which must not be empty; `what` says what needs it ("a bone needs a name").
  void readName(std::string& out, const char* what);
  // The required "version", failing unless it is `supported`.
  void readVersion(int supported);
  // The array under `key`, or null when absent; fails when present and not an array.
  const nlohmann::json* array(const char* key);
  // The object under `key`, or null when absent (failing when `required`) or not an object.
  const nlohmann::json* object(const char* key, bool required = false);

  void fail(const std::string& pointer, const std::string& what);
  void warn(const std::string& pointer, const std::string& what);
  // Warns once for every key that no read named.
  void finish();

 private:
  const nlohmann::json* field(const char* key);
  bool numberAt(const nlohmann::json& value, const std::string& pointer, float min, float max, float& out);

  const nlohmann::json& mValue;
  std::string mPointer;
  const std::string& mFile;
  ParseReport& mReport;
  std::vector<std::string> mKnown;
};

}  // namespace engine
