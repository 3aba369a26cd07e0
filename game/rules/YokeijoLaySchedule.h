#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/data/SaveDataYokeijo.h"
#include "game/util/Clock.h"

// The laying rules of the chicken farm over its floor records and the clock: the schedule of coming lays
// built from the feed and the chickens' breeds and ages, due entries turned into eggs, and the farm-wide
// lay times the notifications announce. The floor node and the notification schedule both go through it.
// Draws come from game/util/Random.
class YokeijoLaySchedule {
 public:
  using Floors = std::vector<std::unique_ptr<SaveDataYokeijo>>;

  // Seconds of feed left at now, at most one feed's duration; 0 once it ran out and for a floor whose feed
  // is outside 0-5.
  static time64 foodRest(const SaveDataYokeijo& floor, time64 now);
  // Chickens go hungry and stop laying while their floor has no feed left.
  static bool isHungry(const SaveDataYokeijo& floor, time64 now) { return foodRest(floor, now) == 0; }

  // Replaces the floor's schedule with its lays from now until the feed runs out, in time order (equal
  // times in chicken order), skipping the lays the chickens' ages miss and holding no more entries than
  // there is room for eggs on the floor. Marks the save dirty.
  static void rebuild(SaveDataYokeijo& floor, time64 now);
  // Removes every entry due at or before now, oldest first; each becomes an egg record at a random place
  // unless the floor already holds 15 eggs, in which case it is lost. Returns the new egg records.
  static std::vector<SaveDataNiwatoriEgg*> catchUp(SaveDataYokeijo& floor, time64 now);
  // Removes the first entry when it is due before now and returns it when the floor has room for its egg
  // and the chicken it names; none when nothing is due or the entry was lost (a full floor, or a damaged
  // save naming a missing chicken). The caller lays it with layEgg.
  static std::optional<SaveDataYokeijoFutureSpawning> takeDue(SaveDataYokeijo& floor, time64 now);

  // A new egg record of that kind at x with a random angle; null when the floor holds 15 eggs. Eggs laid
  // here and by catchUp get kind 0 for a kind outside 0-7 (a damaged save).
  static SaveDataNiwatoriEgg* layEgg(SaveDataYokeijo& floor, int kind, float x);
  // The 10 eggs a new farm starts with (five of kind 0, then five of kind 1) at random places; nothing
  // on a floor that already has eggs. Returns the new egg records.
  static std::vector<SaveDataNiwatoriEgg*> addStarterEggs(SaveDataYokeijo& floor);
  // A random place for an egg dropped on the floor: 50-639.
  static float randomEggX();

  // The egg kind a chicken of that breed lays on that feed, drawn from the breed's weights; a draw past
  // the weights' running sum gives the last kind of non-zero weight.
  static int drawEggKind(int breed, int food);
  // The first index whose running sum of rates exceeds one uniform draw; -1 when none does.
  static int hitRateIndex(const float* rates, int count);

  // Eggs lying on all floors together.
  static int eggsOnFarm(const Floors& floors);
  // The lay times of every floor's schedule together, ascending.
  static std::vector<time64> farmLayTimes(const Floors& floors);
};
