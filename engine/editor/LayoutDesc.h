#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Plain descriptions read from layout and armature files, before any node exists. The loaders turn
// them into widgets, timelines and armatures; the resource checker reads them as they are.

struct DescVec2 {
  float x = 0;
  float y = 0;
};

struct DescRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct DescColor {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

enum class WidgetKind { Widget, Layout, Button, ImageView, Text, TextBMFont, ScrollView };
enum class DescAlign { Left, Center, Right };
enum class DescScrollDirection { None, Vertical, Horizontal, Both };

struct WidgetDesc {
  WidgetKind kind = WidgetKind::Widget;
  std::string pointer;  // where the widget stands in its file, for messages
  std::string name;
  std::optional<int> tag;
  DescVec2 position;
  std::optional<DescVec2> anchor;  // absent: the kind's default
  DescVec2 size;
  DescVec2 scale{1, 1};
  float rotation = 0;
  bool visible = true;
  uint8_t opacity = 255;
  DescColor color;
  int z = 0;
  std::optional<bool> touchEnabled;  // absent: on for buttons, off otherwise
  bool enabled = true;
  bool bright = true;
  std::string image;  // ImageView picture, Layout background picture
  std::optional<DescRect> textureRect;
  std::optional<DescColor> backgroundColor;  // Layout
  std::string normal;                        // Button images
  std::string pressed;
  std::string disabled;
  std::string text;  // Text, TextBMFont
  std::string font;
  float fontSize = 20;
  DescAlign align = DescAlign::Left;
  std::string fntFile;  // TextBMFont
  DescScrollDirection direction = DescScrollDirection::Vertical;
  std::optional<DescVec2> innerSize;  // ScrollView
  bool bounce = false;
  std::vector<WidgetDesc> children;
};

// One key of a timeline track or armature movement. Each property is interpolated only between the keys
// that carry it; visibility holds the value of the latest key at or before the current frame.
struct KeyframeDesc {
  float frame = 0;
  std::optional<DescVec2> position;
  std::optional<DescVec2> scale;
  std::optional<float> rotation;
  std::optional<float> opacity;
  std::optional<bool> visible;
  std::optional<DescColor> color;
};

struct TrackDesc {
  std::string target;                   // widget name (timelines) or bone name (movements)
  std::vector<KeyframeDesc> keyframes;  // ordered by strictly increasing frame
};

struct TimelineDesc {
  std::string name;
  int frames = 1;
  float unitTime = 1.0f / 60;  // seconds per frame
  bool loop = false;
  std::vector<TrackDesc> tracks;
};

struct LayoutDesc {
  WidgetDesc root;
  std::vector<TimelineDesc> timelines;
};

struct BoneDesc {
  std::string name;
  std::string image;
  DescVec2 position;
  int z = 0;
};

struct MovementDesc {
  std::string name;
  int frames = 1;
  int blend = 0;  // frames over which bones ease from their previous pose
  bool loop = false;
  std::vector<TrackDesc> tracks;
};

struct ArmatureDesc {
  std::string name;
  DescVec2 size;
  DescVec2 anchor{0.5f, 0.5f};
  float fps = 60;
  std::vector<BoneDesc> bones;
  std::vector<MovementDesc> movements;
};

struct ArmatureFileDesc {
  std::vector<ArmatureDesc> armatures;
};

}  // namespace engine
