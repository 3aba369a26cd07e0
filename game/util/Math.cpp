/*
 * Provides random draws, angles and rectangles for game code. The random helpers build on
 * Random::arc4random(), with the percentage checks going through getRandomFloat(), and the
 * makeRect() overloads end in the one that takes a size.
 */
#include "game/util/Math.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/node/Node.h"
#include "game/util/Random.h"

namespace swutil {

namespace {

Math* sInstance = nullptr;

}  // namespace

Math* Math::getInstance() {
  if (sInstance == nullptr) sInstance = new Math();
  return sInstance;
}

void Math::deleteInstance() {
  delete sInstance;
}

Math::Math() = default;

Math::~Math() {
  if (sInstance == this) sInstance = nullptr;
}

int Math::getRandomInt(int a, int b) {
  // 64 bits keep high - low from overflowing when the arguments are far apart.
  const std::int64_t low = a < b ? a : b;
  const std::int64_t high = a < b ? b : a;
  const auto span = static_cast<std::uint32_t>(high - low);
  const std::uint32_t r = Random::arc4random();
  std::uint32_t offset = r * span;
  // span + 1 wraps to 0 for the full int range; every product is then already in range.
  if (span + 1u != 0) offset %= span + 1u;
  // Two negative bounds count down from high, others up from low. For -5 and -2 the offset is 0 to
  // 3, giving -2 down to -5.
  if (a < 0 && b < 0) return static_cast<int>(high - offset);
  return static_cast<int>(low + offset);
}

float Math::getRandomFloat(float a, float b) {
  const double u = static_cast<double>(Random::arc4random()) * (1.0 / 4294967296.0);
  const auto v = static_cast<float>(a + (static_cast<double>(b) - a) * u);
  // Rounding to float may reach b itself.
  if (a < b && v >= b) return std::nextafter(b, a);
  return v;
}

int Math::getRandomValueIndex(const std::vector<float>& weights) {
  const float x = getRandomFloat(0, 100);
  float sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // Weights are percentages: with 30 and 50, a draw of 75 passes 30 but not 80 and gives index
    // 1, while 90 gives -1.
    if (sum > x) return static_cast<int>(i);
  }
  return -1;
}

bool Math::chackRate(float percent) {
  // The draw is at least 0 and below 100, so 0 never succeeds and 100 always does.
  return getRandomFloat(0, 100) < percent;
}

float Math::getAngleRadian(float x, float y) {
  const double len = std::hypot(static_cast<double>(x), static_cast<double>(y));
  if (!(len > 0)) return 0;
  double c = x / len;
  // Rounding could push the ratio just past 1, where acos gives NaN.
  if (c > 1) c = 1;
  if (c < -1) c = -1;
  return static_cast<float>(std::acos(c));
}

float Math::getAngleDegree(float x, float y) {
  const float deg = getAngleRadian(x, y) * 180.0f / 3.141592f;
  // acos ignores the sign of y, so the lower half is mirrored: (0, -1) gives 90 and then about
  // 270.
  return y < 0 ? 360.0f - deg : deg;
}

engine::Rect Math::makeRect(const engine::Size& size, const engine::Vec2& position,
                            const engine::Vec2& anchor, float scale, float dx, float dy) {
  const float w = size.width;
  const float h = size.height;
  // Starts from a centred rectangle and shifts it by the anchor. With w = 100, scale 1, position
  // 10 and anchor 0, x is 10 - 50 + 50 = 10. Only the shift is truncated, not the position.
  const float x = position.x - w * scale / 2 + std::trunc(dx + (0.5f - anchor.x) * w);
  const float y = position.y - h * scale / 2 + std::trunc(dy + (0.5f - anchor.y) * h);
  return engine::Rect(x, y, w * scale, h * scale);
}

engine::Rect Math::makeRect(const engine::Vec2& position, const engine::Vec2& anchor, int w, int h, float dx,
                            float dy) {
  return makeRect(engine::Size(static_cast<float>(w), static_cast<float>(h)), position, anchor, 1, dx, dy);
}

engine::Rect Math::makeRect(const engine::Node* node, float scale, float dx, float dy) {
  if (node == nullptr) return engine::Rect();
  const engine::Vec2 position = node->convertToWorldSpace(node->getAnchorPointInPoints());
  return makeRect(node->getContentSize(), position, node->getAnchorPoint(), scale, dx, dy);
}

}  // namespace swutil
