#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/util/Random.h"
#include "tests/master/SaveFixture.h"

// A fresh game whose first floor is emptied, with scripted random draws: arc4random answers the queued
// values (then `arcDefault`), lrand48 the queued uniforms (then `uniformDefault`).
class FarmFixture : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Random::setArc4randomForTest([this] { return next(arc, arcDefault); });
    Random::setLrand48ForTest([this] {
      const float u = next(uniforms, uniformDefault);
      return static_cast<long>(std::ldexp(static_cast<double>(u), 31));
    });
    clearFloor();
  }
  void TearDown() override {
    Random::setArc4randomForTest(nullptr);
    Random::setLrand48ForTest(nullptr);
    SaveFixture::TearDown();
  }

  SaveDataYokeijo& floor(int i = 0) { return *save()->getYokeijo()[i]; }
  // The first floor without chickens, eggs or lays, and no queued draws.
  void clearFloor() {
    while (!floor().getNiwatori().empty()) floor().delNiwatori(floor().getNiwatori().front().get());
    while (!floor().getNiwatoriEgg().empty()) floor().delNiwatoriEgg(floor().getNiwatoriEgg().front().get());
    floor().getFuture().clear();
    arc.clear();
    uniforms.clear();
  }

  // Feed put down `ago` seconds before now.
  void feed(EYokeijoFood food, time64 ago = 0) {
    floor().setFood(food);
    floor().setFoodTime(now - ago);
  }
  // A chicken of that breed whose stages 1 and 2 begin at those offsets from now.
  SaveDataNiwatori* chicken(int breed = 0, time64 stage1 = 1000000, time64 stage2 = 2000000) {
    SaveDataNiwatori* c = floor().addNiwatori();
    c->setType(static_cast<ENiwatoriType>(breed));
    c->setAgeThreshold(ENiwatoriAge_20, now - 1);
    c->setAgeThreshold(ENiwatoriAge_40, now + stage1);
    c->setAgeThreshold(ENiwatoriAge_60, now + stage2);
    return c;
  }
  void layEggs(int n, SaveDataYokeijo* f = nullptr) {
    for (int i = 0; i < n; ++i) (f ? f : &floor())->addNiwatoriEgg()->setTamago(EItem_Tamago_00);
  }
  // Queues the arc4random values that make the lay interval of a feed (or of none) come out as `seconds`.
  void intervals(EYokeijoFood food, std::initializer_list<int> seconds) {
    const int max = maxInterval(food);
    for (int s : seconds) arc.push_back(static_cast<std::uint32_t>((s - 3 + 0.5) / (max - 3) * 4294967296.0));
  }
  // The same interval n times.
  void intervals(EYokeijoFood food, int seconds, int n) {
    for (int i = 0; i < n; ++i) intervals(food, {seconds});
  }
  static int maxInterval(EYokeijoFood food) {
    static const int kMax[] = {10800, 7235, 2159, 10800, 10800, 45, 10800};
    return kMax[food];
  }

  std::deque<std::uint32_t> arc;
  std::deque<float> uniforms;
  std::uint32_t arcDefault = 0;
  float uniformDefault = 0.0f;

 private:
  template <typename T>
  static T next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    const T v = queue.front();
    queue.pop_front();
    return v;
  }
};
