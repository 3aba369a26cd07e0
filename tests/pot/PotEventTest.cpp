/*
 * Checks which events are due on entering the pot scene, in what order, and what each one grants.
 * A test writes holdings, owned pots and read flags into SaveData, then walks a PotEvent:
 * initEvent() finds the first due event, payEvent() grants and saves it, nextEvent() moves on
 * until ShowUi and then Idle. Paying and moving on are separate steps, so an event can be passed
 * unpaid and is then due again on the next entry. Restarts between the steps show what had really
 * reached the file.
 */
#include "game/pot/PotEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "tests/data/DataFixture.h"

namespace {

// A committed new game whose boiling pot and holdings each test sets.
class PotEventTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    committed();
  }
  // Holds the first `kinds` characters of the pot's main (or hidden) set, `copies` each, and saves.
  void hold(EItemPot pot, int kinds, bool hidden = false, int copies = 1) {
    const auto& list = hidden ? save()->getMubboUra() : save()->getMubbo();
    const int first = ParameterPotData::getStartMubboIndex(pot);
    for (int i = 0; i < kinds; ++i) list[first + i]->setHoldrNum(copies);
    save()->SaveSetFlag();
    save()->SaveDataDoIfFlag();
  }
  // A full set also meets the six kinds needed for the first hidden pot, so that event can follow
  // the completion.
  void holdAll(EItemPot pot, bool hidden = false) {
    hold(pot, ParameterPotData::getPotMubboMaxNum(pot), hidden);
  }
  // Ownership and the boiling pot are set together, because the pot being boiled is the one whose
  // sets the completion checks look at.
  void boilIn(EItemPot pot) {
    save()->setPot(pot, true);
    save()->getBoilPot()->setPot(pot);
    save()->SaveDataDoIfFlag();
  }
  // The whole event list of a fresh entry.
  static std::vector<EEventKind> events() {
    // Walks the list without paying, so nothing is granted and the same events are due afterwards.
    // The loop ends only at Idle, so a list that never reached it would hang the test.
    PotEvent event;
    std::vector<EEventKind> list{event.initEvent()};
    while (list.back() != EEventKind_Idle) {
      event.nextEvent();
      list.push_back(event.getEvent());
    }
    return list;
  }
  // What the store holds of every event's grant, as one comparable row.
  struct Granted {
    bool compRead, uraPot0, uraPot0Read, pot1;
    int money, bombs;
    bool operator==(const Granted& o) const {
      return compRead == o.compRead && uraPot0 == o.uraPot0 && uraPot0Read == o.uraPot0Read &&
             pot1 == o.pot1 && money == o.money && bombs == o.bombs;
    }
  };
  // The braces fill Granted by position, so the order here must match its fields; two bools
  // swapped would still compile.
  static Granted granted() {
    SaveData* s = save();
    return {s->getFlg(ERead_PotComp_00),
            s->getUraPot(EItem_UraPot_00),
            s->getFlg(ERead_Get_UraPot_00),
            s->getPot(EItem_Pot_01),
            s->getMoney(),
            s->getKaramukiNum()};
  }
};

TEST_F(PotEventTest, ACompleteSetTheFirstHiddenPotAndANewPotPlayInOrderEachPayingOnceAndSurvivingAKill) {
  boilIn(EItem_Pot_00);
  holdAll(EItem_Pot_00);
  const int money = save()->getMoney();
  const int bombs = save()->getKaramukiNum();
  const std::vector<EEventKind> due = {EEventKind_PotComp, EEventKind_GetUraPot_00, EEventKind_GetPot,
                                       EEventKind_ShowUi, EEventKind_Idle};
  ASSERT_EQ(events(), due);

  // After each event's payment the store, as a restart reads it, holds exactly the grants so far.
  const Granted kAfter[] = {
      {true, false, false, false, money + PotEvent::kCompBills, bombs},
      {true, true, true, false, money + PotEvent::kCompBills, bombs},
      {true, true, true, true, money + PotEvent::kCompBills, bombs + PotEvent::kNewPotBombs},
  };
  // This object lives through the restarts, so it keeps walking the list it began while the store
  // is reloaded beneath it.
  PotEvent event;
  event.initEvent();
  for (const Granted& expected : kAfter) {
    SCOPED_TRACE(event.getEvent());
    // Nothing of this event reaches the file before it pays: a kill now replays it.
    save()->SaveDataDoIfFlag();
    const Granted before = granted();
    restart();
    EXPECT_EQ(granted(), before);
    // A fresh entry after the restart must begin with the very event not yet paid, neither an
    // earlier one nor the one after it.
    EXPECT_EQ(events().front(), event.getEvent());

    EXPECT_TRUE(event.payEvent());
    // The second call must refuse by itself, since nextEvent() has not yet moved the object on.
    EXPECT_FALSE(event.payEvent()) << "paid twice";
    // The payment writes the file itself; no SaveDataDoIfFlag() is called between it and the
    // restart.
    EXPECT_FALSE(save()->isDirty());
    restart();
    EXPECT_EQ(granted(), expected);
    event.nextEvent();
  }
  EXPECT_EQ(event.getEvent(), EEventKind_ShowUi);
  // ShowUi carries no grant, so payEvent() reports false for it.
  EXPECT_FALSE(event.payEvent());
  EXPECT_TRUE(save()->getQuest()->getQuestAppear(EQuest_Bomb));
  EXPECT_TRUE(save()->getQuest()->getQuestAppear(EQuest_Pot_01_50));
  // Nothing replays on the next visit.
  EXPECT_EQ(events(), (std::vector<EEventKind>{EEventKind_ShowUi, EEventKind_Idle}));
}

