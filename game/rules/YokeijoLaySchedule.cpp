/*
 * Plans a floor's egg laying ahead of time and turns the plan into egg records as the clock passes
 * it. rebuild draws the schedule in ascending time up to the end of the feed; catchUp then lays
 * everything due at once, while takeDue hands out one entry for the caller to lay with layEgg.
 * These three raise the save flag when they change the schedule. Both consumers look from the
 * front, so the ascending order must be kept.
 */
#include "game/rules/YokeijoLaySchedule.h"

#include <algorithm>
#include <iterator>

#include "game/data/ParameterNiwatoriData.h"
#include "game/data/SaveData.h"
#include "game/rules/NiwatoriAge.h"
#include "game/util/Random.h"

namespace {

constexpr float kEggAngles[] = {0.0f, 20.0f, -20.0f};
constexpr int kEggXMin = 50;
constexpr int kEggXSpan = 590;
constexpr int kStarterEggs = 10;

bool validFood(int food) {
  return food >= EYokeijoFood_Nomal && food < EYokeijoFood_Max;
}

// A new egg record of that kind (0 for a kind outside 0-7) with a random angle, before its place is set;
// null on a full floor.
SaveDataNiwatoriEgg* addEgg(SaveDataYokeijo& floor, int kind) {
  SaveDataNiwatoriEgg* egg = floor.addNiwatoriEgg();
  if (!egg) return nullptr;
  const bool known = kind >= EItem_Tamago_00 && kind < EItem_Tamago_Max;
  // The kind may come from a saved schedule, so it is checked before the cast.
  egg->setTamago(known ? static_cast<EItemTamago>(kind) : EItem_Tamago_00);
  egg->setAngle(kEggAngles[Random::pick(std::size(kEggAngles))]);
  return egg;
}

// The lay times of each chicken until the feed runs out, drawn chicken by chicken.
std::vector<std::vector<time64>> drawLayTimes(const SaveDataYokeijo& floor, time64 now, time64 rest) {
  const EYokeijoFood food = static_cast<EYokeijoFood>(floor.getFood());
  std::vector<std::vector<time64>> times;
  for (const auto& chicken : floor.getNiwatori()) {
    const ENiwatoriType breed = static_cast<ENiwatoriType>(chicken->getType());
    std::vector<time64>& own = times.emplace_back();
    time64 sum = 0;
    for (;;) {
      // At least one second per step, since an interval of 0 would keep this loop running forever.
      sum += std::max(1, ParameterNiwatoriData::getLayEggInterval(breed, food));
      // A lay at the very second the feed ends is left out. With now 1000, rest 100 and intervals
      // of 40, the times are 1040 and 1080. With no feed the list stays empty but keeps its place,
      // so indexes still match the chickens.
      if (sum >= rest) break;
      own.push_back(now + sum);
    }
  }
  return times;
}

}  // namespace

time64 YokeijoLaySchedule::foodRest(const SaveDataYokeijo& floor, time64 now) {
  if (!validFood(floor.getFood())) return 0;
  // A start time ahead of now (the clock turned back, or a damaged save) still gives one feed's worth.
  const time64 duration =
      ParameterNiwatoriData::getFoodEnabledTime(static_cast<EYokeijoFood>(floor.getFood()));
  return std::clamp<time64>(floor.getFoodEndTime() - now, 0, duration);
}

// Replaces the whole schedule, including entries already due, so those must be laid with catchUp
// first or they are lost. The schedule is limited to the floor's free places and to kMaxFuture.
void YokeijoLaySchedule::rebuild(SaveDataYokeijo& floor, time64 now) {
  const std::vector<std::vector<time64>> times = drawLayTimes(floor, now, foodRest(floor, now));
  const auto& chickens = floor.getNiwatori();
  const int eggs = static_cast<int>(floor.getNiwatoriEgg().size());
  const size_t room = static_cast<size_t>(
      std::clamp(SaveDataYokeijo::kMaxNiwatoriEgg - eggs, 0, SaveDataYokeijo::kMaxFuture));
  std::vector<SaveDataYokeijoFutureSpawning>& schedule = floor.getFuture();
  schedule.clear();
  // Each chicken's times ascend, so merging the heads in time order (ties to the lower chicken) gives
  // the order of one sorted list built chicken by chicken.
  std::vector<size_t> next(times.size(), 0);
  // Counts successful lays, so an attempt that fails its draw takes up no room.
  while (schedule.size() < room) {
    int chicken = -1;
    for (size_t i = 0; i < times.size(); ++i) {
      if (next[i] == times[i].size()) continue;
      if (chicken < 0 || times[i][next[i]] < times[chicken][next[chicken]]) chicken = static_cast<int>(i);
    }
    if (chicken < 0) break;
    const time64 t = times[chicken][next[chicken]++];
    const SaveDataNiwatori& record = *chickens[chicken];
    const ENiwatoriType breed = static_cast<ENiwatoriType>(record.getType());
    // The stage at the lay time, not at now, because the chicken may grow older before then.
    const ENiwatoriAge age = static_cast<ENiwatoriAge>(NiwatoriAge::ageAt(record, t));
    // The draw is below 1, so a rate of 1 succeeds every time and a rate of 0 fails every time.
    if (ParameterNiwatoriData::getLayEggRate(age, breed) > Random::uniform()) {
      schedule.push_back({chicken, t, drawEggKind(breed, floor.getFood())});
    }
  }
  SaveData::getInstance()->SaveSetFlag();
}

