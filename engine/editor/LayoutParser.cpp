/*
 * Turns layout JSON into a LayoutDesc in two passes. The first reads the widget tree recursively
 * and then the timelines, with one shared ParseReport: once it holds an error, later reads do
 * nothing and the parse returns null. The second runs only on a well-formed file and compares
 * track targets with the names and paths of the finished tree, adding warnings but never failing.
 * Target paths come from childPath, so code that resolves tracks must build them the same way.
 */
#include "engine/editor/LayoutParser.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/editor/JsonFields.h"
#include "engine/editor/TrackReader.h"

namespace engine {

namespace {

// Bounds the recursion of Reader::widget. The root is depth 0, so a widget at depth 64 is accepted
// and one at depth 65 fails the file.
constexpr int kMaxDepth = 64;
constexpr int kFormatVersion = 1;

struct KindInfo {
  WidgetKind kind;
  const char* name;
};

// Serves both directions: Reader::widget looks up a kind by its name and kindName a name by its
// kind. A new kind needs a row here as well as a case in the switch that reads its own keys.
const KindInfo kKinds[] = {
    {WidgetKind::Widget, "Widget"},
    {WidgetKind::Layout, "Layout"},
    {WidgetKind::Button, "Button"},
    {WidgetKind::ImageView, "ImageView"},
    {WidgetKind::Text, "Text"},
    {WidgetKind::TextBMFont, "TextBMFont"},
    {WidgetKind::ScrollView, "ScrollView"},
};

const std::pair<const char*, DescAlign> kAligns[] = {
    {"left", DescAlign::Left}, {"center", DescAlign::Center}, {"right", DescAlign::Right}};

const std::pair<const char*, DescScrollDirection> kDirections[] = {
    {"none", DescScrollDirection::None},
    {"vertical", DescScrollDirection::Vertical},
    {"horizontal", DescScrollDirection::Horizontal},
    {"both", DescScrollDirection::Both}};

// Maps a word to an enum value through a table. An absent or empty word keeps the default already
// in out; an unlisted one fails with the choices spelled out, such as "middle" is none of left,
// center, right.
template <typename T, size_t N>
void readChoice(JsonFields& fields, const char* key, const std::pair<const char*, T> (&choices)[N], T& out) {
  std::string word;
  fields.readString(key, word);
  if (!fields.ok() || word.empty()) return;
  for (const auto& choice : choices) {
    if (word == choice.first) {
      out = choice.second;
      return;
    }
  }
  std::string allowed;
  for (const auto& choice : choices) allowed += std::string(allowed.empty() ? "" : ", ") + choice.first;
  fields.fail(fields.childPointer(key), "\"" + word + "\" is none of " + allowed);
}

// Holds references to the file name and report, so both must outlive it.
class Reader {
 public:
  Reader(const std::string& file, ParseReport& report) : mFile(file), mReport(report) {}

