#pragma once

#include <string>
#include <vector>

#include "game/data/QuestData.h"
#include "game/data/SaveDataEnums.h"

// The 60 quests: their table, the rules that release them, the follow-up chains, the network quests the
// server switches, reward payment, the achieved-quest badge and the lists of the quest screen. State lives
// in SaveData's SaveDataQuest. Quests outside 0-59 are never released, achieved or paid.
class Quest {
 public:
  // A copy of the quest's row; empty texts and no reward for a quest outside the table.
  static QuestData getQuestData(EQuest quest);
  // The item reward's name: the egg's name for an egg reward, the bomb's for peel bombs, else "".
  static std::string getRewardItemName(EQuest quest);
  // The tutorial quest's reward, shown in place of its row.
  static int getRewardTotoCoin() { return 5000; }
  static int getRewardTotoBill() { return 10; }
  // Analytics label sent when the quest is achieved; null for a quest without one.
  static const char* getAnalyticsLabel(EQuest quest);

  // Whether the quest is playable: by its prerequisites, owned pots or peel bombs.
  static bool isRelease(EQuest quest);
  // Achieved and its reward taken.
  static bool isGetReward(EQuest quest);
  // True for a network quest whose server switch is off.
  static bool checkHideList(EQuest quest);
  // Marks the quest as new in the list and saves.
  static void setIsGetNewQuest(EQuest quest);
  // Marks the follow-up of quest as new.
  static void setAppearQuest(EQuest quest);
  // Released, not achieved and (with the server-quest switch on) not hidden: callers then show the
  // achieved dialog and call setIsAchieveQuest.
  static bool isShowClearDialog(EQuest quest);
  // Released, not achieved and a network quest, whatever its server switch.
  static bool isShowClearNetwork(EQuest quest);
  // Achieves the quest with its reward pending, marks its follow-up, saves and sends its analytics event;
  // badge lights the menu's achieved-quest badge. Does nothing for a quest whose reward was taken.
  static void setIsAchieveQuest(EQuest quest, bool badge);
  // Recomputes the achieved-quest badge from the pending rewards.
  static void setIsAchieveQuest();
  // Pays the reward of an achieved quest whose reward is pending and clears the pending mark, both in one
  // save. Returns false (paying nothing) when no reward is pending, so a reward is never paid twice.
  static bool addSaveData(EQuest quest);
  // The list of the quest screen: pending rewards, then open quests, in quest order.
  static std::vector<EQuest> getQuestList();
  // Quests whose reward was taken.
  static std::vector<EQuest> getClearQuestList();
  // Sends the quest's analytics label; nothing for a quest without one.
  static void sendGoogleAnalytics(EQuest quest);
};
