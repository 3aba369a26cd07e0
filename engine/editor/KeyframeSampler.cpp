/*
 * Builds the pose of one track at a given frame, one property at a time. Each optional member gets
 * its own scan of the keys, which skips keys lacking it and blends the two that surround the
 * frame. The scans stop early at a later key, so keys must be ordered by increasing frame.
 */
#include "engine/editor/KeyframeSampler.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

float mix(float a, float b, float t) {
  return a + (b - a) * t;
}

DescVec2 mix(const DescVec2& a, const DescVec2& b, float t) {
  return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}

DescColor mix(const DescColor& a, const DescColor& b, float t) {
  auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(mix(x, y, t))); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

template <typename T>
std::optional<T> interpolate(const std::vector<KeyframeDesc>& keys, float frame,
                             std::optional<T> KeyframeDesc::*field) {
  const KeyframeDesc* before = nullptr;
  const KeyframeDesc* after = nullptr;
  for (const KeyframeDesc& key : keys) {
    if (!(key.*field)) continue;
    if (key.frame <= frame) {
      before = &key;
    } else {
      after = &key;
      break;
    }
  }
  if (before && after) {
    // The divisor is positive, since before is at or before the frame and after is past it. Keys
    // at 10 and 20 give t = 0.5 at frame 15.
    float t = (frame - before->frame) / (after->frame - before->frame);
    return mix(*(before->*field), *(after->*field), t);
  }
  if (before) return before->*field;
  if (after) return after->*field;
  return std::nullopt;
}

}  // namespace

KeyframeDesc KeyframeSampler::sample(const std::vector<KeyframeDesc>& keys, float frame) {
  KeyframeDesc pose;
  pose.frame = frame;
  pose.position = interpolate(keys, frame, &KeyframeDesc::position);
  pose.scale = interpolate(keys, frame, &KeyframeDesc::scale);
  pose.rotation = interpolate(keys, frame, &KeyframeDesc::rotation);
  pose.opacity = interpolate(keys, frame, &KeyframeDesc::opacity);
  pose.color = interpolate(keys, frame, &KeyframeDesc::color);
  // With visibility keys at 5 and 10, frame 3 takes the value of key 5 because nothing is set yet,
  // then stops.
  for (const KeyframeDesc& key : keys) {
    if (!key.visible) continue;
    if (key.frame <= frame || !pose.visible) pose.visible = key.visible;
    if (key.frame > frame) break;
  }
  return pose;
}

}  // namespace engine
