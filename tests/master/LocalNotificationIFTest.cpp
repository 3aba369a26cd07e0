/*
 * Checks which notices are planned for boiling eggs and for the farm, when they fall due and how
 * they are handed over. The tests write eggs, lays and feeding times into the save relative to a
 * fixed kNow, have NotificationScheduleBuilder turn them into a list and compare its times as
 * offsets from kNow. Two of them go on through LocalNotificationIF to a recording sink, which
 * shows the calls in their order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/data/BoilEggSpeed.h"
#include "game/data/ParameterBoilData.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/rules/NotificationScheduleBuilder.h"
#include "tests/master/SaveFixture.h"

using PlatformIF::LocalNotificationIF;
using PlatformIF::SendNotificationData;

namespace {

// Records what would reach the Java side, one line per call.
class RecordingSink : public LocalNotificationIF::Sink {
 public:
  void clear() override { calls.push_back("clear"); }
  // The date runs from year to second, so a line reads "2027-01-15 17:05:00 " followed by the
  // message.
  void add(const int date[6], const std::string& message) override {
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d ", date[0], date[1], date[2], date[3],
                  date[4], date[5]);
    calls.push_back(text + message);
  }
  std::vector<std::string> calls;
};

struct Notice {
  time64 offset;  // seconds after now
  int kind;
  // Compared only for farm entries; the egg rows just fill in 0.
  int notice;
};

}  // namespace

class NotificationSchedule : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    save()->getBoilPot()->setPower(static_cast<ESaveDataPower>(5));
    floor()->setFoodTime(kNow - 10 * 24 * 3600);  // feed long used up: no feed notice unless a test sets one
    // The sink is set for the whole program but lives in this test object, so TearDown has to take
    // it out before the object is gone.
    LocalNotificationIF::setSinkForTest(&sink);
  }
  void TearDown() override {
    LocalNotificationIF::setSinkForTest(nullptr);
    SaveFixture::TearDown();
  }

  // An egg of kind with the notice salt (unless info is false) that is done left seconds from now.
  SaveDataBoilEgg* addEgg(int kind, time64 left, std::initializer_list<EItemSioEffectEgg> salts = {},
                          bool info = true) {
    SaveDataBoilEgg* egg = save()->addBoilEgg();
    egg->setKind(static_cast<EItemTamago>(kind));
    if (info) egg->setSaltEffect(EItemSioEffectEgg_Info, true);
    for (EItemSioEffectEgg salt : salts) egg->setSaltEffect(salt, true);
    // Comes after the salts, since the scaled time depends on them. A kind 0 egg, 900 s, with 300
    // left went in 600 s ago; with the Speed salt it takes 675 s and went in 375 s ago.
    egg->setInTime(kNow - (BoilEggSpeed::getScaledJustTime(*egg) - left));
    return egg;
  }
  SaveDataYokeijo* floor(int i = 0) { return save()->getYokeijo()[i].get(); }
  void layEggs(SaveDataYokeijo* f, int n) {
    for (int i = 0; i < n; ++i) f->addNiwatoriEgg()->setTamago(EItem_Tamago_00);
  }
  void schedule(SaveDataYokeijo* f, std::initializer_list<time64> offsets) {
    for (time64 t : offsets) f->getFuture().push_back({0, kNow + t, 0});
  }

  static std::vector<Notice> offsets(const std::vector<SendNotificationData>& list) {
    std::vector<Notice> out;
    for (const SendNotificationData& d : list) out.push_back({d.time - kNow, d.kind, d.notice});
    return out;
  }
  void expectSchedule(bool everyEgg, bool dueSoon, const std::vector<Notice>& expected) {
    const std::vector<Notice> got = offsets(NotificationScheduleBuilder::build(kNow, everyEgg, dueSoon));
    // A wrong length ends the helper here, which keeps the index below within both lists.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].offset, expected[i].offset) << i;
      EXPECT_EQ(got[i].kind, expected[i].kind) << i;
      if (expected[i].kind == SendNotificationData::kKindFarm) {
        EXPECT_EQ(got[i].notice, expected[i].notice) << i;
      }
    }
  }

  RecordingSink sink;
};

TEST_F(NotificationSchedule, NothingToScheduleSendsALoneCancel) {
  addEgg(0, 300, {}, false);  // no notice salt
  LocalNotificationIF::sendBoilNotification(false, false);
  // The cancel is sent even with an empty plan, so notices handed over earlier do not linger.
  EXPECT_EQ(sink.calls, std::vector<std::string>{"clear"});
}

TEST_F(NotificationSchedule, OneNoticePerKindUnlessEveryEgg) {
  addEgg(0, 500);
  addEgg(0, 300);
  addEgg(0, 700);
  expectSchedule(false, false, {{300, 0, 0}});
  expectSchedule(true, false, {{300, 0, 0}, {500, 0, 0}, {700, 0, 0}});
}

TEST_F(NotificationSchedule, LaterEggsWithinAMinuteOfTheEarliestMerge) {
  struct Case {
    std::vector<time64> due;
    std::vector<time64> expected;
  };
  // The minute is measured from the earliest egg, not from the one before: in the second row 200
  // stays although it is 30 s after 170, because it is 100 s after 100.
  const Case cases[] = {
      {{100, 130, 200}, {100, 200}},
      {{100, 170, 200}, {100, 170, 200}},
      {{200, 100, 159, 160, 160}, {100, 160, 200}},  // 59 s merged, 60 s kept, equal times once
  };
  for (const Case& c : cases) {
    for (time64 t : c.due) addEgg(1, t);
    std::vector<Notice> expected;
    for (time64 t : c.expected) expected.push_back({t, 1, 0});
    expectSchedule(true, false, expected);
    while (!save()->getBoilEgg().empty()) save()->delBoilEgg(save()->getBoilEgg().front().get());
  }
}

TEST_F(NotificationSchedule, DueSoonAndDoneEggs) {
  struct Case {
    time64 left;
    bool everyEgg;
    bool dueSoon;
    bool notice;
  };
  // Without either flag an egg needs more than 60 s left. Both flags lift that limit, and with
  // dueSoon an egg done right now still counts, but one done a second ago gets no notice even with
  // both.
  const Case cases[] = {{60, false, false, false}, {61, false, false, true}, {60, false, true, true},
                        {0, false, true, true},    {-1, true, true, false},  {30, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << " every " << c.everyEgg << " soon " << c.dueSoon);
    SaveDataBoilEgg* egg = addEgg(2, c.left);
    std::vector<Notice> expected;
    if (c.notice) expected.push_back({c.left, 2, 0});
    expectSchedule(c.everyEgg, c.dueSoon, expected);
    save()->delBoilEgg(egg);
  }
}

TEST_F(NotificationSchedule, SpeedSaltsKindsAndTimeOrder) {
  // 900 s kind: half with both speed salts, three quarters with Speed alone; put in 100 s ago.
  SaveDataBoilEgg* fast = addEgg(0, 0, {EItemSioEffectEgg_Speed, EItemSioEffectEgg_Speed_L});
  // Replaces the time set by addEgg: 900 * 0.5 = 450 s, less the 100 already boiled, leaves 350.
  fast->setInTime(kNow - 100);
  SaveDataBoilEgg* quick = addEgg(3, 0, {EItemSioEffectEgg_Speed}, false);
  // Added with info false, so this salt alone has to bring the notice. 10800 * 0.75 = 8100 s, less
  // 100, leaves 8000.
  quick->setSaltEffect(EItemSioEffectEgg_Info_L, true);
  quick->setInTime(kNow - 100);
  addEgg(6, 350);  // same time as the kind 0 egg: kinds keep their order
  addEgg(7, 5000);
  SaveDataBoilEgg* unset = save()->addBoilEgg();  // a record without a kind has no done time
  unset->setSaltEffect(EItemSioEffectEgg_Info, true);
  expectSchedule(false, false, {{350, 0, 0}, {350, 6, 0}, {5000, 7, 0}, {8000, 3, 0}});
}

TEST_F(NotificationSchedule, FarmNoticesFromLaysAndFeed) {
  save()->setYokeijoNotice(true);
  layEggs(floor(), 3);
  // The lays are out of order, so the builder has to sort them before counting: 3 + 4 = 7 eggs at
  // 400 and 3 + 12 = 15 at 1200.
  schedule(floor(), {1200, 100, 300, 200, 400, 500, 600, 700, 800, 900, 1000, 1100});
  floor()->setFoodTime(kNow);
  const time64 feed = floor()->getFoodEndTime() - kNow;
  ASSERT_GT(feed, 0);
  // Capacity 15: half is 7, so the 4th lay piles the eggs up and the 12th fills the floor.
  std::vector<Notice> expected = {{400, 8, SendNotificationData::kFarmEggs},
                                  {1200, 8, SendNotificationData::kFarmFull}};
  // The feed notice goes where its time belongs: before the lay at 400, between the two, or after
  // the one at 1200.
  expected.insert(feed < 1200 ? expected.begin() + (feed < 400 ? 0 : 1) : expected.end(),
                  {feed, 8, SendNotificationData::kFarmFood});
  expectSchedule(false, false, expected);

  // Farm notices off: nothing from the farm.
  save()->setYokeijoNotice(false);
  expectSchedule(false, false, {});
}

TEST_F(NotificationSchedule, FarmEdgeCases) {
  save()->setYokeijoNotice(true);
  // A full floor gets no egg notices, but the feed notice still.
  layEggs(floor(), 15);
  schedule(floor(), {100, 200});
  floor()->setFoodTime(kNow);
  const time64 feed = floor()->getFoodEndTime() - kNow;
  expectSchedule(false, false, {{feed, 8, SendNotificationData::kFarmFood}});

  // Two floors (capacity 30, half 15) with 14 eggs: the 1st lay of either floor piles up, the 16th fills.
  SaveDataYokeijo* second = save()->addYoKeijo();
  second->setFood(EYokeijoFood_Nomal);
  second->setFoodTime(kNow - 10 * 24 * 3600);
  // Leaves one egg of the 15 here, which makes 14 with the 13 on the second floor.
  for (int i = 0; i < 14; ++i) floor()->delNiwatoriEgg(floor()->getNiwatoriEgg().front().get());
  layEggs(second, 13);
  floor()->setFoodTime(kNow - 10 * 24 * 3600);
  floor()->getFuture().clear();
  schedule(second, {50, 150, 250});
  schedule(floor(), {20, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000,
                     15000, 16000});
  // Lays are counted floor by floor and not pooled. Pooled, the 16th would fall at 13000; floor
  // 0's own 16th is at 16000. For the pile-up, its first lay at 20 comes before the second floor's
  // at 50.
  expectSchedule(false, false,
                 {{20, 8, SendNotificationData::kFarmEggs}, {16000, 8, SendNotificationData::kFarmFull}});

  // Lays already past are not announced.
  floor()->getFuture().clear();
  second->getFuture().clear();
  // The farm still has 14 eggs, one short of half, so a coming lay would bring a notice; a lay due
  // exactly at kNow already counts as past.
  schedule(floor(), {-100, 0});
  expectSchedule(false, false, {});
}

TEST_F(NotificationSchedule, HandedOverAfterOneCancelInTimeOrder) {
  addEgg(4, 7200);
  addEgg(0, 300);
  save()->setYokeijoNotice(true);
  // With 14 of 15 eggs the half is already passed, so the lay at 3600 brings only the notice for a
  // full floor.
  layEggs(floor(), 14);
  schedule(floor(), {3600});
  LocalNotificationIF::sendBoilNotification(false, false);
  // kNow is 17:00:00, so 300, 3600 and 7200 s give the three times, with the farm's notice sorted
  // in between the two eggs although the eggs were added in the opposite order.
  const std::vector<std::string> expected = {
      "clear",
      "2027-01-15 17:05:00 １５分たまごがゆで上がったよ♪",
      "2027-01-15 18:00:00 養鶏場のたまごが一杯になったよ！\n収穫しにいこう♪",
      "2027-01-15 19:00:00 ６時間たまごがゆで上がったよ♪",
  };
  EXPECT_EQ(sink.calls, expected);
}

TEST(NotificationMessages, Texts) {
  // The three numbers are time, kind and notice. For kind 8, the farm, the notice picks the text,
  // and a value without a text, such as 3, gives an empty string.
  EXPECT_EQ(NotificationScheduleBuilder::message({0, 8, 0}),
            "養鶏場にたまごが溜まってきたよ。\n収穫しにいこう♪");
  EXPECT_EQ(NotificationScheduleBuilder::message({0, 8, 2}),
            "養鶏場のエサが切れちゃったよ。\n補充してあげよう♪");
  EXPECT_EQ(NotificationScheduleBuilder::message({0, 7, 0}), "虹色たまごがゆで上がったよ♪");
  EXPECT_EQ(NotificationScheduleBuilder::message({0, 8, 3}), "");
}
