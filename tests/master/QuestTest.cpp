/*
 * Checks the quest table and the rules that take a quest from released to achieved to paid. The
 * Quest functions work on the save that the fixture provides: setIsAchieveQuest marks the quest,
 * leaves its reward pending, marks the follower as new and lights the badge if asked, and
 * addSaveData later pays the reward once. The tests read these marks back from the save and watch
 * the storage writes. Server switches and debug flags change which quests are shown, not what was
 * achieved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/Quest.h"
#include "tests/master/SaveFixture.h"

namespace {

// Lets the tests pass numbers outside the enum, such as -1 and 60.
EQuest q(int i) {
  return static_cast<EQuest>(i);
}

bool contains(const std::vector<EQuest>& list, int quest) {
  return std::find(list.begin(), list.end(), q(quest)) != list.end();
}

}  // namespace

class QuestRules : public SaveFixture {
 protected:
  SaveDataQuest* quests() { return save()->getQuest(); }
  void debug(EDebugSaveData flag, bool on) { DebugSaveData::getInstance()->setFlg(flag, on); }
};

TEST(QuestTable, RowsAndRewards) {
  struct Case {
    int quest;
    int kind;
    int item;
    int num;
  };
  // rewardItem is the egg kind for egg rewards and -1 for the others, and rewardNum is the amount:
  // row 0 gives one egg of kind 7.
  const Case cases[] = {{0, QuestData::kRewardEgg, 7, 1},       {11, QuestData::kRewardEgg, 7, 1},
                        {12, QuestData::kRewardBill, -1, 10},   {28, QuestData::kRewardBill, -1, 15},
                        {37, QuestData::kRewardCoin, -1, 1000}, {43, QuestData::kRewardBill, -1, 20},
                        {48, QuestData::kRewardCoin, -1, 3000}, {49, QuestData::kRewardCoin, -1, 1500},
                        {59, QuestData::kRewardBomb, -1, 10}};
  for (const Case& c : cases) {
    const QuestData d = Quest::getQuestData(q(c.quest));
    EXPECT_EQ(d.rewardKind, c.kind) << c.quest;
    EXPECT_EQ(d.rewardItem, c.item) << c.quest;
    EXPECT_EQ(d.rewardNum, c.num) << c.quest;
  }
  int labels = 0;
  for (int i = 0; i < EQuest_Max; ++i) {
    const QuestData d = Quest::getQuestData(q(i));
    EXPECT_GT(std::string(d.title).size(), 0u) << i;
    EXPECT_NE(std::string(d.text).find('\n'), std::string::npos) << i;
    EXPECT_TRUE(d.rewardKind == QuestData::kRewardEgg || d.rewardItem == -1) << i;
    EXPECT_GT(d.rewardNum, 0) << i;
    labels += Quest::getAnalyticsLabel(q(i)) != nullptr;
  }
  // One of the 60 quests, EQuest_BGM, has no label, and null stands for that.
  EXPECT_EQ(labels, 59);
  EXPECT_EQ(Quest::getAnalyticsLabel(EQuest_BGM), nullptr);

  EXPECT_STREQ(Quest::getQuestData(EQuest_GetEgg_100).title, "累計100コたまごを収穫");
  EXPECT_STREQ(Quest::getQuestData(EQuest_GetEgg_100).text, "養鶏場で累計１００コの\nたまごを収穫しよう！");
  EXPECT_STREQ(Quest::getQuestData(EQuest_Secret_Touch_30).text,
               "○○○は探してみてね。\nヒント：なべ画面\nチャットでみんなに聞いてみよう。");
  EXPECT_STREQ(Quest::getAnalyticsLabel(EQuest_TwitterPage), "公式twitterをフォローしよう達成");
  EXPECT_STREQ(Quest::getAnalyticsLabel(EQuest_GameTamago), "「むっぼ衰弱」を遊んでみよう達成");

  EXPECT_EQ(Quest::getRewardItemName(EQuest_GetEgg_100), "虹色たまご");
  EXPECT_EQ(Quest::getRewardItemName(EQuest_Secret_Touch_30), "からむき爆弾");
  EXPECT_EQ(Quest::getRewardItemName(EQuest_Pot_00_50), "");
  EXPECT_EQ(Quest::getRewardTotoCoin(), 5000);
  EXPECT_EQ(Quest::getRewardTotoBill(), 10);

  for (int bad : {-1, 60}) {
    EXPECT_STREQ(Quest::getQuestData(q(bad)).title, "");
    EXPECT_EQ(Quest::getQuestData(q(bad)).rewardNum, 0);
    EXPECT_EQ(Quest::getAnalyticsLabel(q(bad)), nullptr);
    EXPECT_EQ(Quest::getRewardItemName(q(bad)), "");
  }
}

TEST_F(QuestRules, AchievingReleasesTheNextQuestAndLightsTheBadge) {
  EXPECT_TRUE(Quest::isRelease(q(0)));
  EXPECT_FALSE(Quest::isRelease(q(1)));
  EXPECT_FALSE(save()->isAchieveQuest());
  // Must hold before the achievement, or the false further down would prove nothing.
  ASSERT_TRUE(Quest::isShowClearDialog(q(0)));
  const int writes = storage.writes;
  Quest::setIsAchieveQuest(q(0), true);
  // Achieving a quest saves at once: storage is written and nothing is left unsaved.
  EXPECT_GT(storage.writes, writes);
  EXPECT_FALSE(save()->isDirty());
  EXPECT_TRUE(quests()->getQuest(q(0)));
  EXPECT_TRUE(quests()->getQuestUpdate(q(0)));
  EXPECT_TRUE(Quest::isRelease(q(1)));
  EXPECT_TRUE(quests()->getQuestAppear(q(1)));
  EXPECT_TRUE(save()->isAchieveQuest());
  EXPECT_FALSE(Quest::isShowClearDialog(q(0)));
  // Achieved and paid are separate marks; this one stays false until addSaveData has paid.
  EXPECT_FALSE(Quest::isGetReward(q(0)));

  const std::vector<EQuest> list = Quest::getQuestList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), q(0));  // pending rewards come first
  EXPECT_TRUE(contains(list, 1));
  EXPECT_FALSE(contains(list, 2));

  // Without the badge flag the badge stays as it was.
  save()->setIsAchieveQuest(false);
  Quest::setIsAchieveQuest(EQuest_BGM, false);
  EXPECT_FALSE(save()->isAchieveQuest());
  // Without arguments the call works the badge out again from the pending rewards, and quest 0
  // still has one.
  Quest::setIsAchieveQuest();
  EXPECT_TRUE(save()->isAchieveQuest());
}

TEST_F(QuestRules, ReleaseByPrerequisites) {
  struct Case {
    int quest;
    int prerequisite;
  };  // quest is released once the prerequisite is achieved
  const Case byQuest[] = {{1, 0},   {11, 10}, {22, 12}, {27, 17}, {29, 19}, {31, 21},
                          {43, 42}, {46, 45}, {50, 49}, {53, 52}, {55, 54}, {58, 57}};
  for (const Case& c : byQuest) {
    EXPECT_FALSE(Quest::isRelease(q(c.quest))) << c.quest;
    // Sets the mark directly, without going through setIsAchieveQuest, so the release is seen to
    // follow from the achieved mark itself.
    quests()->setQuest(q(c.prerequisite), true);
    EXPECT_TRUE(Quest::isRelease(q(c.quest))) << c.quest;
  }
  for (int quest : {13, 17, 19, 21}) {
    EXPECT_FALSE(Quest::isRelease(q(quest))) << quest;
    // Quest 13 waits for pot 1, 17 for pot 5, 19 for pot 7 and 21 for pot 9, hence quest - 12.
    save()->setPot(static_cast<EItemPot>(quest - 12), true);
    EXPECT_TRUE(Quest::isRelease(q(quest))) << quest;
  }
  for (int quest : {0, 12, 32, 38, 40, 41, 42, 44, 45, 48, 49, 54, 59}) {
    EXPECT_TRUE(Quest::isRelease(q(quest))) << quest;
  }
  EXPECT_FALSE(Quest::isRelease(EQuest_Bomb));
  save()->addKaramukiNum(1);
  EXPECT_TRUE(Quest::isRelease(EQuest_Bomb));

  // Quests 18, 28 and 47 are never released and never listed, even when marked new by their chain.
  save()->setPot(EItem_Pot_06, true);
  // Achieving all the others rules out a missing prerequisite quest as the cause. The three stay
  // open because an achieved quest would get no clear dialog anyway.
  for (int quest = 0; quest < EQuest_Max; ++quest)
    quests()->setQuest(q(quest), quest != 18 && quest != 28 && quest != 47);
  Quest::setAppearQuest(EQuest_Wall_12);
  // The new mark is set although the quest cannot be released, so the mark alone must not put a
  // quest on a list.
  EXPECT_TRUE(quests()->getQuestAppear(EQuest_Wall_18));
  for (int quest : {18, 28, 47}) {
    EXPECT_FALSE(Quest::isRelease(q(quest))) << quest;
    EXPECT_FALSE(Quest::isShowClearDialog(q(quest))) << quest;
    EXPECT_FALSE(contains(Quest::getQuestList(), quest)) << quest;
    EXPECT_FALSE(contains(Quest::getClearQuestList(), quest)) << quest;
  }
  EXPECT_FALSE(Quest::isRelease(q(-1)));
  EXPECT_FALSE(Quest::isRelease(q(60)));
}

TEST_F(QuestRules, NetworkQuestsFollowTheServerSwitch) {
  // A new game has the server switches of the network quests off.
  ASSERT_FALSE(quests()->getQuestServer(EQuest_TwitterPage));
  EXPECT_TRUE(Quest::checkHideList(EQuest_TwitterPage));
  EXPECT_FALSE(Quest::checkHideList(EQuest_Bomb));
  EXPECT_FALSE(contains(Quest::getQuestList(), EQuest_TwitterPage));
  EXPECT_FALSE(Quest::isShowClearDialog(EQuest_TwitterPage));
  // This answer ignores the switch: it stays true for a network quest until that quest is
  // achieved.
  EXPECT_TRUE(Quest::isShowClearNetwork(EQuest_TwitterPage));
  EXPECT_FALSE(Quest::isShowClearNetwork(EQuest_GetEgg_100));

  // With this flag off the rules pass over the server switch, so the quest shows although its own
  // switch is still off.
  debug(EDebugSaveData_ServerQuest, false);
  EXPECT_TRUE(contains(Quest::getQuestList(), EQuest_TwitterPage));
  EXPECT_TRUE(Quest::isShowClearDialog(EQuest_TwitterPage));

  debug(EDebugSaveData_ServerQuest, true);
  quests()->setQuestServer(EQuest_TwitterPage, true);
  EXPECT_TRUE(contains(Quest::getQuestList(), EQuest_TwitterPage));
  Quest::setIsAchieveQuest(EQuest_TwitterPage, true);
  EXPECT_FALSE(Quest::isShowClearNetwork(EQuest_TwitterPage));

  // A pending reward of a quest the server switched off again is not listed, nor does it light the badge.
  quests()->setQuestServer(EQuest_TwitterPage, false);
  EXPECT_FALSE(contains(Quest::getQuestList(), EQuest_TwitterPage));
  // Works the badge out again; the one pending reward is hidden, so the badge must be off.
  Quest::setIsAchieveQuest();
  EXPECT_FALSE(save()->isAchieveQuest());

  // With every quest shown, hidden and unreleased quests are listed too.
  debug(EDebugSaveData_AllQuest, true);
  const std::vector<EQuest> all = Quest::getQuestList();
  // Its reward is still pending, so it heads the list even with its switch off.
  EXPECT_EQ(all.front(), EQuest_TwitterPage);
  EXPECT_EQ(all.size(), 60u);
  EXPECT_TRUE(contains(all, 47));
}

TEST_F(QuestRules, RewardIsPaidOnceAcrossARestart) {
  const int money = save()->getMoney();
  EXPECT_FALSE(Quest::addSaveData(EQuest_Pot_00_50));  // not achieved: nothing to pay
  EXPECT_EQ(save()->getMoney(), money);

  Quest::setIsAchieveQuest(EQuest_Pot_00_50, true);
  // Taken after the achievement, which saves too, so the difference below counts the payout's
  // writes alone.
  const int writes = storage.writes;
  EXPECT_TRUE(Quest::addSaveData(EQuest_Pot_00_50));
  // With two saves, a stop between them could keep the money but lose the mark, and the reward
  // would be paid again after a restart.
  EXPECT_EQ(storage.writes, writes + 1);  // payment and cleared mark in one save
  EXPECT_EQ(save()->getMoney(), money + 10);
  EXPECT_FALSE(quests()->getQuestUpdate(EQuest_Pot_00_50));
  EXPECT_TRUE(Quest::isGetReward(EQuest_Pot_00_50));
  EXPECT_TRUE(contains(Quest::getClearQuestList(), EQuest_Pot_00_50));

  EXPECT_FALSE(Quest::addSaveData(EQuest_Pot_00_50));
  EXPECT_EQ(save()->getMoney(), money + 10);
  // Achieving it again does not arm a second payment.
  Quest::setIsAchieveQuest(EQuest_Pot_00_50, true);
  EXPECT_FALSE(quests()->getQuestUpdate(EQuest_Pot_00_50));
  EXPECT_FALSE(Quest::addSaveData(EQuest_Pot_00_50));

  restart();
  // The restart shows that the money and the mark were stored, not just held in memory.
  EXPECT_EQ(save()->getMoney(), money + 10);
  EXPECT_TRUE(Quest::isGetReward(EQuest_Pot_00_50));
  EXPECT_FALSE(Quest::addSaveData(EQuest_Pot_00_50));
  EXPECT_EQ(save()->getMoney(), money + 10);
  EXPECT_FALSE(Quest::addSaveData(q(60)));
}

TEST_F(QuestRules, RewardKinds) {
  const int coin = save()->getCoin();
  const int money = save()->getMoney();
  // Achieved plus pending is the state addSaveData pays from; here both marks are set by hand.
  quests()->setQuest(EQuest_Tuto, true);
  quests()->setQuestUpdate(EQuest_Tuto, true);
  ASSERT_TRUE(Quest::addSaveData(EQuest_Tuto));
  // This quest pays coins and bills together, in the amounts that getRewardTotoCoin and
  // getRewardTotoBill report.
  EXPECT_EQ(save()->getCoin(), coin + 5000);
  EXPECT_EQ(save()->getMoney(), money + 10);

  // false leaves the badge alone but still makes the reward pending, as the payout below shows.
  Quest::setIsAchieveQuest(EQuest_GetEgg_100, false);
  const int eggs = save()->getEggNum(EItem_Tamago_07);
  ASSERT_TRUE(Quest::addSaveData(EQuest_GetEgg_100));
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_07), eggs + 1);

  Quest::setIsAchieveQuest(EQuest_Vantrel_App, false);
  ASSERT_TRUE(Quest::addSaveData(EQuest_Vantrel_App));
  // coin was read before both payouts: 5000 from the first quest plus 1000 from this one.
  EXPECT_EQ(save()->getCoin(), coin + 6000);

  // The first peel bombs release the bomb quest and mark it new.
  ASSERT_EQ(save()->getKaramukiNum(), 0);
  // The empty stock matters: one bomb is enough to release the bomb quest, so it has to be this
  // payout of 10 that opens it.
  Quest::setIsAchieveQuest(EQuest_Secret_Touch_30, false);
  ASSERT_TRUE(Quest::addSaveData(EQuest_Secret_Touch_30));
  EXPECT_EQ(save()->getKaramukiNum(), 10);
  EXPECT_TRUE(quests()->getQuestAppear(EQuest_Bomb));
  EXPECT_TRUE(Quest::isRelease(EQuest_Bomb));
  // The payout saves by itself, so the new mark on the bomb quest is not left waiting for a later
  // save.
  EXPECT_FALSE(save()->isDirty());
}