// Lays every entry due up to and including now at random places. On a full floor addEgg gives null
// and the entry is still used up. The returned pointers belong to the floor and end with their
// records.
std::vector<SaveDataNiwatoriEgg*> YokeijoLaySchedule::catchUp(SaveDataYokeijo& floor, time64 now) {
  std::vector<SaveDataNiwatoriEgg*> laid;
  std::vector<SaveDataYokeijoFutureSpawning>& schedule = floor.getFuture();
  auto due = schedule.begin();
  for (; due != schedule.end() && due->time <= now; ++due) {
    if (SaveDataNiwatoriEgg* egg = addEgg(floor, due->tamago)) {
      egg->setWigth(randomEggX());
      laid.push_back(egg);
    }
  }
  // Nothing was due, so the save flag stays untouched.
  if (due == schedule.begin()) return laid;
  schedule.erase(schedule.begin(), due);
  SaveData::getInstance()->SaveSetFlag();
  return laid;
}

// Unlike catchUp, this waits until the time is strictly past and adds no egg itself.
std::optional<SaveDataYokeijoFutureSpawning> YokeijoLaySchedule::takeDue(SaveDataYokeijo& floor, time64 now) {
  std::vector<SaveDataYokeijoFutureSpawning>& schedule = floor.getFuture();
  if (schedule.empty() || schedule.front().time >= now) return std::nullopt;
  // Copied because erasing the front would invalidate a reference to it.
  const SaveDataYokeijoFutureSpawning entry = schedule.front();
  schedule.erase(schedule.begin());
  SaveData::getInstance()->SaveSetFlag();
  const bool full = static_cast<int>(floor.getNiwatoriEgg().size()) >= SaveDataYokeijo::kMaxNiwatoriEgg;
  const bool layer = entry.niwatori >= 0 && entry.niwatori < static_cast<int>(floor.getNiwatori().size());
  // The entry is already gone by now, so a full floor or a missing chicken costs that lay instead
  // of blocking the ones behind it.
  if (full || !layer) return std::nullopt;
  return entry;
}

SaveDataNiwatoriEgg* YokeijoLaySchedule::layEgg(SaveDataYokeijo& floor, int kind, float x) {
  SaveDataNiwatoriEgg* egg = addEgg(floor, kind);
  if (egg) egg->setWigth(x);
  return egg;
}

std::vector<SaveDataNiwatoriEgg*> YokeijoLaySchedule::addStarterEggs(SaveDataYokeijo& floor) {
  std::vector<SaveDataNiwatoriEgg*> laid;
  if (!floor.getNiwatoriEgg().empty()) return laid;
  for (int i = 0; i < kStarterEggs; ++i) {
    // Five of the first kind, then five of the second. The result is used without a null test, so
    // an empty floor must have room for kStarterEggs.
    SaveDataNiwatoriEgg* egg = addEgg(floor, i < kStarterEggs / 2 ? EItem_Tamago_00 : EItem_Tamago_01);
    egg->setWigth(randomEggX());
    laid.push_back(egg);
  }
  return laid;
}

float YokeijoLaySchedule::randomEggX() {
  // Whole positions from 50 to 639.
  return static_cast<float>(kEggXMin + static_cast<int>(Random::pick(kEggXSpan)));
}

int YokeijoLaySchedule::drawEggKind(int breed, int food) {
  const ParameterNiwatoriData::EggTypeRate rates = ParameterNiwatoriData::getLayEggTypeRate(
      static_cast<ENiwatoriType>(breed), static_cast<EYokeijoFood>(food));
  const int hit = hitRateIndex(rates.data(), static_cast<int>(rates.size()));
  if (hit >= 0) return hit;
  // Reached when the rates add up to less than the draw, for example through rounding. The highest
  // kind with a rate above 0 is taken, so a kind with rate 0 is not picked, except kind 0 when no
  // other has a rate.
  for (int kind = static_cast<int>(rates.size()) - 1; kind > 0; --kind) {
    if (rates[kind] > 0.0f) return kind;
  }
  return EItem_Tamago_00;
}

int YokeijoLaySchedule::hitRateIndex(const float* rates, int count) {
  const float r = Random::uniform();
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    sum += rates[i];
    if (sum > r) return i;
  }
  return -1;
}

// Counts eggs lying on the floors, not the scheduled ones.
int YokeijoLaySchedule::eggsOnFarm(const Floors& floors) {
  int eggs = 0;
  for (const auto& floor : floors) eggs += static_cast<int>(floor->getNiwatoriEgg().size());
  return eggs;
}

std::vector<time64> YokeijoLaySchedule::farmLayTimes(const Floors& floors) {
  std::vector<time64> times;
  for (const auto& floor : floors) {
    for (const SaveDataYokeijoFutureSpawning& lay : floor->getFuture()) times.push_back(lay.time);
  }
  // Each floor's times are in order, but those of different floors interleave; the notice builder
  // indexes this list as the farm's nth lay.
  std::sort(times.begin(), times.end());
  return times;
}
