/*
 * Answers questions about chickens from constant tables indexed directly by breed, age stage or
 * feed, so a row's place in its table is its meaning and has to follow the enum order. Range
 * checks guard the table reads and turn unknown values into 0 or empty text. Only the lay interval
 * and the age threshold draw random numbers, so two calls with the same arguments can differ and a
 * caller has to keep the drawn value if it needs it again. The lay interval also depends on a
 * debug flag.
 */
#include "game/data/ParameterNiwatoriData.h"

#include "game/data/DebugSaveData.h"
#include "game/util/Random.h"

namespace {

struct Breed {
  int moneyType;
  int price;
  const char* comment;
  const char* commentShop;
};

// A price only has meaning together with moneyType: breed 0 costs 1000 coins, while breed 3 costs
// 50 bills.
const Breed kBreeds[ENiwatoriType_Max] = {
    {0, 1000, "白いたまごをよく産む\nごくフツーのにわとり", "\n白いたまごをよく産む\nごくフツーのにわとり"},
    {0, 2000, "まだら模様のたまごを\nよく産む",
     "まりりんに比べると\nいいたまごを産みやすい\nお手頃で初心者向けの品種\nピンクのたまごは産まない"},
    {0, 3000, "茶色のたまごを\nよく産む",
     "茶色のたまごをよく産む\nそれなりに値は張るが\nいいたまごをよく産むので\nベテラン養鶏家にも人気"},
    {1, 50, "黄金たまごを稀に産む\n最高級のにわとり",
     "世にも貴重な金のにわとり\n金色に輝く黄金たまごを\n産むことがある\n疲れも遅い高級銘柄"},
};

struct Behaviour {
  float walk, dash, wait, jump, sleep;
};

// One row per age stage. A value of 1/1500 means one start in about 1500 rolls; stage 0 has a
// sleep chance of 0.
const Behaviour kBehaviour[ENiwatoriAge_Max] = {
    {0.004f, 0.001f, 0.002f, 0.002f, 0.0f},
    {0.01f, 1.0f / 3000.0f, 0.0025f, 1.0f / 750.0f, 1.0f / 1500.0f},
    {0.01f, 0.0002f, 1.0f / 300.0f, 0.001f, 0.001f},
};

// 14400 is four hours, 28800 eight hours and 600 ten minutes.
const int kFoodTime[EYokeijoFood_Max] = {14400, 28800, 28800, 28800, 28800, 600};

// Maximum lay interval by feed; feed 0 and anything else use kDefaultLayMax.
const int kLayMax[EYokeijoFood_Max] = {10800, 7235, 2159, 10800, 10800, 45};
// Three hours, the same maximum as feed 0, so having no feed does not lengthen the interval beyond
// that of the first feed.
const int kDefaultLayMax = 10800;
const int kDebugLayMax = 5;

// Per breed rows A, B, C; feeds 0-2 use A, 3 B, 4 C, 5 A again.
const ParameterNiwatoriData::EggTypeRate kEggRate[ENiwatoriType_Max * 3] = {
    {{0.925f, 0.05f, 0.03f, 0.01f, 0.005f, 0.002f, 0.0f, 0.0f}},  // breed 0 row A
    {{0.77f, 0.1f, 0.06f, 0.04f, 0.02f, 0.01f, 0.0f, 0.0f}},      // breed 0 row B
    {{0.22f, 0.22f, 0.21f, 0.2f, 0.1f, 0.05f, 0.0f, 0.0f}},       // breed 0 row C
    {{0.15f, 0.3f, 0.3f, 0.12f, 0.08f, 0.05f, 0.0f, 0.0f}},       // breed 1 row A
    {{0.14f, 0.26f, 0.26f, 0.15f, 0.11f, 0.08f, 0.0f, 0.0f}},     // breed 1 row B
    {{0.04f, 0.08f, 0.12f, 0.21f, 0.25f, 0.3f, 0.0f, 0.0f}},      // breed 1 row C
    {{0.05f, 0.08f, 0.12f, 0.25f, 0.25f, 0.25f, 0.0f, 0.0f}},     // breed 2 row A
    {{0.04f, 0.06f, 0.1f, 0.25f, 0.27f, 0.28f, 0.0f, 0.0f}},      // breed 2 row B
    {{0.01f, 0.01f, 0.01f, 0.09f, 0.22f, 0.66f, 0.0f, 0.0f}},     // breed 2 row C
    {{0.055f, 0.11f, 0.14f, 0.17f, 0.19f, 0.255f, 0.08f, 0.0f}},  // breed 3 row A
    {{0.04f, 0.08f, 0.11f, 0.18f, 0.21f, 0.27f, 0.11f, 0.0f}},    // breed 3 row B
    {{0.01f, 0.02f, 0.03f, 0.04f, 0.25f, 0.5f, 0.15f, 0.0f}},     // breed 3 row C
};
// Row within the breed's block of three: breed 2 with feed 4 reads kEggRate[2 * 3 + 2], which is
// breed 2 row C.
const int kEggRateRowOfFood[EYokeijoFood_Max] = {0, 0, 0, 1, 2, 0};

// A duration of base seconds plus a random part below range. range must stay above 0, because it
// is used as a divisor.
struct Span {
  int base;
  int range;
};
const Span kAgeSpan[ENiwatoriType_Max] = {
    {172800, 86400}, {172800, 172800}, {259200, 172800}, {518400, 259200}};

// Count bands up to 5, 6-10 and 11-14.
const float kCountRate[ENiwatoriType_Max][3] = {
    {1.0f, 1.0f / 12.0f, 1.0f / 24.0f},
    {1.0f, 1.0f / 16.0f, 1.0f / 32.0f},
    {1.0f, 0.05f, 0.025f},
    {1.0f, 1.0f / 16.0f, 1.0f / 32.0f},
};

bool validType(ENiwatoriType type) {
  return type >= 0 && type < ENiwatoriType_Max;
}
bool validAge(ENiwatoriAge age) {
  return age >= 0 && age < ENiwatoriAge_Max;
}
// Also rejects "no feed" (6), which has no row in the feed tables.
bool validFood(EYokeijoFood food) {
  return food >= 0 && food < EYokeijoFood_Max;
}

}  // namespace

