#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/util/Random.h"

// Installs arc4random draws that replay the given values, then 0 once they run out; restores the system's
// source on destruction.
class ScriptedArc4random {
 public:
  explicit ScriptedArc4random(std::vector<std::uint32_t> values = {}) : mValues(std::move(values)) {
    Random::setArc4randomForTest([this] { return mNext < mValues.size() ? mValues[mNext++] : 0u; });
  }
  ~ScriptedArc4random() { Random::setArc4randomForTest(nullptr); }
  ScriptedArc4random(const ScriptedArc4random&) = delete;
  ScriptedArc4random& operator=(const ScriptedArc4random&) = delete;

  // Replaces the values still to come.
  void script(std::vector<std::uint32_t> values) {
    mValues = std::move(values);
    mNext = 0;
  }

 private:
  std::vector<std::uint32_t> mValues;
  std::size_t mNext = 0;
};
