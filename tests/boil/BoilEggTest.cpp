/*
 * Checks how an egg's state follows from its save record, the clock, its salts and the random
 * draw. Most tests build a record of a given age, let the egg update once and then move the clock,
 * reading the state, gauge, images or number of writes. The record is the lasting part: an egg
 * created again from it has to come back with the same factors. Rotting is the one random step and
 * depends on the seconds since the last update, so tests fix the draw before the egg gets its
 * first update.
 */
#include "game/boil/BoilEgg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "game/boil/BoilEggHatch.h"
#include "game/boil/TimeGauge.h"
#include "game/data/DebugSaveData.h"
#include "game/data/ParameterBoilData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataMubbo.h"
#include "tests/boil/BoilFixture.h"

namespace {

// Pot 0: characters 0-13, of which 12 and 13 are special. Kind 0: done after 900 s, over-boiled at 1800 s.
constexpr int kSpecial = 12;
constexpr int kPlain = 3;
constexpr time64 kJust = 900, kOver = 1800;
using Salts = std::vector<EItemSioEffectEgg>;

class BoilEggTest : public BoilFixture {
 protected:
  // An egg of kind 0 with the salts on its record and a decided character, after its first update.
  BoilEgg* eggAt(time64 elapsed, const Salts& salts = {}, int mubbo = kPlain, time64 sinceUpdate = 0) {
    // sinceUpdate is how long ago the record was last updated, which is the time a spoil roll
    // covers. Left at 0, the first update has nothing to roll for.
    SaveDataBoilEgg* record = addRecord(EItem_Tamago_00, elapsed, sinceUpdate);
    record->setMubbo(static_cast<EItemMubbo>(mubbo));
    // The salts go onto the record before the egg exists, so the egg picks them up as a restored
    // one would and not through addEggSalt.
    for (EItemSioEffectEgg salt : salts) record->setSaltEffect(salt, true);
    BoilEgg* egg = addEgg(record);
    // The state is worked out during an update, so without this the egg would still show what the
    // record held.
    settle();
    return egg;
  }
};

struct StateCase {
  const char* name;
  time64 elapsed;
  Salts salts;
  int mubbo;
  EEggState expected;
};

// Speed salts shorten the raw time alone: 900 x 0.75 = 675 and 900 x 0.5 = 450. The soft minute
// follows from there, giving 735 and 510, while the over-boiled limit stays at 1800.
TEST_F(BoilEggTest, StateFollowsTheTimeSinceTheEggWentIn) {
  const Salts speed = {EItemSioEffectEgg_Speed}, speedL = {EItemSioEffectEgg_Speed_L};
  const Salts both = {EItemSioEffectEgg_Speed, EItemSioEffectEgg_Speed_L};
  const std::vector<StateCase> cases = {
      {"just put in", 0, {}, kPlain, EEggState_Nama},
      {"a second before done", kJust - 1, {}, kPlain, EEggState_Nama},
      {"done time: soft", kJust, {}, kPlain, EEggState_Soft},
      {"last soft second", kJust + 59, {}, kPlain, EEggState_Soft},
      {"a minute later: done", kJust + 60, {}, kPlain, EEggState_Just},
      {"last done second", kOver - 1, {}, kPlain, EEggState_Just},
      {"over time", kOver, {}, kPlain, EEggState_Over},
      {"special soft", kJust, {}, kSpecial, EEggState_RareSoft},
      {"special done", kJust + 60, {}, kSpecial, EEggState_RareJust},
      {"special over", kOver, {}, kSpecial, EEggState_RareOver},
      {"speed: raw until 675", 674, speed, kPlain, EEggState_Nama},
      {"speed: soft at 675", 675, speed, kPlain, EEggState_Soft},
      {"speed: done at 735", 735, speed, kPlain, EEggState_Just},
      {"large speed: soft at 450", 450, speedL, kPlain, EEggState_Soft},
      {"large speed: done at 510", 510, speedL, kPlain, EEggState_Just},
      {"large speed: over time unchanged", kOver - 1, speedL, kPlain, EEggState_Just},
      {"large speed: over at 1800", kOver, speedL, kPlain, EEggState_Over},
      {"both speeds: the large one counts", 450, both, kPlain, EEggState_Soft},
  };
  for (const StateCase& c : cases) {
    BoilEgg* egg = eggAt(c.elapsed, c.salts, c.mubbo);
    EXPECT_EQ(egg->getState(), c.expected) << c.name;
    removeEgg(egg);
  }
}

TEST_F(BoilEggTest, TheGaugeCountsTheJustTimeDownToTheMomentTheEggLeavesRaw) {
  BoilEgg* plain = eggAt(0);
  BoilEgg* fast = eggAt(0, {EItemSioEffectEgg_Speed_L});
  EXPECT_EQ(plain->getTimeGauge()->getLabel()->getString(), "0:15:00");
  EXPECT_EQ(fast->getTimeGauge()->getLabel()->getString(), "0:07:30");
  EXPECT_FLOAT_EQ(plain->getTimeGauge()->getBar()->getScaleX(), TimeGauge::kBarScaleFull);
  // The large speed salt makes the raw time 450 s, so 449 s leave one second on the gauge. The
  // next second brings zero, a hidden bar and the soft state together, with the plain egg at 450
  // of 900 and half a bar.
  clock->advance(449);
  EXPECT_EQ(fast->getTimeGauge()->getLabel()->getString(), "0:00:01");
  EXPECT_EQ(fast->getState(), EEggState_Nama);
  clock->advance(1);
  EXPECT_EQ(fast->getTimeGauge()->getLabel()->getString(), "0:00:00");
  EXPECT_FALSE(fast->getTimeGauge()->getBar()->isVisible());
  EXPECT_EQ(fast->getState(), EEggState_Soft);
  EXPECT_EQ(plain->getTimeGauge()->getLabel()->getString(), "0:07:30");
  EXPECT_NEAR(plain->getTimeGauge()->getBar()->getScaleX(), TimeGauge::kBarScaleFull / 2, 1e-5);
}

TEST_F(BoilEggTest, AGaugeStopsAtZeroAndANewStartTimeRunsItAgain) {
  TimeGauge* gauge = TimeGauge::create(clock->now(), 10, engine::Color3B(255, 32, 112));
  scene->addChild(gauge);
  step();
  EXPECT_FLOAT_EQ(gauge->getBar()->getScaleX(), TimeGauge::kBarScaleFull);
  EXPECT_EQ(gauge->getBar()->getColor(), engine::Color3B(255, 32, 112));
  clock->advance(10);
  EXPECT_FALSE(gauge->IsCountDown());
  EXPECT_FALSE(gauge->getBar()->isVisible());
  EXPECT_EQ(gauge->getLabel()->getString(), "0:00:00");
  // A start 4 s in the past on a gauge of 10 s leaves 6 s, and the stopped gauge counts again.
  gauge->setStartTime(clock->now() - 4);
  step();
  EXPECT_TRUE(gauge->IsCountDown());
  EXPECT_EQ(gauge->getLabel()->getString(), "0:00:06");
}

// One roll: away is both the time since the egg became over-boiled and the time since its last
// update, so the whole absence counts.
struct SpoilCase {
  const char* name;
  Salts salts;
  time64 away;
  float draw;
  bool rots;
};

TEST_F(BoilEggTest, AnOverBoiledEggRollsForTheSecondsSinceItsLastUpdate) {
  // Kind 0 spoils at 1/810000 per frame: an hour away is a threshold of 3600 x 60 / 810000 = 0.267.
  const Salts notRot = {EItemSioEffectEgg_NotRot}, notRotL = {EItemSioEffectEgg_NotRot_L};
  // The egg rots when the draw is below the threshold. Half of 0.267 is 0.133, so 0.2 keeps the
  // egg and 0.1 rots it. The rot salt over 60 s gives 60 x 60 x 150 / 810000 = 0.667. A day gives
  // 6.4, above any draw, and no time gives 0, which a draw of 0 is not below.
  const std::vector<SpoilCase> cases = {
      {"an hour, draw below the threshold", {}, 3600, 0.2f, true},
      {"an hour, draw above it", {}, 3600, 0.3f, false},
      {"not-rot halves the chance", notRot, 3600, 0.2f, false},
      {"not-rot, draw below the half", notRot, 3600, 0.1f, true},
      {"large not-rot never rots", notRotL, 3600, 0.0f, false},
      {"rot salt: 150 times the chance", {EItemSioEffectEgg_Rot}, 60, 0.5f, true},
      {"no time passed: even a draw of 0 keeps it", {}, 0, 0.0f, false},
      {"a day away", {}, 86400, 0.99f, true},
      {"a day away with large not-rot", notRotL, 86400, 0.0f, false},
  };
  for (const SpoilCase& c : cases) {
    // Set first, because the roll happens inside eggAt during the first update.
    setDraw(c.draw);
    BoilEgg* egg = eggAt(kOver + c.away, c.salts, kPlain, c.away);
    EXPECT_EQ(egg->getState(), c.rots ? EEggState_Kusa : EEggState_Over) << c.name;
    removeEgg(egg);
  }
}

TEST_F(BoilEggTest, FramesWithoutTimeNeverRollAndEachSecondRollsOnce) {
  setDraw(0.0f);
  // A control with the same age and the same draw of 0, which the large not-rot salt has to keep
  // from rotting to the end.
  BoilEgg* kept = eggAt(kOver, {EItemSioEffectEgg_NotRot_L});
  BoilEgg* egg = eggAt(kOver);
  // Runs up to the last frame of the current second, so that the next single frame is the one that
  // crosses into a new second.
  clock->stepFrames(GameClock::kFramesPerSecond - clock->frameInSecond() - 1);
  EXPECT_EQ(egg->getState(), EEggState_Over) << "frames within one second draw nothing";
  clock->stepFrames(1);
  EXPECT_EQ(egg->getState(), EEggState_Kusa) << "the second that passed rolled, and 0 is below its chance";
  clock->advance(600);
  EXPECT_EQ(kept->getState(), EEggState_Over);
}

TEST_F(BoilEggTest, AClockThatGoesBackFollowsTheClockButNeverRots) {
  setDraw(0.0f);
  BoilEgg* over = eggAt(kOver + 100);
  BoilEgg* done = eggAt(kJust + 100);
  ASSERT_EQ(over->getState(), EEggState_Over);
  // The egg goes from 1900 s to 1850 s, still over time, and its last update now lies in the
  // future.
  clock->jump(-50);
  EXPECT_EQ(over->getState(), EEggState_Over) << "no roll for time that went backwards";
  // Another 400 s back puts the eggs at 1450 s and 550 s. The first is done again and the second
  // raw, so states other than rotten can be undone by the clock.
  clock->jump(-400);
  EXPECT_EQ(done->getState(), EEggState_Nama);
  EXPECT_EQ(over->getState(), EEggState_Just);
}

TEST_F(BoilEggTest, ALongAbsenceRotsARestoredEggUnlessItHasTheLargeNotRotSalt) {
  eggAt(0);
  eggAt(0, {EItemSioEffectEgg_NotRot_L});
  SaveData::getInstance()->Save();
  // The eggs point at records that the save data owns, so they leave the scene before the save is
  // reset.
  scene->removeAllChildren();

  SaveData::resetForTest();
  clock->jump(2 * 86400);
  // Two days give a threshold above 12, so even a draw of 0.99 rots the unsalted egg.
  setDraw(0.99f);
  // The first access after the reset loads the save again, so these are the stored records and not
  // the ones made above.
  const auto& records = SaveData::getInstance()->getBoilEgg();
  ASSERT_EQ(records.size(), 2u);
  BoilEgg* plain = addEgg(records[0].get());
  BoilEgg* salted = addEgg(records[1].get());
  settle();
  EXPECT_EQ(plain->getState(), EEggState_Kusa);
  EXPECT_EQ(salted->getState(), EEggState_Over);
}

TEST_F(BoilEggTest, RottingIsFinalClearsTheSaltsAndTheFactorsAndSavesOncePerChange) {
  setDraw(0.0f);
  // Ten seconds with the rot salt give a threshold of about 0.11, and the draw of 0 is below it.
  BoilEgg* egg = eggAt(kOver + 10, {EItemSioEffectEgg_Rot, EItemSioEffectEgg_Gold_L}, kPlain, 10);
  ASSERT_EQ(egg->getState(), EEggState_Kusa);
  EXPECT_EQ(egg->getEggData()->getInTime(), 0);
  for (int i = 0; i < EItemSioEffectEgg_Max; ++i) EXPECT_FALSE(egg->checkSalt(EItemSioEffectEgg(i)));
  EXPECT_TRUE(egg->getEffectList().empty());
  // With the salts cleared the spoil rate is back at the kind's own value, without the factor of
  // 150.
  EXPECT_FLOAT_EQ(egg->getSpoilRate(), ParameterBoilData::getBadPer(EItem_Tamago_00));
  EXPECT_FLOAT_EQ(egg->getGoldMultiplier(), BoilEgg::kGoldNormal);
  for (EEggState state : {EEggState_Nama, EEggState_Just, EEggState_RareKusa}) {
    egg->setState(state);
    EXPECT_EQ(egg->getState(), EEggState_Kusa);
  }
  EXPECT_EQ(egg->getEggTexture(), "kusa_egg_00.png");

  BoilEgg* raw = eggAt(0);
  // Counted from here because building the egg may have written too. The second call sets the
  // state the egg already has and must not write.
  const int writes = storage.writes;
  raw->setState(EEggState_Just);
  raw->setState(EEggState_Just);
  EXPECT_EQ(storage.writes, writes + 1);
}

TEST_F(BoilEggTest, ARevivedEggIsJustOverBoiledAndSaved) {
  setDraw(0.0f);
  BoilEgg* egg = eggAt(kOver + 10, {}, kSpecial, 10);
  ASSERT_EQ(egg->getState(), EEggState_RareKusa);
  // The draw of 0 that rotted the egg would rot it again at the next roll, so it is raised before
  // the revival.
  setDraw(0.5f);
  const int writes = storage.writes;
  egg->revivedEgg();
  EXPECT_EQ(storage.writes, writes + 1);
  EXPECT_EQ(egg->getState(), EEggState_RareOver);
  // The in-time was 0 while rotten. It is set so that exactly 1800 s have passed, the first moment
  // of the over-boiled state.
  EXPECT_EQ(egg->getEggData()->getInTime(), clock->now() - kOver);
  EXPECT_EQ(egg->getEggTexture(), "egg_rare_00.png");
  EXPECT_EQ(egg->getShellTexture(), "egg_r_over_00.png");
  clock->stepFrames(1);
  EXPECT_EQ(egg->getState(), EEggState_RareOver);
}

TEST_F(BoilEggTest, EachSaltActsOnlyWhereItChangesSomething) {
  struct At {
    const char* name;
    time64 elapsed;
    float draw;
  };
  const std::vector<At> states = {{"raw", 0, 0.5f},
                                  {"soft", kJust, 0.5f},
                                  {"done", kJust + 60, 0.5f},
                                  {"over", kOver, 0.5f},
                                  {"rotten", kOver + 10, 0.0f}};
  for (const At& at : states) {
    for (int s = 0; s < EItemSioEffectEgg_Max; ++s) {
      const EItemSioEffectEgg salt = EItemSioEffectEgg(s);
      setDraw(at.draw);
      // Only the rotten case has time to roll for: 1810 s old and 10 s since its update. The
      // others pass 0, so their state comes from their age alone.
      BoilEgg* egg = eggAt(at.elapsed, {}, kPlain, at.elapsed > kOver ? 10 : 0);
      const bool rotten = egg->getState() == EEggState_Kusa;
      const bool info = BoilEgg::getEffectKind(salt) == ESaltEffect_Info;
      // A rotten egg takes no salt, and info salts work on raw eggs alone, since they tell about a
      // character still to come out.
      const bool expected = !rotten && (!info || egg->getState() == EEggState_Nama);
      EXPECT_EQ(egg->addEggSalt(salt), expected) << at.name << " salt " << s;
      EXPECT_EQ(egg->checkSalt(salt), expected) << at.name << " salt " << s;
      // Asked after the attempt, so it is true exactly where the effect is not on the egg. It does
      // not look at the state: a rotten egg still answers true although addEggSalt refuses.
      EXPECT_EQ(egg->canPutInSalt(BoilEgg::getEffectKind(salt)), !expected) << at.name << " salt " << s;
      EXPECT_FALSE(egg->addEggSalt(salt)) << at.name << " salt " << s << " twice";
      removeEgg(egg);
    }
  }
}

TEST_F(BoilEggTest, SaltValuesKeepTheStrongerWhateverTheOrderAndARestartGivesTheSameEgg) {
  struct Order {
    Salts salts;
    float timeFactor;
    float gold;
  };
  const std::vector<Order> orders = {
      {{EItemSioEffectEgg_Speed_L, EItemSioEffectEgg_Speed}, 0.5f, 1.0f},
      {{EItemSioEffectEgg_Speed, EItemSioEffectEgg_Speed_L}, 0.5f, 1.0f},
      {{EItemSioEffectEgg_Gold_L, EItemSioEffectEgg_Gold}, 1.0f, 10.0f},
      {{EItemSioEffectEgg_Gold, EItemSioEffectEgg_Gold_L}, 1.0f, 10.0f},
  };
  for (const Order& order : orders) {
    BoilEgg* egg = eggAt(0);
    for (EItemSioEffectEgg salt : order.salts) egg->addEggSalt(salt);
    EXPECT_FLOAT_EQ(egg->getTimeFactor(), order.timeFactor);
    EXPECT_FLOAT_EQ(egg->getGoldMultiplier(), order.gold);
    // Built from the same record while the first egg is still there. Its factors come from the
    // stored flags, so the order in which the salts were added is lost and must not matter.
    BoilEgg* restored = BoilEgg::create(egg->getEggData(), 0);
    EXPECT_FLOAT_EQ(restored->getTimeFactor(), order.timeFactor) << "restored in flag order";
    EXPECT_FLOAT_EQ(restored->getGoldMultiplier(), order.gold);
    removeEgg(egg);
  }
  // A pot salt is stored as the large egg salt of the same effect, here with 150 times the kind's
  // spoil rate.
  BoilEgg* rot = eggAt(0);
  rot->addPotSalt(EItemSioEffectPot_Rot);
  EXPECT_TRUE(rot->checkSalt(EItemSioEffectEgg_Rot_L));
  EXPECT_FLOAT_EQ(rot->getSpoilRate(), 150 * ParameterBoilData::getBadPer(EItem_Tamago_00));

  BoilEgg* done = eggAt(kJust + 60, {EItemSioEffectEgg_Speed_L});
  done->addEggSalt(EItemSioEffectEgg_Speed);
  clock->stepFrames(1);
  EXPECT_EQ(done->getState(), EEggState_Just) << "a small speed salt never slows a large-salted egg";
}

TEST_F(BoilEggTest, PotSaltsGiveTheLargeEggSaltAndInfoOnlyToRawEggs) {
  BoilEgg* raw = eggAt(0);
  BoilEgg* done = eggAt(kJust + 60);
  // Both eggs get the whole range of pot salts, so the one difference left between them is the
  // info salt that the done egg refuses.
  for (int p = 0; p < EItemSioEffectPot_Max; ++p) {
    raw->addPotSalt(EItemSioEffectPot(p));
    done->addPotSalt(EItemSioEffectPot(p));
  }
  for (EItemSioEffectEgg large :
       {EItemSioEffectEgg_Speed_L, EItemSioEffectEgg_NotRot_L, EItemSioEffectEgg_Gold_L,
        EItemSioEffectEgg_Info_L, EItemSioEffectEgg_Rot_L}) {
    EXPECT_TRUE(raw->checkSalt(large)) << large;
    EXPECT_EQ(done->checkSalt(large), large != EItemSioEffectEgg_Info_L) << large;
  }
  EXPECT_FALSE(raw->checkSalt(EItemSioEffectEgg_Speed));
  // One entry per effect, in the order the pot salts were added.
  EXPECT_EQ(raw->getEffectList(),
            (std::vector<ESaltEffect>{ESaltEffect_Speed, ESaltEffect_NotRot, ESaltEffect_Gold,
                                      ESaltEffect_Info, ESaltEffect_Rot}));
}

TEST_F(BoilEggTest, TheInfoIconFadesInAfterTheEffectPassAndLeavesForGoodAtTheNextState) {
  // At 840 s the egg is still raw, as the info salt requires, with a minute to go until soft.
  BoilEgg* egg = eggAt(kJust - 60);
  egg->addEggSalt(EItemSioEffectEgg_Info);
  EXPECT_EQ(egg->getInfoIcon(), nullptr);
  clock->stepFrames(30);
  ASSERT_NE(egg->getInfoIcon(), nullptr) << "shown at the next effect pass, within 29 frames";
  EXPECT_EQ(egg->getInfoIcon()->getOpacity(), 0);
  // The icon starts fully transparent, so its opacity is read again only after enough frames for
  // the fade to finish.
  clock->stepFrames(61 + 30);
  EXPECT_EQ(egg->getInfoIcon()->getOpacity(), 255);
  // Takes the egg past 900 s. Leaving the raw state clears the salt flag as well as the icon, so
  // the later effect passes have nothing to show.
  clock->advance(60);
  EXPECT_EQ(egg->getState(), EEggState_Soft);
  EXPECT_EQ(egg->getInfoIcon(), nullptr);
  EXPECT_FALSE(egg->checkSalt(EItemSioEffectEgg_Info));
  clock->stepFrames(60);
  EXPECT_EQ(egg->getInfoIcon(), nullptr) << "the icon does not come back";
}

TEST_F(BoilEggTest, ADelayedEggStandsStillUntilItsDelayHasPassed) {
  SaveDataBoilEgg* record = addRecord(EItem_Tamago_00, kJust + 60);
  record->setMubbo(static_cast<EItemMubbo>(kPlain));
  record->setSaltEffect(EItemSioEffectEgg_Speed, true);
  // Added without eggAt, whose settle would already use up frames of the delay.
  BoilEgg* egg = addEgg(record, 0.5f);
  // At 60 frames a second this is the whole 0.5 s. By its age the egg is long done, yet it still
  // shows the raw state it was made with.
  clock->stepFrames(30);
  EXPECT_EQ(egg->getState(), EEggState_Nama);
  EXPECT_EQ(egg->getChildrenCount(), 2u) << "egg sprite and gauge only: no effect yet";
  clock->stepFrames(2);
  EXPECT_EQ(egg->getState(), EEggState_Just);
  EXPECT_GT(egg->getChildrenCount(), 2u);
}

TEST_F(BoilEggTest, DebugSwitchesBoilADecidedEggAtOnce) {
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_SoftBoil, true);
  EXPECT_EQ(eggAt(0)->getState(), EEggState_Soft);
  // Switched off first, so that the second egg is decided by the other switch alone.
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_SoftBoil, false);
  DebugSaveData::getInstance()->setFlg(EDebugSaveData_Boil, true);
  EXPECT_EQ(eggAt(0)->getState(), EEggState_Over);
}

