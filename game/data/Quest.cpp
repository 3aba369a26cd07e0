/*
 * Runs the quests from release to payment, on top of flags kept in the save data. A quest is open
 * until setIsAchieveQuest sets its achieved and update flags, which makes its reward pending;
 * addSaveData then pays the reward and clears the update flag, which moves the quest to the clear
 * list. Constant tables hold the texts and rewards, the conditions that release a quest and the
 * follow-up to mark as new. Network quests can also be hidden by a server switch, and debug flags
 * change what the lists show.
 */
#include "game/data/Quest.h"

#include "game/data/DebugSaveData.h"
#include "game/data/ParameterName.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataQuest.h"
#include "game/platform/GoogleAnalytics.h"

namespace {

// The quest's data together with its analytics label. A null label, as EQuest_BGM has, means that
// achieving the quest sends no event.
struct QuestRow {
  QuestData data;
  const char* label;
};

// Indexed by quest, so rows must stay in enum order. The release and chain tables also compute
// neighbours by adding or subtracting an offset, so inserting or moving a quest means checking
// those offsets too.
const QuestRow kQuests[EQuest_Max] = {
    {{"累計100コたまごを収穫", "養鶏場で累計１００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計100コたまごを収穫達成"},  // EQuest_GetEgg_100
    {{"累計500コたまごを収穫", "養鶏場で累計５００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計500コたまごを収穫達成"},  // EQuest_GetEgg_500
    {{"累計1000コたまごを収穫", "養鶏場で累計１０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計1000コたまごを収穫達成"},  // EQuest_GetEgg_1000
    {{"累計2000コたまごを収穫", "養鶏場で累計２０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計2000コたまごを収穫達成"},  // EQuest_GetEgg_2000
    {{"累計3000コたまごを収穫", "養鶏場で累計３０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計3000コたまごを収穫達成"},  // EQuest_GetEgg_3000
    {{"累計4000コたまごを収穫", "養鶏場で累計４０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計4000コたまごを収穫達成"},  // EQuest_GetEgg_4000
    {{"累計5000コたまごを収穫", "養鶏場で累計５０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計5000コたまごを収穫達成"},  // EQuest_GetEgg_5000
    {{"累計6000コたまごを収穫", "養鶏場で累計６０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計6000コたまごを収穫達成"},  // EQuest_GetEgg_6000
    {{"累計7000コたまごを収穫", "養鶏場で累計７０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計7000コたまごを収穫達成"},  // EQuest_GetEgg_7000
    {{"累計8000コたまごを収穫", "養鶏場で累計８０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計8000コたまごを収穫達成"},  // EQuest_GetEgg_8000
    {{"累計9000コたまごを収穫", "養鶏場で累計９０００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計9000コたまごを収穫達成"},  // EQuest_GetEgg_9000
    {{"累計10000コたまごを収穫", "養鶏場で累計１００００コの\nたまごを収穫しよう！", 2, 7, 1},
     "累計10000コたまごを収穫達成"},  // EQuest_GetEgg_10000
    {{"なべ壱のむっぼを50コ収集", "「歓迎」のむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ壱のむっぼ50個達成"},  // EQuest_Pot_00_50
    {{"なべ弐のむっぼを50コ収集", "「二年後」のむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ弐のむっぼ50個達成"},  // EQuest_Pot_01_50
    {{"なべ参のむっぼを50コ収集", "「浪速」のむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ参のむっぼ50個達成"},  // EQuest_Pot_02_50
    {{"なべ四のむっぼを50コ収集", "「満員電車」のむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ四のむっぼ50個達成"},  // EQuest_Pot_03_50
    {{"なべ伍のむっぼを50コ収集", "「ZOO」のむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ伍のむっぼ50個達成"},  // EQuest_Pot_04_50
    {{"なべ六のむっぼを50コ収集", "「富豪」のむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ六のむっぼ50個達成"},  // EQuest_Pot_05_50
    {{"なべ七のむっぼを50コ収集", "七のなべのむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ七のむっぼ50個達成"},  // EQuest_Pot_06_50
    {{"なべ八のむっぼを50コ収集", "八のなべのむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ八のむっぼ50個達成"},  // EQuest_Pot_07_50
    {{"なべ九のむっぼを50コ収集", "九のなべのむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ九のむっぼ50個達成"},  // EQuest_Pot_08_50
    {{"なべ拾のむっぼを50コ収集", "拾のなべのむっぼたまごを\n累計50コ集めよう！", 1, -1, 10},
     "なべ拾のむっぼ50個達成"},  // EQuest_Pot_09_50
    {{"なべ壱のむっぼを100コ収集", "「歓迎」のむっぼたまごを\n累計100コ集めよう！", 1, -1, 10},
     "なべ壱のむっぼ100個達成"},  // EQuest_Pot_00_100
    {{"なべ弐のむっぼを100コ収集", "「二年後」のむっぼたまごを\n累計100コ集めよう！", 1, -1, 10},
     "なべ弐のむっぼ100個達成"},  // EQuest_Pot_01_100
    {{"なべ参のむっぼを100コ収集", "「浪速」のむっぼたまごを\n累計100コ集めよう！", 1, -1, 10},
     "なべ参のむっぼ100個達成"},  // EQuest_Pot_02_100
    {{"なべ四のむっぼを100コ収集", "「満員電車」のむっぼたまごを\n累計100コ集めよう！", 1, -1, 10},
     "なべ四のむっぼ100個達成"},  // EQuest_Pot_03_100
    {{"なべ伍のむっぼを100コ収集", "「ZOO」のむっぼたまごを\n累計100コ集めよう！", 1, -1, 10},
     "なべ伍のむっぼ100個達成"},  // EQuest_Pot_04_100
    {{"なべ六のむっぼを100コ収集", "「富豪」のむっぼたまごを\n累計100コ集めよう！", 1, -1, 10},
     "なべ六のむっぼ100個達成"},  // EQuest_Pot_05_100
    {{"なべ七のむっぼを100コ収集", "七のなべのむっぼたまごを\n累計100コ集めよう！", 1, -1, 15},
     "なべ七のむっぼ100個達成"},  // EQuest_Pot_06_100
    {{"なべ八のむっぼを100コ収集", "八のなべのむっぼたまごを\n累計100コ集めよう！", 1, -1, 15},
     "なべ八のむっぼ100個達成"},  // EQuest_Pot_07_100
    {{"なべ九のむっぼを100コ収集", "九のなべのむっぼたまごを\n累計100コ集めよう！", 1, -1, 15},
     "なべ九のむっぼ100個達成"},  // EQuest_Pot_08_100
    {{"なべ拾のむっぼを100コ収集", "拾のなべのむっぼたまごを\n累計100コ集めよう！", 1, -1, 15},
     "なべ拾のむっぼ100個達成"},  // EQuest_Pot_09_100
    {{"壁紙をSNSに投稿しよう", "「そのた」画面の「壁紙ギャラリー」から\nTwitterかLINEに壁紙を投稿しよう！", 1,
      -1, 10},
     "壁紙をSNSに投稿しよう達成"},  // EQuest_Wall_Sns
    {{"公式Facebookにいいねしよう",
      "「そのた」画面のボタンをタッチして\nむっぼたまごシリーズの\n公式Facebookページに「いいね」しよう！", 1,
      -1, 5},
     "公式Facebookにいいねしよう達成"},  // EQuest_Facebook
    {{"公式Twitterをフォローしよう",
      "「そのた」画面のボタンをタッチして\nむっぼたまごシリーズの\n公式Twitterページをフォローしよう！", 1,
      -1, 5},
     "公式twitterをフォローしよう達成"},  // EQuest_TwitterPage
    {{"LINEスタンプを見てみよう",
      "「そのた」画面のボタンをタッチして\nむっぼたまごのLINEスタンプを\n見に行こう！", 1, -1, 5},
     "LINEスタンプを見てみよう達成"},  // EQuest_LineStamp
    {{"チャットを見てみよう", "「そのた」画面のボタンをタッチして\nみんなと話せるチャットを見てみよう！", 1,
      -1, 5},
     "チャットを見てみよう達成"},  // EQuest_Chat
    {{"vantrelのアプリを遊ぼう",
      "「そのた」画面のボタンをタッチして\nむっぼたまごを作った\nvantrelのアプリを見に行こう！", 0, -1, 1000},
     "vantrelのアプリを遊ぼう達成"},  // EQuest_Vantrel_App
    {{"「おしらせ」を見てみよう", "画面右上の「おしらせ」をタッチして\n最新情報をチェックしよう！", 0, -1,
      1000},
     "「おしらせ」を見てみよう達成"},  // EQuest_InfoDialog
    {{"からむき爆弾を使ってみよう",
      "カラむき中、右下に表示される\n爆弾をタッチしてみよう！\n一気にカラが吹き飛ぶよ", 1, -1, 5},
     "カラむき爆弾を使ってみよう達成"},  // EQuest_Bomb
    {{"おしらせの塩を使ってみよう",
      "ゆでているタマゴに\nお知らせの塩を使ってみよう！\nゆで上がった時に通知がくるよ", 1, -1, 5},
     "おしらせの塩を使ってみよう達成"},  // EQuest_Salt_Info
    {{"大盛の塩を使ってみよう", "ゆでているタマゴに\n大盛の塩を使ってみよう！\n効果絶大！", 1, -1, 5},
     "大盛の塩を使ってみよう達成"},  // EQuest_Large_Salt
    {{"火力を強化してみよう",
      "「お店」の「設備」コーナーで\n火力を強化してみよう！\n一度にゆでられるたまごの数が増えるよ！", 1, -1,
      10},
     "火力を強化してみよう達成"},  // EQuest_Power
    {{"火力を最大まで強化しよう", "「お店」の「設備」コーナーで\n火力を最大まで強化しよう！", 1, -1, 20},
     "火力を最大まで強化しよう達成"},  // EQuest_Power_Max
    {{"BGMを変更してみよう", "「そのた」の「設定」ページで\nBGMを変更してみよう！", 1, -1, 5},
     nullptr},  // EQuest_BGM
    {{"壁紙を6枚揃えよう", "「お店」の「グッズ」コーナーで\n壁紙を６枚買おう！\n端末に保存して壁紙にしてね♪",
      1, -1, 10},
     "壁紙を6枚揃えよう達成"},  // EQuest_Wall_6
    {{"壁紙を12枚揃えよう",
      "「お店」の「グッズ」コーナーで\n壁紙を１２枚買おう！\n端末に保存して壁紙にしてね♪", 1, -1, 10},
     "壁紙を12枚揃えよう達成"},  // EQuest_Wall_12
    {{"壁紙を18枚揃えよう",
      "「お店」の「グッズ」コーナーで\n壁紙を１８枚買おう！\n端末に保存して壁紙にしてね♪", 1, -1, 10},
     "壁紙を18枚揃えよう達成"},  // EQuest_Wall_18
    {{"チュートリアルを完了しよう", "ゲームの最初にでてくる\nチュートリアルを達成しよう！", 0, -1, 3000},
     "チュートリアルを完了しよう達成"},  // EQuest_Tuto
    {{"むっぼ衰弱を遊んでみよう", "水面の「アヒル」をタッチして\n「むっぼ衰弱」を遊ぼう！\n脳が若返るよ♪", 0,
      -1, 1500},
     "「むっぼ衰弱」を遊んでみよう達成"},  // EQuest_GameTamago
    {{"むっぼ衰弱を10回遊ぼう", "脳をきたえる「むっぼ衰弱」を\n１０回遊ぼう！\nめざせ記憶力アップ！", 1, -1,
      5},
     "「むっぼ衰弱」を10回遊ぼう達成"},  // EQuest_GameTamago_Play_10
    {{"むっぼ衰弱を25回遊ぼう", "脳をきたえる「むっぼ衰弱」を\n２５回遊ぼう！\n脳みそ若返ってきた？", 1, -1,
      10},
     "「むっぼ衰弱」を25回遊ぼう達成"},  // EQuest_GameTamago_Play_25
    {{"むっぼ衰弱を50回遊ぼう", "脳をきたえる「むっぼ衰弱」を\n５０回遊ぼう！\n脳みそピチピチになーれ！", 1,
      -1, 10},
     "「むっぼ衰弱」を50回遊ぼう達成"},  // EQuest_GameTamago_Play_50
    {{"むっぼ衰弱を100回遊ぼう", "脳をきたえる「むっぼ衰弱」を\n１００回遊ぼう！\n脳みそキレッキレ！！", 1,
      -1, 15},
     "「むっぼ衰弱」を100回遊ぼう達成"},  // EQuest_GameTamago_Play_100
    {{"むっぼ衰弱で10000点とろう", "脳をきたえる「むっぼ衰弱」で\n１００００点とろう！", 0, -1, 1500},
     "「むっぼ衰弱」で10000点とろう達成"},  // EQuest_GameTamago_Point_10000
    {{"むっぼ衰弱で20000点とろう", "脳をきたえる「むっぼ衰弱」で\n２００００点とろう！", 1, -1, 5},
     "「むっぼ衰弱」で20000点とろう達成"},  // EQuest_GameTamago_Point_20000
    {{"むっぼ衰弱で30000点とろう", "脳をきたえる「むっぼ衰弱」で\n３００００点とろう！", 1, -1, 10},
     "「むっぼ衰弱」で30000点とろう達成"},  // EQuest_GameTamago_Point_30000
    {{"むっぼ衰弱で40000点とろう", "脳をきたえる「むっぼ衰弱」で\n４００００点とろう！", 1, -1, 10},
     "「むっぼ衰弱」で40000点とろう達成"},  // EQuest_GameTamago_Point_40000
    {{"むっぼ衰弱で50000点とろう", "脳をきたえる「むっぼ衰弱」で\n５００００点とろう！", 1, -1, 15},
     "「むっぼ衰弱」で50000点とろう達成"},  // EQuest_GameTamago_Point_50000
    {{"○○○を30回タッチしよう", "○○○は探してみてね。\nヒント：なべ画面\nチャットでみんなに聞いてみよう。", 3,
      -1, 10},
     "○○○を30回タッチしてみよう達成"},  // EQuest_Secret_Touch_30
};

// Stands in for a quest outside the enum, so getQuestData can answer with empty texts instead of
// reading past the table.
const QuestData kNoQuest = {"", "", -1, -1, 0};
const char* const kBombName = "からむき爆弾";

// Network quests, hidden while their server switch is off.
const EQuest kHideList[] = {EQuest_Wall_Sns, EQuest_Facebook,    EQuest_TwitterPage, EQuest_LineStamp,
                            EQuest_Chat,     EQuest_Vantrel_App, EQuest_InfoDialog};

enum class Release { Always, Never, QuestAchieved, PotOwned, Bomb };

// Release rules over ranges of quests; quests in no range are always released. QuestAchieved needs quest
// (q - offset) achieved, PotOwned pot (q - offset) owned.
struct ReleaseRange {
  int first;
  int last;
  Release rule;
  int offset;
};
// Both ends of a range are inclusive, and the first range that contains the quest decides, so
// ranges should not overlap. For example EQuest_Pot_03_50 is quest 15 and needs pot 15 - 12 = 3,
// while EQuest_Pot_03_100 is quest 25 and needs quest 25 - 10 = 15, the 50-character quest of the
// same pot.
const ReleaseRange kRelease[] = {
    {EQuest_GetEgg_500, EQuest_GetEgg_10000, Release::QuestAchieved, 1},
    {EQuest_GameTamago_Play_10, EQuest_GameTamago_Play_100, Release::QuestAchieved, 1},
    {EQuest_GameTamago_Point_20000, EQuest_GameTamago_Point_50000, Release::QuestAchieved, 1},
    {EQuest_Pot_01_50, EQuest_Pot_05_50, Release::PotOwned, 12},
    {EQuest_Pot_07_50, EQuest_Pot_09_50, Release::PotOwned, 12},
    {EQuest_Pot_00_100, EQuest_Pot_05_100, Release::QuestAchieved, 10},
    {EQuest_Pot_07_100, EQuest_Pot_09_100, Release::QuestAchieved, 10},
    {EQuest_Power_Max, EQuest_Power_Max, Release::QuestAchieved, 1},
    {EQuest_Wall_12, EQuest_Wall_12, Release::QuestAchieved, 1},
    {EQuest_Bomb, EQuest_Bomb, Release::Bomb, 0},
    {EQuest_Pot_06_50, EQuest_Pot_06_50, Release::Never, 0},
    {EQuest_Pot_06_100, EQuest_Pot_06_100, Release::Never, 0},
    {EQuest_Wall_18, EQuest_Wall_18, Release::Never, 0},
};

// Follow-up chains: achieving q marks q + offset as new.
struct ChainRange {
  int first;
  int last;
  int offset;
};
// Runs in the opposite direction to the QuestAchieved rules: where such a rule subtracts an
// offset, the chain adds the same one, so the quest marked as new is the one that was just
// released. A chain ends before the last quest of its series; EQuest_GetEgg_9000 marks
// EQuest_GetEgg_10000, which has no follow-up.
const ChainRange kChains[] = {
    {EQuest_GetEgg_100, EQuest_GetEgg_9000, 1},
    {EQuest_GameTamago, EQuest_GameTamago_Play_50, 1},
    {EQuest_GameTamago_Point_10000, EQuest_GameTamago_Point_40000, 1},
    {EQuest_Pot_00_50, EQuest_Pot_09_50, 10},
    {EQuest_Power, EQuest_Power, 1},
    {EQuest_Wall_6, EQuest_Wall_12, 1},
};

bool valid(EQuest quest) {
  return quest >= 0 && quest < EQuest_Max;
}

SaveDataQuest* quests() {
  return SaveData::getInstance()->getQuest();
}

bool debugFlag(EDebugSaveData flag) {
  return DebugSaveData::getInstance()->getFlg(flag);
}

// Hiding needs both the debug flag and a network quest whose server switch is off. With the flag
// unset nothing is hidden, whatever checkHideList answers.
bool isHidden(EQuest quest) {
  return debugFlag(EDebugSaveData_ServerQuest) && Quest::checkHideList(quest);
}

// The pending rewards and open quests in quest order, as the list and the badge see them.
void buildLists(std::vector<EQuest>* pending, std::vector<EQuest>* open) {
  // Either output pointer may be null when the caller needs only the other list. A quest that is
  // achieved and already paid goes into neither.
  const bool all = debugFlag(EDebugSaveData_AllQuest);
  const SaveDataQuest* q = quests();
  for (int i = 0; i < EQuest_Max; ++i) {
    const auto quest = static_cast<EQuest>(i);
    // With the all-quests flag the release rules and the hiding of network quests are both
    // skipped; only the achieved and update flags sort the quests.
    if (all) {
      if (!q->getQuest(quest)) {
        if (open) open->push_back(quest);
      } else if (q->getQuestUpdate(quest)) {
        if (pending) pending->push_back(quest);
      }
      continue;
    }
    // An achieved quest that is not released is left out too, so its pending reward is not listed
    // until its release rule is met.
    if (!Quest::isRelease(quest)) continue;
    if (q->getQuest(quest)) {
      if (q->getQuestUpdate(quest) && !isHidden(quest) && pending) pending->push_back(quest);
    } else if (!isHidden(quest) && open) {
      open->push_back(quest);
    }
  }
}

}  // namespace

QuestData Quest::getQuestData(EQuest quest) {
  return valid(quest) ? kQuests[quest].data : kNoQuest;
}

// The item number is read as an egg kind only for egg rewards. Coins, bills and an invalid quest
// give empty text.
std::string Quest::getRewardItemName(EQuest quest) {
  const QuestData data = getQuestData(quest);
  if (data.rewardKind == QuestData::kRewardEgg)
    return ParameterName::getEggName(static_cast<EItemTamago>(data.rewardItem));
  if (data.rewardKind == QuestData::kRewardBomb) return kBombName;
  return "";
}

// Null both for an invalid quest and for a quest without a label, so the result must be checked
// before use.
const char* Quest::getAnalyticsLabel(EQuest quest) {
  return valid(quest) ? kQuests[quest].label : nullptr;
}

// Evaluated afresh from the save data on each call, so a quest's release can change as soon as a
// pot is gained or another quest is achieved.
bool Quest::isRelease(EQuest quest) {
  if (!valid(quest)) return false;
  for (const ReleaseRange& r : kRelease) {
    if (quest < r.first || quest > r.last) continue;
    switch (r.rule) {
      case Release::Always:
        return true;
      case Release::Never:
        return false;
      case Release::QuestAchieved:
        return quests()->getQuest(static_cast<EQuest>(quest - r.offset));
      case Release::PotOwned:
        return SaveData::getInstance()->getPot(static_cast<EItemPot>(quest - r.offset));
      case Release::Bomb:
        // The achieved flag is tested as well, so the quest stays released after the player has
        // used up the bombs.
        return quests()->getQuest(quest) || SaveData::getInstance()->getKaramukiNum() >= 1;
    }
  }
  return true;
}

// Achieved with the update flag cleared means the reward was paid. With the update flag still set
// the reward is pending. The quest is not range-checked here, so callers pass a valid one.
bool Quest::isGetReward(EQuest quest) {
  return quests()->getQuest(quest) && !quests()->getQuestUpdate(quest);
}

// True only for a network quest whose server switch is off. Other quests answer false without
// their switch being read. The debug flag is left to isHidden.
bool Quest::checkHideList(EQuest quest) {
  for (EQuest hidden : kHideList) {
    if (hidden == quest) return !quests()->getQuestServer(quest);
  }
  return false;
}

void Quest::setIsGetNewQuest(EQuest quest) {
  quests()->setQuestAppear(quest, true);
  SaveData::getInstance()->SaveDataDoIfFlag();
}

// Marks at most one follow-up, since the search ends at the first chain that contains the quest. A
// quest in no chain changes nothing and triggers no save call here.
void Quest::setAppearQuest(EQuest quest) {
  for (const ChainRange& c : kChains) {
    if (quest >= c.first && quest <= c.last) {
      setIsGetNewQuest(static_cast<EQuest>(quest + c.offset));
      return;
    }
  }
}

// Tells whether achieving the quest now would be news to the player. Ask before setIsAchieveQuest,
// because that sets the achieved flag and turns the answer to false.
bool Quest::isShowClearDialog(EQuest quest) {
  return isRelease(quest) && !quests()->getQuest(quest) && !isHidden(quest);
}

// Like isShowClearDialog but true only for the network quests, and without regard to the server
// switch or the debug flag. It too has to be asked before the quest is marked achieved.
bool Quest::isShowClearNetwork(EQuest quest) {
  if (!isRelease(quest) || quests()->getQuest(quest)) return false;
  for (EQuest hidden : kHideList) {
    if (hidden == quest) return true;
  }
  return false;
}

// Makes the reward pending but pays nothing; addSaveData does that later. The release rule is not
// tested here, so a caller that cares about it asks isRelease or isShowClearDialog first.
void Quest::setIsAchieveQuest(EQuest quest, bool badge) {
  // A quest whose reward was taken is never armed again, so its reward cannot be paid twice.
  if (!valid(quest) || isGetReward(quest)) return;
  SaveData* save = SaveData::getInstance();
  // With badge false the badge keeps its present state; it is not cleared. Clearing is left to the
  // overload without arguments.
  if (badge) save->setIsAchieveQuest(true);
  quests()->setQuest(quest, true);
  quests()->setQuestUpdate(quest, true);
  // Runs after both flags are set, because a follow-up triggers a save call of its own, which then
  // already includes this quest. The call below covers quests without a follow-up.
  setAppearQuest(quest);
  save->SaveDataDoIfFlag();
  sendGoogleAnalytics(quest);
}

// Recomputes the badge from the rewards still pending, so it can also switch it off. addSaveData
// does not touch the badge, so this is the call that brings it up to date after a payment. It
// makes no save call itself.
void Quest::setIsAchieveQuest() {
  std::vector<EQuest> pending;
  buildLists(&pending, nullptr);
  SaveData::getInstance()->setIsAchieveQuest(!pending.empty());
}

// Pays a pending reward and returns true, or returns false and changes nothing when the quest is
// invalid, not yet achieved or already paid.
bool Quest::addSaveData(EQuest quest) {
  SaveDataQuest* q = quests();
  if (!valid(quest) || !q->getQuest(quest) || !q->getQuestUpdate(quest)) return false;
  SaveData* save = SaveData::getInstance();
  const QuestData& data = kQuests[quest].data;
  // The tutorial pays coins and bills together, which one table row cannot express, so its amounts
  // come from two functions and the reward in its row is not used for the payment.
  if (quest == EQuest_Tuto) {
    save->addCoin(getRewardTotoCoin());
    save->addMoney(getRewardTotoBill());
  } else {
    switch (data.rewardKind) {
      case QuestData::kRewardCoin:
        save->addCoin(data.rewardNum);
        break;
      case QuestData::kRewardBill:
        save->addMoney(data.rewardNum);
        break;
      case QuestData::kRewardEgg:
        save->addEggNum(static_cast<EItemTamago>(data.rewardItem), data.rewardNum);
        break;
      case QuestData::kRewardBomb:
        // The first bombs release the bomb quest; mark it new in the same save as the payment.
        if (!isRelease(EQuest_Bomb)) q->setQuestAppear(EQuest_Bomb, true);
        // The bombs are added only after the release test above. isRelease counts held bombs, so
        // adding them first would make the bomb quest look released already and it would not be
        // marked as new.
        save->addKaramukiNum(data.rewardNum);
        break;
    }
  }
  // Clearing this flag closes the payment: isGetReward now answers true and a second call returns
  // false. It happens before the save call so that the reward and the cleared flag go into the
  // same save.
  q->setQuestUpdate(quest, false);
  save->SaveDataDoIfFlag();
  return true;
}

// Pending rewards come first, then the open quests, each part in quest order. With quests 0 and 5
// pending and 1 and 3 open the result is 0, 5, 1, 3.
std::vector<EQuest> Quest::getQuestList() {
  std::vector<EQuest> pending;
  std::vector<EQuest> open;
  buildLists(&pending, &open);
  pending.insert(pending.end(), open.begin(), open.end());
  return pending;
}

// Holds the paid quests that getQuestList leaves out. The all-quests flag lifts the release and
// hiding tests here as it does there, so the two lists stay in step.
std::vector<EQuest> Quest::getClearQuestList() {
  const bool all = debugFlag(EDebugSaveData_AllQuest);
  std::vector<EQuest> list;
  for (int i = 0; i < EQuest_Max; ++i) {
    const auto quest = static_cast<EQuest>(i);
    if (!isGetReward(quest)) continue;
    if (all || (isRelease(quest) && !isHidden(quest))) list.push_back(quest);
  }
  return list;
}

void Quest::sendGoogleAnalytics(EQuest quest) {
  const char* label = getAnalyticsLabel(quest);
  // The check skips quests that have no label, such as EQuest_BGM, and invalid ones.
  if (label) GoogleAnalytics::trackButtonEvent(label);
}