  void widget(const nlohmann::json& value, const std::string& at, int depth, WidgetDesc& out) {
    JsonFields fields(value, at, mFile, mReport);
    // A value that is not an object has already failed the report, so out stays untouched.
    if (!fields.ok()) return;
    if (depth > kMaxDepth) {
      fields.fail(at, "widgets nested more than " + std::to_string(kMaxDepth) + " deep");
      return;
    }
    out.pointer = at;
    std::string kind;
    // The kind is settled before the other keys because it decides which of them are read below.
    fields.readString("kind", kind, true);
    if (!fields.ok()) return;
    bool known = false;
    for (const KindInfo& info : kKinds) {
      if (kind == info.name) {
        out.kind = info.kind;
        known = true;
      }
    }
    if (!known) {
      fields.fail(fields.childPointer("kind"), "unknown widget kind \"" + kind + "\"");
      return;
    }
    fields.readString("name", out.name);
    fields.readInt("tag", out.tag, INT32_MIN, INT32_MAX);
    fields.readVec2("position", out.position);
    fields.readVec2("anchor", out.anchor);
    // readSize and readScale fill only optionals, so a local one receives the value and the plain
    // member keeps its default when the key is absent. A missing scale therefore stays 1, 1 rather
    // than becoming 0, 0.
    std::optional<DescVec2> size;
    fields.readSize("size", size);
    if (size) out.size = *size;
    std::optional<DescVec2> scale;
    fields.readScale("scale", scale);
    if (scale) out.scale = *scale;
    fields.readFloat("rotation", out.rotation, -1e6f, 1e6f);
    fields.readBool("visible", out.visible);
    // readInt needs an int, so the byte goes through a wider local. The 0-255 range keeps the cast
    // back lossless, and an absent key returns the default 255.
    int opacity = out.opacity;
    fields.readInt("opacity", opacity, 0, 255);
    out.opacity = static_cast<uint8_t>(opacity);
    std::optional<DescColor> color;
    fields.readColor("color", color);
    if (color) out.color = *color;
    fields.readInt("z", out.z, -1000000, 1000000);
    fields.readBool("touchEnabled", out.touchEnabled);
    fields.readBool("enabled", out.enabled);
    fields.readBool("bright", out.bright);

    // Only the keys of the widget's own kind are read, so a key belonging to another kind, such as
    // fontSize on a Button, is reported by finish as unknown.
    switch (out.kind) {
      case WidgetKind::Widget:
        break;
      case WidgetKind::Layout:
        fields.readString("image", out.image);
        fields.readColor("backgroundColor", out.backgroundColor, true);
        break;
      case WidgetKind::ImageView:
        fields.readString("image", out.image);
        fields.readRect("textureRect", out.textureRect);
        break;
      case WidgetKind::Button:
        fields.readString("normal", out.normal);
        fields.readString("pressed", out.pressed);
        fields.readString("disabled", out.disabled);
        break;
      case WidgetKind::Text:
        fields.readString("text", out.text);
        fields.readString("font", out.font);
        fields.readFloat("fontSize", out.fontSize, 1, 1000);
        readChoice(fields, "align", kAligns, out.align);
        break;
      case WidgetKind::TextBMFont:
        fields.readString("text", out.text);
        fields.readString("fntFile", out.fntFile);
        readChoice(fields, "align", kAligns, out.align);
        break;
      case WidgetKind::ScrollView:
        readChoice(fields, "direction", kDirections, out.direction);
        fields.readSize("innerSize", out.innerSize);
        fields.readBool("bounce", out.bounce);
        break;
    }

    const nlohmann::json* children = fields.array("children");
    // Stops at the first child that fails. The reference to children.back() stays valid during the
    // recursion, because deeper calls append only to the child's own list.
    for (size_t i = 0; children && i < children->size() && mReport.ok(); ++i) {
      out.children.emplace_back();
      widget((*children)[i], fields.childPointer("children") + "/" + std::to_string(i), depth + 1,
             out.children.back());
    }
    // Must follow all the reads, including children, or keys not yet read would draw warnings.
    fields.finish();
    if (mReport.ok()) checkSiblingNames(out);
  }

  void timeline(const nlohmann::json& value, const std::string& at, TimelineDesc& out) {
    JsonFields fields(value, at, mFile, mReport);
    fields.readName(out.name, "a timeline needs a name");
    fields.readInt("frames", out.frames, 1, 1000000, true);
    fields.readFloat("unitTime", out.unitTime, 1e-6f, 3600);
    fields.readBool("loop", out.loop);
    // The frame count is read first because the track reader takes it, and a failed report skips
    // the tracks so that no unchecked count is passed on.
    if (fields.ok()) TrackReader::read(fields, "widget", out.frames, out.tracks);
    fields.finish();
  }

 private:
  // Compares direct children only; the same name under different parents is left to the target
  // counts in parse. Unnamed children are skipped, as they cannot clash.
  void checkSiblingNames(const WidgetDesc& parent) {
    std::set<std::string> seen;
    for (const WidgetDesc& child : parent.children) {
      if (child.name.empty()) continue;
      if (!seen.insert(child.name).second) {
        mReport.warnings.push_back(mFile + ": " + child.pointer + ": duplicate name \"" + child.name +
                                   "\" among its siblings; lookups find the first");
      }
    }
  }

