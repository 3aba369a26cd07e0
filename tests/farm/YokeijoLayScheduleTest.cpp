#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DebugSaveData.h"
#include "game/rules/NotificationScheduleBuilder.h"
#include "game/rules/YokeijoLaySchedule.h"
#include "tests/farm/FarmFixture.h"

using PlatformIF::SendNotificationData;

namespace {

struct Lay {
  int chicken;
  time64 offset;  // seconds after now
  bool operator==(const Lay& o) const { return chicken == o.chicken && offset == o.offset; }
};

std::string show(const std::vector<Lay>& lays) {
  std::string text;
  for (const Lay& l : lays) text += "(" + std::to_string(l.chicken) + "," + std::to_string(l.offset) + ")";
  return text;
}

}  // namespace

class LaySchedule : public FarmFixture {
 protected:
  std::vector<Lay> lays() {
    std::vector<Lay> out;
    for (const auto& e : floor().getFuture()) out.push_back({e.niwatori, e.time - now});
    return out;
  }
  // Entries due `offsets` seconds after now, of egg kind `kind`.
  void schedule(std::initializer_list<time64> offsets, int kind = 0) {
    for (time64 t : offsets) floor().getFuture().push_back({0, now + t, kind});
  }
};

TEST_F(LaySchedule, LaysWhileTheFeedLastsInTimeOrder) {
  // The normal feed lasts 14400 s; every lay is kept (stage 0) and of kind 0 (draws of 0).
  const struct {
    const char* name;
    EYokeijoFood food;
    time64 feedAgo;
    int eggsLying;
    std::vector<std::vector<int>> intervals;  // per chicken, in the order they are drawn
    std::vector<Lay> expected;
  } cases[] = {
      {"one chicken",
       EYokeijoFood_Nomal,
       0,
       0,
       {{3000, 3000, 3000, 3000, 3000}},
       {{0, 3000}, {0, 6000}, {0, 9000}, {0, 12000}}},
      {"feed partly eaten", EYokeijoFood_Nomal, 8000, 0, {{3000, 3000, 3000}}, {{0, 3000}, {0, 6000}}},
      {"a lay when the feed ends is not kept", EYokeijoFood_Nomal, 0, 0, {{7200, 7200}}, {{0, 7200}}},
      {"feed ran out while away", EYokeijoFood_Nomal, 20000, 0, {{3000}, {3000}}, {}},
      {"no feed on record", EYokeijoFood_Max, 0, 0, {{3000}}, {}},
      {"feed put down in the future lasts one feed",
       EYokeijoFood_Nomal,
       -1000000000,
       0,
       {{7000, 7000, 7000}},
       {{0, 7000}, {0, 14000}}},
      {"two chickens, ties in chicken order",
       EYokeijoFood_Nomal,
       0,
       0,
       {{4000, 4000, 4000, 4000}, {2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}},
       {{1, 2000},
        {0, 4000},
        {1, 4000},
        {1, 6000},
        {0, 8000},
        {1, 8000},
        {1, 10000},
        {0, 12000},
        {1, 12000},
        {1, 14000}}},
      {"room for three more eggs",
       EYokeijoFood_Nomal,
       0,
       12,
       {std::vector<int>(15, 1000)},
       {{0, 1000}, {0, 2000}, {0, 3000}}},
      {"a full floor", EYokeijoFood_Nomal, 0, 15, {{3000, 3000, 3000, 3000, 3000}}, {}},
      {"the cake feed nearly eaten", EYokeijoFood_Type6, 500, 0, {{40, 44, 44}}, {{0, 40}, {0, 84}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearFloor();
    feed(c.food, c.feedAgo);
    layEggs(c.eggsLying);
    for (const auto& own : c.intervals) {
      chicken();
      for (int s : own) intervals(c.food, {s});
    }
    save()->SaveDataDoIfFlag();
    YokeijoLaySchedule::rebuild(floor(), now);
    EXPECT_EQ(show(lays()), show(c.expected));
    EXPECT_TRUE(arc.empty()) << arc.size() << " interval draws left";
    EXPECT_TRUE(save()->isDirty());
  }
}

TEST_F(LaySchedule, OlderChickensSkipLays) {
  // Lays every 1000 s; stage 1 begins at 4500 s and stage 2 at 9500 s, so 4 lays fall in stage 0, 5 in
  // stage 1 (chance 0.7) and 5 in stage 2 (chance 0.1). One draw decides each lay.
  const struct {
    float draw;
    int kept;
  } cases[] = {{0.8f, 4}, {0.5f, 9}, {0.05f, 14}, {0.99f, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    clearFloor();
    feed(EYokeijoFood_Nomal);
    chicken(0, 4500, 9500);
    intervals(EYokeijoFood_Nomal, 1000, 15);
    uniformDefault = c.draw;
    YokeijoLaySchedule::rebuild(floor(), now);
    ASSERT_EQ(static_cast<int>(floor().getFuture().size()), c.kept);
    EXPECT_EQ(floor().getFuture().back().time, now + 1000 * c.kept);  // the first lays in time order
  }

  // A lay on the first second of stage 1 is a stage-1 lay.
  clearFloor();
  feed(EYokeijoFood_Nomal);
  chicken(0, 1000, 9500);
  intervals(EYokeijoFood_Nomal, 1000, 15);
  uniformDefault = 0.8f;
  YokeijoLaySchedule::rebuild(floor(), now);
  EXPECT_TRUE(floor().getFuture().empty());
}

TEST_F(LaySchedule, EggKindsByBreedAndFeed) {
  const struct {
    int breed;
    int food;
    float draw;
    int kind;
  } cases[] = {
      {0, EYokeijoFood_Nomal, 0.0f, 0},
      {0, EYokeijoFood_Nomal, 0.95f, 1},
      {2, EYokeijoFood_Type5, 0.5f, 5},
      {3, EYokeijoFood_Type5, 0.95f, 6},
      {3, EYokeijoFood_Type6, 0.9f, 5},
      {1, EYokeijoFood_Type4, 0.5f, 2},
      // A draw at the top of the weights' sum gives the last kind that can be laid, never "none".
      {1, EYokeijoFood_Type2, 0.99999994f, 5},
      {3, EYokeijoFood_Nomal, 0.99999994f, 6},
      // No feed has no weights.
      {0, EYokeijoFood_Max, 0.5f, 0},
  };
  for (const auto& c : cases) {
    uniforms = {c.draw};
    EXPECT_EQ(YokeijoLaySchedule::drawEggKind(c.breed, c.food), c.kind)
        << c.breed << " " << c.food << " " << c.draw;
  }

  // In a rebuild the kind is drawn right after the lay is kept.
  feed(EYokeijoFood_Type5, 28800 - 8000);
  chicken(3);
  chicken(3, -10, -5);  // stage 2: its lay is dropped by the draw of 0.5
  intervals(EYokeijoFood_Type5, {5000, 5000, 6000, 6000});
  uniforms = {0.0f, 0.95f, 0.5f};
  YokeijoLaySchedule::rebuild(floor(), now);
  ASSERT_EQ(floor().getFuture().size(), 1u);
  EXPECT_EQ(floor().getFuture()[0].niwatori, 0);
  EXPECT_EQ(floor().getFuture()[0].tamago, 6);
}

TEST_F(LaySchedule, HitRateIndexNeedsTheRunningSumToExceedTheDraw) {
  const float rates[] = {0.25f, 0.5f};
  const struct {
    float draw;
    int index;
  } cases[] = {{0.0f, 0}, {0.24f, 0}, {0.25f, 1}, {0.74f, 1}, {0.75f, -1}, {0.9f, -1}};
  for (const auto& c : cases) {
    uniforms = {c.draw};
    EXPECT_EQ(YokeijoLaySchedule::hitRateIndex(rates, 2), c.index) << c.draw;
  }
  uniforms = {0.0f};
  EXPECT_EQ(YokeijoLaySchedule::hitRateIndex(rates, 0), -1);
}

TEST_F(LaySchedule, DebugPaceLaysEveryFewSeconds) {
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_LayEggPace, true);
  const struct {
    std::uint32_t draw;
    time64 step;
  } cases[] = {{0, 3}, {0x80000000u, 4}, {0xFFFFFFFFu, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    clearFloor();
    feed(EYokeijoFood_Type2);  // 28800 s of feed: thousands of lays per chicken before the cut to 15
    for (int i = 0; i < SaveDataYokeijo::kMaxNiwatori; ++i) chicken();
    arcDefault = c.draw;
    YokeijoLaySchedule::rebuild(floor(), now);
    std::vector<Lay> expected;
    for (int i = 0; i < SaveDataYokeijo::kMaxFuture; ++i) {
      expected.push_back(
          {i % SaveDataYokeijo::kMaxNiwatori, c.step * (1 + i / SaveDataYokeijo::kMaxNiwatori)});
    }
    EXPECT_EQ(show(lays()), show(expected));
  }
}

TEST_F(LaySchedule, CatchUpLaysEveryDueEntryUpToAFullFloor) {
  // Lays due every hour for 15 hours, kinds 0, 1, 2, 0, 1, 2, ...
  const struct {
    const char* name;
    time64 away;
    int eggsLying;
    int laid;
    int left;
  } cases[] = {
      {"not yet due", 1800, 0, 0, 15},
      {"due on the second", 3600, 0, 1, 14},
      {"hours", 5 * 3600 + 1800, 0, 5, 10},
      {"two days", 2 * 86400, 0, 15, 0},
      {"two days, 12 lying", 2 * 86400, 12, 3, 0},
      {"a full floor loses them", 2 * 86400, 15, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearFloor();
    layEggs(c.eggsLying);
    for (int i = 0; i < 15; ++i) floor().getFuture().push_back({0, now + 3600 * (i + 1), i % 3});
    // Angle then place for each egg: 20 degrees at x 639, then -20 degrees at x 50.
    arc = {1, 589, 2, 590};
    arcDefault = 0;
    save()->SaveDataDoIfFlag();
    const std::vector<SaveDataNiwatoriEgg*> laid = YokeijoLaySchedule::catchUp(floor(), now + c.away);
    ASSERT_EQ(static_cast<int>(laid.size()), c.laid);
    EXPECT_EQ(static_cast<int>(floor().getFuture().size()), c.left);
    EXPECT_EQ(floor().getNiwatoriEgg().size(), static_cast<size_t>(c.eggsLying + c.laid));
    EXPECT_EQ(save()->isDirty(), c.left < 15);
    for (size_t i = 0; i < laid.size(); ++i) {
      EXPECT_EQ(laid[i]->getTamago(), static_cast<int>(i % 3));
      EXPECT_EQ(laid[i], floor().getNiwatoriEgg()[c.eggsLying + i].get());
    }
    if (laid.size() >= 3) {
      EXPECT_EQ(laid[0]->getAngle(), 20.0f);
      EXPECT_EQ(laid[0]->getWidth(), 639.0f);
      EXPECT_EQ(laid[1]->getAngle(), -20.0f);
      EXPECT_EQ(laid[1]->getWidth(), 50.0f);
      EXPECT_EQ(laid[2]->getAngle(), 0.0f);
      EXPECT_EQ(laid[2]->getWidth(), 50.0f);
    }
  }
}

TEST_F(LaySchedule, TakeDueHandsTheFrameItsLay) {
  chicken();
  schedule({10, 20}, 4);
  EXPECT_FALSE(YokeijoLaySchedule::takeDue(floor(), now + 10));  // due on this second: the next frame
  const auto lay = YokeijoLaySchedule::takeDue(floor(), now + 11);
  ASSERT_TRUE(lay);
  EXPECT_EQ(lay->time, now + 10);
  EXPECT_EQ(lay->tamago, 4);
  ASSERT_EQ(floor().getFuture().size(), 1u);
  SaveDataNiwatoriEgg* egg = YokeijoLaySchedule::layEgg(floor(), lay->tamago, 321.0f);
  ASSERT_TRUE(egg);
  EXPECT_EQ(egg->getTamago(), 4);
  EXPECT_EQ(egg->getWidth(), 321.0f);

  // On a full floor the due entry is lost.
  layEggs(14);
  EXPECT_FALSE(YokeijoLaySchedule::takeDue(floor(), now + 21));
  EXPECT_TRUE(floor().getFuture().empty());
  EXPECT_EQ(YokeijoLaySchedule::layEgg(floor(), 0, 100.0f), nullptr);
  EXPECT_FALSE(YokeijoLaySchedule::takeDue(floor(), now + 1000));
}

TEST_F(LaySchedule, DamagedEntriesLayPlainEggsOrNone) {
  chicken();
  chicken();
  floor().getFuture() = {{0, now - 50, 9}, {0, now - 40, -3}, {1, now - 30, 7},
                         {2, now - 20, 1}, {-1, now - 10, 1}, {1, now - 5, 12}};
  // A chicken lays the entries that name it; the others are lost. Unknown kinds are laid as kind 0.
  std::vector<int> kinds;
  while (!floor().getFuture().empty()) {
    if (const auto lay = YokeijoLaySchedule::takeDue(floor(), now)) {
      kinds.push_back(YokeijoLaySchedule::layEgg(floor(), lay->tamago, 100.0f)->getTamago());
    }
  }
  EXPECT_EQ(kinds, (std::vector<int>{0, 0, 7, 0}));

  // A catch-up lays every due entry, whichever chicken it names.
  clearFloor();
  floor().getFuture() = {{4, now - 50, 9}, {-1, now - 40, 3}, {0, now + 100, 5}};
  const std::vector<SaveDataNiwatoriEgg*> laid = YokeijoLaySchedule::catchUp(floor(), now);
  ASSERT_EQ(laid.size(), 2u);
  EXPECT_EQ(laid[0]->getTamago(), 0);
  EXPECT_EQ(laid[1]->getTamago(), 3);
  EXPECT_EQ(floor().getFuture().size(), 1u);
}

TEST_F(LaySchedule, FeedRunningOutWhileAway) {
  // The cake feed lasts 600 s: lays every 40 s until it ends, then nothing until new feed.
  feed(EYokeijoFood_Type6);
  chicken();
  intervals(EYokeijoFood_Type6, 40, 15);
  YokeijoLaySchedule::rebuild(floor(), now);
  EXPECT_EQ(floor().getFuture().size(), 14u);
  EXPECT_EQ(floor().getFuture().back().time, now + 560);
  EXPECT_FALSE(YokeijoLaySchedule::isHungry(floor(), now + 599));
  EXPECT_EQ(YokeijoLaySchedule::foodRest(floor(), now + 599), 1);

  now += 3 * 3600;
  EXPECT_TRUE(YokeijoLaySchedule::isHungry(floor(), now));
  EXPECT_EQ(YokeijoLaySchedule::catchUp(floor(), now).size(), 14u);
  intervals(EYokeijoFood_Type6, {40});
  YokeijoLaySchedule::rebuild(floor(), now);
  EXPECT_TRUE(floor().getFuture().empty());

  // New feed starts a new schedule, with room for one egg beside the 14 lying.
  feed(EYokeijoFood_Type6);
  floor().setFoodTime(now - 520);
  intervals(EYokeijoFood_Type6, 30, 3);
  YokeijoLaySchedule::rebuild(floor(), now);
  EXPECT_EQ(show(lays()), show({{0, 30}}));
  floor().delNiwatoriEgg(floor().getNiwatoriEgg().front().get());
  intervals(EYokeijoFood_Type6, 30, 3);
  YokeijoLaySchedule::rebuild(floor(), now);
  EXPECT_EQ(show(lays()), show({{0, 30}, {0, 60}}));
}

TEST_F(LaySchedule, StarterEggsOnlyOnAnEmptyFloor) {
  const std::vector<SaveDataNiwatoriEgg*> eggs = YokeijoLaySchedule::addStarterEggs(floor());
  ASSERT_EQ(eggs.size(), 10u);
  for (size_t i = 0; i < eggs.size(); ++i) {
    EXPECT_EQ(eggs[i]->getTamago(), i < 5 ? 0 : 1);
    EXPECT_GE(eggs[i]->getWidth(), 50.0f);
    EXPECT_LE(eggs[i]->getWidth(), 639.0f);
  }
  EXPECT_TRUE(YokeijoLaySchedule::addStarterEggs(floor()).empty());
  EXPECT_EQ(floor().getNiwatoriEgg().size(), 10u);
}

TEST_F(LaySchedule, NotificationsAnnounceTheScheduleTheFloorsWillLay) {
  save()->setYokeijoNotice(true);
  // Floor 1: 3 eggs and room for 12 lays; floor 2: 10 eggs and room for 5. Capacity 30, half 15.
  feed(EYokeijoFood_Nomal);
  layEggs(3);
  chicken();
  chicken(1);
  arcDefault = 0x20000000;  // lay intervals of 1352 s on the normal feed, 8 s on the cake
  SaveDataYokeijo* second = save()->addYoKeijo();
  second->setFood(EYokeijoFood_Type6);
  second->setFoodTime(now);
  layEggs(10, second);
  SaveDataNiwatori* hen = second->addNiwatori();
  hen->setAgeThreshold(ENiwatoriAge_40, now + 86400);
  hen->setAgeThreshold(ENiwatoriAge_60, now + 2 * 86400);
  YokeijoLaySchedule::rebuild(floor(), now);
  YokeijoLaySchedule::rebuild(*second, now);
  ASSERT_EQ(floor().getFuture().size(), 12u);
  ASSERT_EQ(second->getFuture().size(), 5u);

  const auto farmNotices = [this] {
    std::vector<std::pair<int, time64>> out;
    for (const SendNotificationData& d : NotificationScheduleBuilder::build(now, false, false)) {
      if (d.kind == SendNotificationData::kKindFarm) out.push_back({d.notice, d.time});
    }
    return out;
  };
  const std::vector<time64> times = YokeijoLaySchedule::farmLayTimes(save()->getYokeijo());
  ASSERT_EQ(times.size(), 17u);
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(YokeijoLaySchedule::eggsOnFarm(save()->getYokeijo()), 13);
  // The farm holds 13 eggs: the 2nd lay piles them up, the 17th (floor 1's last) fills the farm, and the
  // feed notice is the latest feed end.
  const std::vector<std::pair<int, time64>> expected = {
      {SendNotificationData::kFarmEggs, times[1]},
      {SendNotificationData::kFarmFull, floor().getFuture().back().time},
      {SendNotificationData::kFarmFood, floor().getFoodEndTime()},
  };
  EXPECT_EQ(times.back(), floor().getFuture().back().time);
  EXPECT_EQ(farmNotices(), expected);

  // Catching up moves due lays onto the floors without moving the notices still ahead.
  now = times[0];
  YokeijoLaySchedule::catchUp(floor(), now);
  YokeijoLaySchedule::catchUp(*second, now);
  EXPECT_EQ(YokeijoLaySchedule::eggsOnFarm(save()->getYokeijo()) +
                static_cast<int>(YokeijoLaySchedule::farmLayTimes(save()->getYokeijo()).size()),
            30);
  EXPECT_EQ(farmNotices(), expected);
}
