/*
 * Works out from the save which events are due when the pot scene opens, then grants them one by
 * one. initEvent() fills an ordered list through the check functions, which read the save without
 * changing it; getEvent() and nextEvent() walk that list with a cursor. payEvent() hands the
 * current kind to grant(), which writes flags, ownership and rewards, and then saves. The boiling
 * pot is read afresh for every check and grant, so it must not change between building the list
 * and paying its entries.
 */
#include "game/pot/PotEvent.h"

#include "game/data/ParameterPotData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"

namespace {

SaveData* save() {
  return SaveData::getInstance();
}

bool validPot(int pot) {
  return pot >= 0 && pot < EItem_Pot_Max;
}

}  // namespace

EItemPot PotEvent::boilingPot() {
  return static_cast<EItemPot>(save()->getBoilPot()->getPot());
}

int PotEvent::getHeldKinds(EItemPot pot, bool hidden) {
  if (!validPot(pot)) return 0;
  const auto& list = hidden ? save()->getMubboUra() : save()->getMubbo();
  const int first = ParameterPotData::getStartMubboIndex(pot);
  // A pot's characters occupy consecutive rows: first 20 with 10 characters covers rows 20 to 29.
  // A list shorter than that ends the count early, and a character held five times still adds one.
  const int end = first + ParameterPotData::getPotMubboMaxNum(pot);
  int held = 0;
  for (int i = first; i < end && i < static_cast<int>(list.size()); ++i) {
    if (list[i]->getHoldrNum() > 0) ++held;
  }
  return held;
}

EReadKind PotEvent::getReadKindPotComp(EItemPot pot) {
  return static_cast<EReadKind>(ERead_PotComp_00 + pot);
}

EReadKind PotEvent::getReadKindUraPotComp(EItemPot pot) {
  return static_cast<EReadKind>(ERead_UraPotComp_00 + pot);
}

EReadKind PotEvent::getReadKindUraPotGet(EItemUraPot pot) {
  return static_cast<EReadKind>(ERead_Get_UraPot_00 + pot);
}

EEventKind PotEvent::getEventKind(EReadKind kind) {
  // Reverses getReadKindUraPotGet(): ERead_Get_UraPot_00 + 3 becomes EEventKind_GetUraPot_00 + 3.
  // Both enums must therefore keep their ten values consecutive.
  if (kind < ERead_Get_UraPot_00 || kind > ERead_Get_UraPot_09) return EEventKind_ShowUi;
  return static_cast<EEventKind>(EEventKind_GetUraPot_00 + (kind - ERead_Get_UraPot_00));
}

bool PotEvent::checkComp(bool hidden) {
  const EItemPot pot = boilingPot();
  if (!validPot(pot)) return false;
  if (save()->getFlg(hidden ? getReadKindUraPotComp(pot) : getReadKindPotComp(pot))) return false;
  const int size = ParameterPotData::getPotMubboMaxNum(pot);
  // A pot whose rows run past the character list can never be complete.
  if (size <= 0 || ParameterPotData::getStartMubboIndex(pot) + size > EItemMubbo_Max) return false;
  return getHeldKinds(pot, hidden) == size;
}

bool PotEvent::checkGetFirstUraPot() {
  if (save()->getFlg(getReadKindUraPotGet(EItem_UraPot_00))) return false;
  // An invalid boiling pot counts as 0 held, so it fails this test without a check of its own.
  return getHeldKinds(boilingPot(), false) >= kFirstUraPotKinds;
}

bool PotEvent::checkGetNewPot(EItemPot pot) {
  if (!validPot(pot)) return false;
  if (save()->getTheater()->getTheater(kLastTheater)) return false;
  if (save()->getPot(static_cast<EItemPot>(pot + 1))) return false;
  return getHeldKinds(pot, false) >= ParameterPotData::getNextPotNum(pot);
}

bool PotEvent::checkGetUraPot(EItemUraPot pot) {
  return save()->getFlg(getReadKindUraPotGet(pot));
}

