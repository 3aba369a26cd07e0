/*
 * Measures elapsed milliseconds between a stored start and the current clock reading, with one
 * shared instance made on first use. Construction and reset set the start; the getters only
 * subtract, so they can be called repeatedly.
 */
#include "game/util/Timer.h"

#include <cstdint>

#include "game/util/Clock.h"

namespace swutil {

namespace {

Timer* sInstance = nullptr;

}  // namespace

Timer* Timer::getInstance() {
  if (sInstance == nullptr) sInstance = new Timer();
  return sInstance;
}

void Timer::deleteInstance() {
  delete sInstance;
}

Timer::Timer() : mStart(nowMSec()) {}

Timer::~Timer() {
  if (sInstance == this) sInstance = nullptr;
}

// Wall-clock milliseconds in 32-bit arithmetic; differences stay right across the wrap.
int Timer::nowMSec() {
  return static_cast<int>(static_cast<std::uint32_t>(Clock::nowMillis()));
}

void Timer::reset() {
  mStart = nowMSec();
}

int Timer::getMSec() const {
  // Unsigned subtraction avoids signed overflow: a start of 2147483647 and a reading of
  // -2147483648 give 1.
  return static_cast<int>(static_cast<std::uint32_t>(nowMSec()) - static_cast<std::uint32_t>(mStart));
}

int Timer::getSec() const {
  return getMSec();
}

}  // namespace swutil
