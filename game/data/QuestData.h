#pragma once

// One row of the quest table: texts shown in the list and the reward.
struct QuestData {
  // Reward kinds.
  static constexpr int kRewardCoin = 0;
  static constexpr int kRewardBill = 1;
  static constexpr int kRewardEgg = 2;
  static constexpr int kRewardBomb = 3;

  const char* title;
  // Description; lines separated by '\n'.
  const char* text;
  int rewardKind;
  // The egg kind for an egg reward, otherwise -1.
  int rewardItem;
  int rewardNum;
};