EEventKind PotEvent::initEvent() {
  mEvents.clear();
  mCursor = 0;
  mPaidAt = -1;
  if (checkComp(false)) mEvents.push_back(EEventKind_PotComp);
  if (checkComp(true)) mEvents.push_back(EEventKind_UraPotComp);
  if (checkGetFirstUraPot()) mEvents.push_back(EEventKind_GetUraPot_00);
  for (int u = kShopUraPotFirst; u <= kShopUraPotLast; ++u) {
    const auto ura = static_cast<EItemUraPot>(u);
    // Owned but not yet announced means it was bought since the last visit; the flag that grant()
    // sets stops a repeat.
    if (!checkGetUraPot(ura) && save()->getUraPot(ura)) {
      mEvents.push_back(static_cast<EEventKind>(EEventKind_GetUraPot_00 + u));
    }
  }
  const EItemPot pot = boilingPot();
  // The upper bound is tested before checkGetNewPot() because that call looks up pot + 1: from
  // EItem_Pot_04 it asks for the pot after it, and from later pots it is not called.
  if (validPot(pot) && pot <= kLastPotWithNext && checkGetNewPot(pot)) mEvents.push_back(EEventKind_GetPot);
  mEvents.push_back(EEventKind_ShowUi);
  mEvents.push_back(EEventKind_Idle);
  return getEvent();
}

EEventKind PotEvent::getEvent() const {
  if (mCursor < 0 || mCursor >= static_cast<int>(mEvents.size())) return EEventKind_Idle;
  return mEvents[mCursor];
}

void PotEvent::nextEvent() {
  if (mCursor < static_cast<int>(mEvents.size())) ++mCursor;
}

bool PotEvent::payEvent() {
  const EEventKind kind = getEvent();
  // The paid position is compared with the cursor, so a second call for the same entry returns
  // false and grants nothing. PotScene relies on this: it pays a hidden pot on OK and calls again
  // when the event ends.
  if (mPaidAt == mCursor || kind == EEventKind_ShowUi || kind == EEventKind_Idle) return false;
  mPaidAt = mCursor;
  grant(kind);
  save()->SaveDataDoIfFlag();
  return true;
}

void PotEvent::grant(EEventKind kind) {
  SaveData* s = save();
  const EItemPot pot = boilingPot();
  switch (kind) {
    case EEventKind_PotComp:
      s->setFlg(getReadKindPotComp(pot), true);
      s->addMoney(kCompBills);
      return;
    case EEventKind_UraPotComp:
      s->setFlg(getReadKindUraPotComp(pot), true);
      s->addMoney(kUraCompBills);
      return;
    case EEventKind_GetPot: {
      const auto next = static_cast<EItemPot>(pot + 1);
      const bool firstNewPot = next == EItem_Pot_01;
      // Asked before setPot(), so the answer describes the save as it was before this grant.
      const bool bombQuestNew = firstNewPot && !Quest::isRelease(EQuest_Bomb);
      s->setPot(next, true);
      if (firstNewPot) s->addKaramukiNum(kNewPotBombs);
      // Quest marks save at once, so they come after everything else this event grants.
      if (bombQuestNew) Quest::setIsGetNewQuest(EQuest_Bomb);
      // Each new pot opens its first collection quest.
      if (next >= EItem_Pot_01 && next <= EItem_Pot_09) {
        Quest::setIsGetNewQuest(static_cast<EQuest>(EQuest_Pot_00_50 + next));
      }
      return;
    }
    default:
      break;
  }
  // Hidden pots 1 to 8 have no named enumerator, so the whole range is handled here after the
  // switch.
  if (kind >= EEventKind_GetUraPot_00 && kind <= EEventKind_GetUraPot_09) {
    const auto ura = static_cast<EItemUraPot>(kind - EEventKind_GetUraPot_00);
    // The first hidden pot is a gift; the others were bought in the shop.
    if (ura == EItem_UraPot_00) s->setUraPot(ura, true);
    s->setFlg(getReadKindUraPotGet(ura), true);
  }
}