TEST_F(BoilEggTest, DamagedRecordsAreDroppedAndNeverShown) {
  SaveData* save = SaveData::getInstance();
  SaveDataBoilEgg* good = addRecord(EItem_Tamago_01, 0);
  // A record needs both a kind and a state. This one lacks the kind and the next lacks the state,
  // and either gap alone makes create return null.
  SaveDataBoilEgg* noKind = save->addBoilEgg();
  noKind->setStatus(EEggState_Nama);
  SaveDataBoilEgg* noState = save->addBoilEgg();
  noState->setKind(EItem_Tamago_02);
  EXPECT_EQ(BoilEgg::create(noKind, 0), nullptr);
  EXPECT_EQ(BoilEgg::create(noState, 0), nullptr);
  EXPECT_EQ(BoilEgg::dropDamagedRecords(), 2);
  ASSERT_EQ(save->getBoilEgg().size(), 1u);
  // The vector holds owning pointers, so removing its neighbours leaves the good record at the
  // same address.
  EXPECT_EQ(save->getBoilEgg()[0].get(), good);
  EXPECT_FALSE(save->isDirty()) << "saved";
}

TEST_F(BoilEggTest, ImagesFollowTheStateAndKind) {
  struct Look {
    EItemTamago kind;
    EEggState state;
    const char* egg;
    const char* shell;
  };
  // A soft egg keeps the raw egg picture and changes just the shell. Rotten eggs share one picture
  // for both, 00 for plain and 01 for special, except that kind 7 shows 00 even when special.
  const std::vector<Look> looks = {
      {EItem_Tamago_03, EEggState_Nama, "egg_nama_03.png", "egg_nama_03.png"},
      {EItem_Tamago_03, EEggState_Soft, "egg_nama_03.png", "egg_soft_03.png"},
      {EItem_Tamago_05, EEggState_RareJust, "egg_rare_05.png", "egg_r_just_05.png"},
      {EItem_Tamago_02, EEggState_Kusa, "kusa_egg_00.png", "kusa_egg_00.png"},
      {EItem_Tamago_02, EEggState_RareKusa, "kusa_egg_01.png", "kusa_egg_01.png"},
      {EItem_Tamago_07, EEggState_RareKusa, "kusa_egg_00.png", "kusa_egg_00.png"},
  };
  for (const Look& look : looks) {
    SaveDataBoilEgg* record = addRecord(look.kind, 0);
    record->setStatus(look.state);
    // The egg is not put into the scene, so no update replaces the state set on the record with
    // one worked out from its age.
    BoilEgg* egg = BoilEgg::create(record, 0);
    EXPECT_EQ(egg->getEggTexture(), look.egg);
    EXPECT_EQ(egg->getShellTexture(), look.shell);
    SaveData::getInstance()->delBoilEgg(record);
  }
}

}  // namespace
