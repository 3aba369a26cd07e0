/*
 * Collects boil notices and then farm notices into one list that insertByTime keeps in ascending
 * time. Boil notices are first gathered per egg kind as seconds left, so that close ones can be
 * merged before they become wall-clock times. Nothing is stored: each build reads the save data
 * afresh.
 */
#include "game/rules/NotificationScheduleBuilder.h"

#include <algorithm>
#include <cstdio>

#include "game/data/BoilEggSpeed.h"
#include "game/data/ParameterName.h"
#include "game/data/SaveData.h"
#include "game/rules/YokeijoLaySchedule.h"

using PlatformIF::SendNotificationData;

namespace {

constexpr int kEggKinds = EItem_Tamago_Max;
// A notice due this soon (seconds) is left out unless asked for, and later ones closer than this to the
// earliest of their kind are merged into it.
constexpr time64 kSoon = 60;
constexpr size_t kMessageSize = 128;

// Indexed by the notice number, so the order must match kFarmEggs, kFarmFull and kFarmFood.
const char* const kFarmMessages[] = {
    "養鶏場にたまごが溜まってきたよ。\n収穫しにいこう♪",
    "養鶏場のたまごが一杯になったよ！\n収穫しにいこう♪",
    "養鶏場のエサが切れちゃったよ。\n補充してあげよう♪",
};
const char* const kBoilMessage = "%sがゆで上がったよ♪";

// Inserts before the first entry with a later time, so equal times keep their order of arrival.
void insertByTime(std::vector<SendNotificationData>& list, const SendNotificationData& data) {
  auto at = std::upper_bound(
      list.begin(), list.end(), data,
      [](const SendNotificationData& a, const SendNotificationData& b) { return a.time < b.time; });
  list.insert(at, data);
}

void addBoilNotices(time64 now, bool everyEgg, bool dueSoon, std::vector<SendNotificationData>& out) {
  std::vector<time64> remaining[kEggKinds];
  for (const auto& egg : SaveData::getInstance()->getBoilEgg()) {
    if (!egg->getSaltEffect(EItemSioEffectEgg_Info) && !egg->getSaltEffect(EItemSioEffectEgg_Info_L))
      continue;
    const int kind = egg->getKind();
    if (kind < 0 || kind >= kEggKinds) continue;  // a record without an egg kind has no done time
    const time64 left = BoilEggSpeed::getScaledJustTime(*egg) - (now - egg->getInTime());
    // Already done; an egg with exactly 0 s left still passes.
    if (left < 0) continue;
    std::vector<time64>& list = remaining[kind];
    // Every egg goes in, whatever dueSoon says; the thinning happens after the sort below.
    if (everyEgg) {
      list.push_back(left);
      continue;
    }
    // One entry per kind, the earliest. The kSoon test comes before storing, so an egg due in 30 s
    // does not displace one due in 200 s.
    if (!list.empty() && left > list.front()) continue;
    if (left <= kSoon && !dueSoon) continue;
    list.assign(1, left);
  }
  for (int kind = 0; kind < kEggKinds; ++kind) {
    std::vector<time64>& list = remaining[kind];
    if (list.size() > 1) {
      std::sort(list.begin(), list.end());
      const time64 earliest = list.front();
      std::vector<time64> kept{earliest};
      for (time64 t : list) {
        // The gap is measured from the earliest, not from the previous one: 30, 70, 90, 90, 400
        // becomes 30, 90, 400.
        if (t - earliest >= kSoon && t != kept.back()) kept.push_back(t);
      }
      list.swap(kept);
    }
    for (time64 t : list) insertByTime(out, {now + t, kind, 0});
  }
}

void addFarmNotices(time64 now, std::vector<SendNotificationData>& out) {
  SaveData* save = SaveData::getInstance();
  if (!save->getYokeijoNotice()) return;
  const auto& floors = save->getYokeijo();
  const int capacity = static_cast<int>(floors.size()) * SaveDataYokeijo::kMaxNiwatoriEgg;
  const int eggs = YokeijoLaySchedule::eggsOnFarm(floors);
  const std::vector<time64> lays = YokeijoLaySchedule::farmLayTimes(floors);
  time64 foodEnd = 0;
  for (const auto& floor : floors) foodEnd = std::max(foodEnd, floor->getFoodEndTime());
  std::vector<SendNotificationData> farm;
  // A farm that is already full gets neither egg notice, and neither does one without floors,
  // where both numbers are 0.
  if (eggs != capacity) {
    const int n = static_cast<int>(lays.size());
    // The full notice comes with the last scheduled lay, provided the lays can fill every place.
    if (n > 0 && eggs + n >= capacity && now < lays.back()) {
      farm.push_back({lays.back(), SendNotificationData::kKindFarm, SendNotificationData::kFarmFull});
    }
    const int half = capacity / 2;
    if (eggs < half && eggs + n >= half) {
      // The lay that brings the farm to half: with capacity 40 and 15 eggs, half is 20, so the
      // fifth lay, lays[4]. The test above keeps the index within the list.
      const int take = std::min(half - eggs, n);
      const time64 last = lays[take - 1];
      if (now < last)
        farm.push_back({last, SendNotificationData::kKindFarm, SendNotificationData::kFarmEggs});
    }
  }
  // foodEnd is the latest end over the floors, so the notice waits until the last floor runs out.
  if (now < foodEnd)
    farm.push_back({foodEnd, SendNotificationData::kKindFarm, SendNotificationData::kFarmFood});
  for (const SendNotificationData& data : farm) insertByTime(out, data);
}

}  // namespace

std::vector<SendNotificationData> NotificationScheduleBuilder::build(time64 now, bool everyEgg,
                                                                     bool dueSoon) {
  std::vector<SendNotificationData> list;
  addBoilNotices(now, everyEgg, dueSoon, list);
  addFarmNotices(now, list);
  return list;
}

std::string NotificationScheduleBuilder::message(const SendNotificationData& data) {
  char buffer[kMessageSize];
  if (data.kind == SendNotificationData::kKindFarm) {
    if (data.notice < 0 || data.notice > SendNotificationData::kFarmFood) return "";
    // Passed as an argument, not as the format, so a percent sign in a text would be harmless.
    // Text beyond 127 bytes is cut.
    std::snprintf(buffer, sizeof(buffer), "%s", kFarmMessages[data.notice]);
  } else {
    const char* name = ParameterName::getEggName(static_cast<EItemTamago>(data.kind));
    std::snprintf(buffer, sizeof(buffer), kBoilMessage, name);
  }
  return buffer;
}
