#pragma once

#include <string>

#include "game/data/SaveDataEnums.h"

// The flags of the 60 quests plus the review and SNS flags; held by value in the store.
class SaveDataQuest {
 public:
  // Quests outside 0-59 read false and are ignored by the setters.
  bool getQuest(EQuest quest) const;
  void setQuest(EQuest quest, bool on);
  bool getQuestUpdate(EQuest quest) const;
  void setQuestUpdate(EQuest quest, bool on);
  bool getQuestAppear(EQuest quest) const;
  void setQuestAppear(EQuest quest, bool on);
  bool getQuestServer(EQuest quest) const;
  // Marks dirty only on change.
  void setQuestServer(EQuest quest, bool on);
  bool getReview() const { return mReview; }
  void setReview(bool on);
  bool getSns() const { return mSns; }
  void setSns(bool on);
  // The quest's save key; empty for quests outside 0-59.
  static std::string getStringToQuest(EQuest quest);

 private:
  bool mAchieved[EQuest_Max] = {};
  bool mUpdate[EQuest_Max] = {};
  bool mAppear[EQuest_Max] = {};
  bool mServer[EQuest_Max] = {};
  bool mReview = false;
  bool mSns = false;
};