TEST_F(PotEventTest, TheHiddenSetCompletesOnItsOwnAndPaysTwentyFive) {
  boilIn(EItem_Pot_02);
  save()->setUraPot(EItem_UraPot_00, true);
  // Hidden pot 0 is owned and already announced, so it adds no event and the hidden set's
  // completion stands alone in the list.
  save()->setFlg(ERead_Get_UraPot_00, true);
  holdAll(EItem_Pot_02, true);
  ASSERT_EQ(events(), (std::vector<EEventKind>{EEventKind_UraPotComp, EEventKind_ShowUi, EEventKind_Idle}));
  const int money = save()->getMoney();
  PotEvent event;
  event.initEvent();
  EXPECT_TRUE(event.payEvent());
  // The money is read after a restart, which shows that the bills were saved and not just added in
  // memory.
  EXPECT_EQ(restart()->getMoney(), money + PotEvent::kUraCompBills);
  EXPECT_TRUE(save()->getFlg(ERead_UraPotComp_02));
  // The set is still complete; the read flag set by the payment is what stops the event from
  // coming again.
  EXPECT_FALSE(PotEvent::checkComp(true));
}

TEST_F(PotEventTest, TheFirstHiddenPotNeedsSixDifferentMainSetCharacters) {
  boilIn(EItem_Pot_03);
  // One kind with nine copies would pass the limit of six if copies were counted.
  hold(EItem_Pot_03, 1, false, 9);
  EXPECT_FALSE(PotEvent::checkGetFirstUraPot()) << "copies are not kinds";
  // hold() sets counts and does not add, so this leaves five kinds with one copy each, one kind
  // short. The six hidden ones on the next line must not fill the gap.
  hold(EItem_Pot_03, 5);
  hold(EItem_Pot_03, 6, true);
  EXPECT_FALSE(PotEvent::checkGetFirstUraPot()) << "the hidden set does not count";
  hold(EItem_Pot_03, 6);
  EXPECT_TRUE(PotEvent::checkGetFirstUraPot());
  // The read flag alone ends the check, though hidden pot 0 itself was not granted here.
  save()->setFlg(ERead_Get_UraPot_00, true);
  EXPECT_FALSE(PotEvent::checkGetFirstUraPot());
}

TEST_F(PotEventTest, ANewPotComesOnlyUpToPotFourAndNeverAfterTheFifthComic) {
  struct Case {
    EItemPot pot;
    bool theater5;
    bool nextOwned;
    bool due;
  };
  // The rows take the lowest and the highest pot that can give a new one, pot 5 just past the
  // limit, then pot 2 blocked once by the comic and once by already owning pot 3.
  const Case kCases[] = {
      {EItem_Pot_00, false, false, true},  {EItem_Pot_04, false, false, true},
      {EItem_Pot_05, false, false, false}, {EItem_Pot_02, true, false, false},
      {EItem_Pot_02, false, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "pot " << c.pot << " comic " << c.theater5 << " owned "
                                    << c.nextOwned);
    // Each row starts from a cleared save; otherwise the pots and characters of the row before
    // would count as well.
    SaveData::resetForTest();
    save()->DataClear();
    boilIn(c.pot);
    // Holds exactly the needed number, so the rows that expect no event fail for their own reason
    // and not for lack of characters.
    hold(c.pot, ParameterPotData::getNextPotNum(c.pot));
    // Without this flag the first hidden pot, which comes before a new pot in the list, could take
    // the front place compared below.
    save()->setFlg(ERead_Get_UraPot_00, true);
    save()->getTheater()->setTheater(ETheater_05, c.theater5);
    if (c.nextOwned) save()->setPot(static_cast<EItemPot>(c.pot + 1), true);
    const std::vector<EEventKind> list = events();
    EXPECT_EQ(list.front() == EEventKind_GetPot, c.due);
  }
  SaveData::resetForTest();
  save()->DataClear();
  boilIn(EItem_Pot_01);
  hold(EItem_Pot_01, ParameterPotData::getNextPotNum(EItem_Pot_01) - 1);
  EXPECT_FALSE(PotEvent::checkGetNewPot(EItem_Pot_01)) << "one short";
}

