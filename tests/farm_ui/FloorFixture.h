#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/LayoutDesc.h"
#include "game/farm/YokeijoFloor.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/util/Random.h"
#include "tests/farm_ui/FarmUiFixture.h"
#include "tests/support/GameClock.h"

// Farm floors over a clock that moves with the frames. Random draws come from the values queued in `arcs`
// (arc4random) and `draws` (lrand48 as a uniform) while any are queued, else from a seeded generator (or,
// for uniforms while `calm`, 0.999).
class FloorFixture : public FarmUiFixture {
 protected:
  void SetUp() override {
    FarmUiFixture::SetUp();
    clock = std::make_unique<GameClock>(driver(), now);
    Random::setArc4randomForTest([this] {
      if (!arcs.empty()) return pop(arcs);
      return static_cast<std::uint32_t>(nextSeeded() >> 16);
    });
    Random::setLrand48ForTest([this] {
      float u = calm ? 0.999f : static_cast<float>(nextSeeded() >> 40) * 0x1p-24f;
      if (!draws.empty()) u = pop(draws);
      return static_cast<long>(static_cast<double>(u) * 2147483648.0);
    });
    loadArmatures();
  }
  void TearDown() override {
    Random::setArc4randomForTest(nullptr);
    Random::setLrand48ForTest(nullptr);
    clock.reset();
    FarmUiFixture::TearDown();
  }

  static void loadArmatures() {
    IFArmatureDataManager* data = IFArmatureDataManager::getInstance();
    for (int breed = 0; breed < ENiwatoriType_Max; ++breed) {
      const std::string config =
          "Scene/Yokeijo/Niwatori/brindo2_niwa_0" + std::to_string(breed) + ".ExportJson";
      data->addArmatureFileInfo("", "", config);
    }
    data->addArmatureFileInfo("", "", "Scene/Yokeijo/ykj_eggget/ykj_eggget.ExportJson");
  }

  time64 clockNow() const { return clock->now(); }
  // Feed put down `ago` seconds before the clock's now.
  void feed(EYokeijoFood food, time64 ago = 0, int i = 0) {
    floor(i).setFood(food);
    floor(i).setFoodTime(clockNow() - ago);
  }
  // The first floor built on the running scene; its first frame follows.
  YokeijoFloor* build(int i = 0) {
    YokeijoFloor* f = YokeijoFloor::create(&floor(i), i + 1);
    if (f) scene->addChild(f);
    clock->stepFrames(1);
    return f;
  }
  // Lets the chicken's current movement reach its last frame, so its next update ends it (once the
  // movement had its first update).
  static void finishMovement(const TagYokeijoFloorNiwatori& chicken) {
    engine::ArmatureAnimation* animation = chicken.armature->getAnimation();
    for (const auto& movement : chicken.armature->getDescription().movements) {
      if (movement.name == animation->getCurrentMovementID()) animation->jumpToFrame(movement.frames);
    }
  }
  static std::string movementOf(const TagYokeijoFloorNiwatori& chicken) {
    return chicken.armature->getAnimation()->getCurrentMovementID();
  }

  std::unique_ptr<GameClock> clock;
  std::deque<std::uint32_t> arcs;
  std::deque<float> draws;
  std::uint64_t seed = 0x9e3779b97f4a7c15ull;
  // Uniform draws that no rate reaches, so chickens keep doing what they do.
  bool calm = false;

 private:
  std::uint64_t nextSeeded() {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return seed;
  }
  template <typename T>
  static T pop(std::deque<T>& queue) {
    const T v = queue.front();
    queue.pop_front();
    return v;
  }
};
