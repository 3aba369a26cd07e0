#pragma once

#include <functional>

#include "engine/node/Layer.h"

// The add-floor strip above the highest floor: its button asks for the next floor, whose bill price (or
// "無料") it shows.
class YokeijoTop : public engine::Layer {
 public:
  using Callback = std::function<void()>;
  static constexpr int kMaxFloors = 10;

  // The strip sized to its background; `onAddFloor` (may be empty) runs when the button is pressed.
  static YokeijoTop* create(const Callback& onAddFloor);
  // Bills for the next floor while `floors` exist; -1 outside 0-9, where no floor can be added.
  static int getFloorPrice(int floors);

 protected:
  YokeijoTop() = default;
  bool initWithCallback(const Callback& onAddFloor);

 private:
  Callback mOnAddFloor;
};