  const std::string& mFile;
  ParseReport& mReport;
};

// Counts every track target of the tree: bare names and paths of two names or more.
void countTargets(const WidgetDesc& widget, const std::string& path, bool isRoot,
                  std::map<std::string, int>& counts) {
  if (!widget.name.empty()) ++counts[widget.name];
  // A path without a slash belongs to a child of the root and equals its bare name, counted just
  // above. For btn_on inside btn_shop under the root, the keys are btn_shop, btn_on and
  // btn_shop/btn_on.
  if (path.find('/') != std::string::npos) ++counts[path];
  for (const WidgetDesc& child : widget.children)
    countTargets(child, LayoutParser::childPath(path, isRoot, child.name), false, counts);
}

}  // namespace

const char* LayoutParser::kindName(WidgetKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info.name;
  }
  return "Widget";
}

std::string LayoutParser::childPath(const std::string& parentPath, bool parentIsRoot,
                                    const std::string& name) {
  if (name.empty()) return "";
  // The flag is needed because the root and an unnamed widget both have an empty path: children of
  // the root start a path, while everything below an unnamed widget has none.
  if (parentIsRoot) return name;
  return parentPath.empty() ? "" : parentPath + "/" + name;
}

// The result points into root's tree, so it is valid only while that tree is alive and unchanged.
// An empty name matches the first unnamed widget.
const WidgetDesc* LayoutParser::findByName(const WidgetDesc& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const WidgetDesc& child : root.children) {
    if (const WidgetDesc* found = findByName(child, name)) return found;
  }
  return nullptr;
}

std::unique_ptr<LayoutDesc> LayoutParser::parse(const std::string& text, const std::string& file,
                                                ParseReport& report) {
  // Clears results of an earlier parse; a leftover error would turn every read into a no-op.
  report = ParseReport();
  nlohmann::json document;
  if (!JsonFields::parseDocument(text, file, report, document)) return nullptr;

  auto layout = std::make_unique<LayoutDesc>();
  JsonFields top(document, "", file, report);
  top.readVersion(kFormatVersion);
  Reader reader(file, report);
  const nlohmann::json* root = top.object("root", true);
  if (root) reader.widget(*root, "/root", 0, layout->root);
  const nlohmann::json* timelines = top.array("timelines");
  for (size_t i = 0; timelines && i < timelines->size() && report.ok(); ++i) {
    layout->timelines.emplace_back();
    reader.timeline((*timelines)[i], "/timelines/" + std::to_string(i), layout->timelines.back());
  }
  top.finish();
  // Everything below can only warn, so it needs a completely read tree and timelines.
  if (!report.ok()) return nullptr;

  std::map<std::string, int> nameCounts;
  countTargets(layout->root, "", true, nameCounts);
  std::set<std::string> timelineNames;
  for (size_t i = 0; i < layout->timelines.size(); ++i) {
    const TimelineDesc& timeline = layout->timelines[i];
    std::string at = file + ": /timelines/" + std::to_string(i);
    if (!timelineNames.insert(timeline.name).second) {
      report.warnings.push_back(at + ": duplicate timeline name \"" + timeline.name +
                                "\"; the first is used");
    }
    for (size_t t = 0; t < timeline.tracks.size(); ++t) {
      const std::string& target = timeline.tracks[t].target;
      auto count = nameCounts.find(target);
      std::string where = at + "/tracks/" + std::to_string(t) + ": ";
      // Two widgets named icon give a count of 2 and an ambiguity warning, while the path
      // shop/icon counts 1 if only one of them sits in shop.
      if (count == nameCounts.end()) {
        report.warnings.push_back(where + "no widget named \"" + target + "\"; the track is skipped");
      } else if (count->second > 1) {
        report.warnings.push_back(where + "\"" + target + "\" names " + std::to_string(count->second) +
                                  " widgets; the track drives the first in tree order");
      }
    }
  }
  return layout;
}

}  // namespace engine
