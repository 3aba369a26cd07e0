#pragma once

#include <vector>

#include "game/data/SaveDataEnums.h"

// What the pot scene plays before it becomes interactive, in list order.
enum EEventKind : int {
  EEventKind_PotComp,       // the boiling pot's main set is complete
  EEventKind_UraPotComp,    // the boiling pot's hidden set is complete
  EEventKind_GetUraPot_00,  // hidden pot 0-9 obtained: EEventKind_GetUraPot_00 + hidden pot
  EEventKind_GetUraPot_09 = EEventKind_GetUraPot_00 + 9,
  EEventKind_GetPot,  // the pot after the boiling pot obtained
  EEventKind_ShowUi,  // show the scene's controls
  EEventKind_Idle,    // the end of the list
};

// Decides the pot events due on entering the pot scene and grants what each gives. The list is built
// without touching the save; each event's read flag, ownership and reward are written together by
// payEvent(), so a save in between never keeps a flag without its reward.
class PotEvent {
 public:
  PotEvent() = default;
  virtual ~PotEvent() = default;

  // Builds the event list from the save and returns its first event (at least the controls and idle).
  EEventKind initEvent();
  // The event at the cursor; idle past the end.
  EEventKind getEvent() const;
  // Advances the cursor by one (never past the idle end).
  void nextEvent();
  // Grants the current event: read flag, ownership, bills, bombs and quest marks, then saves. Once per
  // event; false when it had been paid already or gives nothing.
  bool payEvent();

  // True when the boiling pot's main (or hidden) set is held in full and its completion was not yet read.
  static bool checkComp(bool hidden);
  // True when 6 or more different main-set characters of the boiling pot are held and the first hidden
  // pot has not been given yet.
  static bool checkGetFirstUraPot();
  // True when enough different main-set characters of `pot` are held for the pot after it, that pot is
  // not owned and comic 5 has not been obtained.
  static bool checkGetNewPot(EItemPot pot);
  // True once hidden pot `pot` has been announced.
  static bool checkGetUraPot(EItemUraPot pot);

  static EReadKind getReadKindPotComp(EItemPot pot);
  static EReadKind getReadKindUraPotComp(EItemPot pot);
  static EReadKind getReadKindUraPotGet(EItemUraPot pot);
  // The hidden-pot event of a hidden-pot read flag; the controls event for any other flag.
  static EEventKind getEventKind(EReadKind kind);

  // Different characters of `pot` held in the main (or hidden) set.
  static int getHeldKinds(EItemPot pot, bool hidden);
  // The pot whose characters are in the boiling pot now.
  static EItemPot boilingPot();

  // Hidden pots after the first that the shop sells and that announce themselves once.
  static constexpr int kShopUraPotFirst = 1;
  static constexpr int kShopUraPotLast = 5;
  // The last pot that still grants a next pot.
  static constexpr EItemPot kLastPotWithNext = EItem_Pot_04;
  static constexpr int kFirstUraPotKinds = 6;
  static constexpr int kCompBills = 50;
  static constexpr int kUraCompBills = 25;
  static constexpr int kNewPotBombs = 20;
  // The comic after which no pot is given any more.
  static constexpr ETheater kLastTheater = ETheater_05;

 private:
  // Grants one event's flags, ownership and rewards without saving.
  static void grant(EEventKind kind);

  std::vector<EEventKind> mEvents;
  int mCursor = 0;
  // The cursor position whose event has been paid; -1 for none.
  int mPaidAt = -1;
};