int ParameterNiwatoriData::getMoneyType(ENiwatoriType type) {
  return validType(type) ? kBreeds[type].moneyType : 0;
}

int ParameterNiwatoriData::getPrice(ENiwatoriType type) {
  return validType(type) ? kBreeds[type].price : 0;
}

std::string ParameterNiwatoriData::getComment(ENiwatoriType type) {
  return validType(type) ? kBreeds[type].comment : "";
}

std::string ParameterNiwatoriData::getCommentShop(ENiwatoriType type) {
  return validType(type) ? kBreeds[type].commentShop : "";
}

float ParameterNiwatoriData::getWalkRate(ENiwatoriAge age) {
  return validAge(age) ? kBehaviour[age].walk : 0.0f;
}
float ParameterNiwatoriData::getDashRate(ENiwatoriAge age) {
  return validAge(age) ? kBehaviour[age].dash : 0.0f;
}
float ParameterNiwatoriData::getWaitRate(ENiwatoriAge age) {
  return validAge(age) ? kBehaviour[age].wait : 0.0f;
}
float ParameterNiwatoriData::getJumpRate(ENiwatoriAge age) {
  return validAge(age) ? kBehaviour[age].jump : 0.0f;
}
float ParameterNiwatoriData::getSleepRate(ENiwatoriAge age) {
  return validAge(age) ? kBehaviour[age].sleep : 0.0f;
}

int ParameterNiwatoriData::getFoodEnabledTime(EYokeijoFood food) {
  return validFood(food) ? kFoodTime[food] : 0;
}

int ParameterNiwatoriData::getLayEggInterval(ENiwatoriType /*type*/, EYokeijoFood food) {
  int max = validFood(food) ? kLayMax[food] : kDefaultLayMax;
  // The debug flag is tested last, so it overrides the maximum of whatever feed was given.
  if (DebugSaveData::getInstance()->getFlg(EDebugSaveData_LayEggPace)) max = kDebugLayMax;
  // Scales a 32-bit random value to a fraction between 0 and 1. With a maximum of 45 and a
  // fraction of 0.5 the result is 3 + 42 * 0.5 = 24 seconds.
  const float unit = static_cast<float>(Random::arc4random()) * 0x1p-32f;
  return static_cast<int>(3.0f + static_cast<float>(max - 3) * unit);
}

float ParameterNiwatoriData::getLayEggRate(ENiwatoriAge age, ENiwatoriType /*type*/) {
  switch (age) {
    case ENiwatoriAge_40:
      return 0.7f;
    case ENiwatoriAge_60:
      return 0.1f;
    // Covers ENiwatoriAge_20 and any value not listed above.
    default:
      return 1.0f;
  }
}

float ParameterNiwatoriData::getLayEggRate(int count, ENiwatoriType type) {
  // Counts above 14 lie past the last band, so the band choice below can treat everything over 10
  // as band 2.
  if (!validType(type) || count > 14) return 0.0f;
  const int band = count <= 5 ? 0 : (count <= 10 ? 1 : 2);
  return static_cast<float>(static_cast<int>(kCountRate[type][band]));
}

ParameterNiwatoriData::EggTypeRate ParameterNiwatoriData::getLayEggTypeRate(ENiwatoriType type,
                                                                            EYokeijoFood food) {
  if (!validType(type) || !validFood(food)) return EggTypeRate{};
  return kEggRate[type * 3 + kEggRateRowOfFood[food]];
}

int ParameterNiwatoriData::getAgeThreshold(ENiwatoriType type, ENiwatoriAge age) {
  if (!validType(type) || !validAge(age) || age == ENiwatoriAge_20) return 0;
  const Span& span = kAgeSpan[type];
  // The modulo keeps the random part below range: breed 0 gets 172800 to 259199 seconds, from two
  // days to just under three. The stage does not change the span.
  return span.base + static_cast<int>(Random::arc4random() % static_cast<unsigned>(span.range));
}