TEST_F(PotEventTest, ShopHiddenPotsOneToFiveEachAnnounceOnceInOrder) {
  boilIn(EItem_Pot_00);
  save()->setFlg(ERead_Get_UraPot_00, true);
  // The pots are granted out of order on purpose: the list must still announce 2 before 5, by pot
  // number.
  for (EItemUraPot u : {EItem_UraPot_05, EItem_UraPot_02, EItem_UraPot_06}) save()->setUraPot(u, true);
  PotEvent event;
  EXPECT_EQ(event.initEvent(), EEventKind_GetUraPot_00 + 2);
  EXPECT_TRUE(event.payEvent());
  event.nextEvent();
  EXPECT_EQ(event.getEvent(), EEventKind_GetUraPot_00 + 5);
  // Pot 5 is passed without being paid, so the restart below finds it still due.
  event.nextEvent();
  EXPECT_EQ(event.getEvent(), EEventKind_ShowUi) << "hidden pot 6 is not announced";
  restart();
  // True here means already announced, the opposite sense to checkGetFirstUraPot(), where true
  // means due. Paying pot 2 also saved the ownership of pot 5, or pot 5 could not lead the list
  // after the restart.
  EXPECT_TRUE(PotEvent::checkGetUraPot(EItem_UraPot_02));
  EXPECT_FALSE(PotEvent::checkGetUraPot(EItem_UraPot_05)) << "not paid yet";
  EXPECT_EQ(events().front(), EEventKind_GetUraPot_00 + 5);
}

TEST_F(PotEventTest, TheBombQuestGetsItsNewMarkOnlyWhileNotReleased) {
  for (bool released : {false, true}) {
    SCOPED_TRACE(released);
    SaveData::resetForTest();
    save()->DataClear();
    // Having a bomb before the event stands for the released case. The count is set before the
    // payment, because the new pot brings bombs of its own.
    save()->setKaramukiNum(released ? 1 : 0);
    save()->setFlg(ERead_Get_UraPot_00, true);
    boilIn(EItem_Pot_00);
    hold(EItem_Pot_00, ParameterPotData::getNextPotNum(EItem_Pot_00));
    PotEvent event;
    ASSERT_EQ(event.initEvent(), EEventKind_GetPot);
    event.payEvent();
    EXPECT_EQ(save()->getQuest()->getQuestAppear(EQuest_Bomb), !released);
    // The bombs are added in both cases; only the quest's mark depends on the earlier count.
    EXPECT_EQ(save()->getKaramukiNum(), (released ? 1 : 0) + PotEvent::kNewPotBombs);
  }
}

TEST_F(PotEventTest, ReadKindsAndEventKindsMapOntoEachOther) {
  EXPECT_EQ(PotEvent::getReadKindPotComp(EItem_Pot_03), ERead_PotComp_03);
  EXPECT_EQ(PotEvent::getReadKindUraPotComp(EItem_Pot_03), ERead_UraPotComp_03);
  EXPECT_EQ(PotEvent::getReadKindUraPotGet(EItem_UraPot_04), ERead_Get_UraPot_04);
  // The two ranges run in parallel, so the offset carries over: ERead_Get_UraPot_03 gives
  // EEventKind_GetUraPot_00 + 3.
  for (int k = ERead_Get_UraPot_00; k <= ERead_Get_UraPot_09; ++k) {
    EXPECT_EQ(PotEvent::getEventKind(static_cast<EReadKind>(k)),
              EEventKind_GetUraPot_00 + k - ERead_Get_UraPot_00);
  }
  // Read kinds outside the hidden-pot range, among them both kinds of completion, fall back to
  // ShowUi.
  for (EReadKind k : {ERead_PotComp_09, ERead_Complete, ERead_UraPotComp_00, ERead_Max}) {
    EXPECT_EQ(PotEvent::getEventKind(k), EEventKind_ShowUi);
  }
}

TEST_F(PotEventTest, APotOutsideTheTablesIsNeverCompleteNorDue) {
  // Pot 8 lies past the sets the tables describe, and EItem_Pot_Max is no pot at all. Both must
  // answer false, which leaves ShowUi as the first event.
  save()->getBoilPot()->setPot(EItem_Pot_08);
  EXPECT_FALSE(PotEvent::checkComp(false));
  EXPECT_FALSE(PotEvent::checkComp(true));
  EXPECT_FALSE(PotEvent::checkGetNewPot(EItem_Pot_Max));
  EXPECT_EQ(PotEvent().initEvent(), EEventKind_ShowUi);
}

}  // namespace
