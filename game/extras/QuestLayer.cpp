/*
 * Draws one row of the quest list from the quest's data and its saved flags. init loads the
 * layout, fills in the title and reward, and picks one of three boards: open, achieved with its
 * update flag still set, or taken. The remaining methods let the owner of the row change it
 * afterwards; the two that hide marks also clear the matching saved flag, so a row built later
 * starts without that mark.
 */
#include "game/extras/QuestLayer.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/extras/ExtrasFrame.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kBoardNames[] = {"quest_board_00", "quest_board_01", "quest_board_02"};
constexpr int kOpenBoard = 0;
constexpr int kPendingBoard = 1;
constexpr int kTakenBoard = 2;
constexpr const char* kNewQuest = "quest_newquest_00";
constexpr const char* kUpdateMark = "new";
constexpr const char* kCleared = "quest_cleared_00";
constexpr const char* kTitle = "quest_title";
constexpr const char* kCoin = "list_coin_00";
constexpr const char* kBill = "list_bill_00";
constexpr const char* kAmount = "reward_coin_bill";
constexpr const char* kCoinSecond = "list_coin_00_2";
constexpr const char* kBillSecond = "list_bill_00_2";
constexpr const char* kAmountSecond = "reward_coin_bill_2";
constexpr const char* kItem = "reward_item";

SaveDataQuest* quests() {
  return SaveData::getInstance()->getQuest();
}

void setShown(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

void setText(Node* node, const std::string& text) {
  // The cast gives null for a missing node as well as for one that is not a text, so both are
  // ignored.
  if (auto* label = dynamic_cast<ui::Text*>(node)) label->setString(text);
}
}  // namespace

QuestLayer* QuestLayer::create(EQuest quest) {
  return createInit(new QuestLayer(), quest);
}

bool QuestLayer::init(EQuest quest) {
  // The quest number is used to look up data and flags, so it is checked before either is read.
  if (quest < 0 || quest >= EQuest_Max || !Layer::init()) return false;
  mQuest = quest;
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) return false;
  mLayout->setTouchEnabled(false);
  addChild(mLayout);
  setContentSize(mLayout->getContentSize());

  setText(mLayout->getChildByName(kTitle), Quest::getQuestData(quest).title);
  showReward();
  // The board names are read by index, so kBoards must not exceed the number of names in the
  // table.
  for (int n = 0; n < kBoards; ++n) mBoards[n] = mLayout->getChildByName(kBoardNames[n]);
  mNewQuest = mLayout->getChildByName(kNewQuest);
  mUpdate = mLayout->getChildByName(kUpdateMark);

  const bool achieved = isClear();
  const bool pending = isUpdate();
  setShown(mUpdate, pending);
  // The bounce starts even while the mark is hidden; only visibility depends on the flag.
  if (mUpdate) ExtrasFrame::bounceForever(mUpdate);
  setShown(mNewQuest, quests()->getQuestAppear(quest));
  setShown(mLayout->getChildByName(kCleared), achieved);
  if (!achieved) {
    showBoard(kOpenBoard);
  } else {
    showBoard(pending ? kPendingBoard : kTakenBoard);
    // An achieved quest shows no new mark even if its appear flag is still set. Only the view
    // changes here; the flag stays until hideNewMark.
    setShown(mNewQuest, false);
  }
  return true;
}

void QuestLayer::showReward() {
  const QuestData row = Quest::getQuestData(mQuest);
  Node* coin = mLayout->getChildByName(kCoin);
  Node* bill = mLayout->getChildByName(kBill);
  Node* amount = mLayout->getChildByName(kAmount);
  Node* item = mLayout->getChildByName(kItem);
  Node* coinSecond = mLayout->getChildByName(kCoinSecond);
  Node* billSecond = mLayout->getChildByName(kBillSecond);
  Node* amountSecond = mLayout->getChildByName(kAmountSecond);
  // This quest pays two rewards, so its amounts come from their own getters and not from the data
  // row, and the second line of the layout stays visible.
  if (mQuest == EQuest_Tuto) {
    // Both currencies: the bills on the first line, the coins on the second.
    setShown(coin, false);
    setShown(billSecond, false);
    setShown(item, false);
    setText(amount, std::to_string(Quest::getRewardTotoBill()));
    setText(amountSecond, std::to_string(Quest::getRewardTotoCoin()));
    return;
  }
  setShown(coinSecond, false);
  setShown(billSecond, false);
  setShown(amountSecond, false);
  const bool coins = row.rewardKind == QuestData::kRewardCoin;
  const bool bills = row.rewardKind == QuestData::kRewardBill;
  setShown(coin, coins);
  setShown(bill, bills);
  setShown(amount, coins || bills);
  // Whatever is neither coins nor bills is shown as an item. A coin reward of 300 reads "300"
  // beside the coin; an item reward of 3 reads as the item's name followed by " x 3".
  setShown(item, !coins && !bills);
  if (coins || bills)
    setText(amount, std::to_string(row.rewardNum));
  else
    setText(item, Quest::getRewardItemName(mQuest) + " x " + std::to_string(row.rewardNum));
}

void QuestLayer::showBoard(int n) {
  // Turning on one board turns the others off, so at most one is visible.
  for (int i = 0; i < kBoards; ++i) setShown(mBoards[i], i == n);
}

bool QuestLayer::isClear() const {
  return quests()->getQuest(mQuest);
}

bool QuestLayer::isUpdate() const {
  return quests()->getQuestUpdate(mQuest);
}

void QuestLayer::setGetBg() {
  // Changes the picture only; the saved flags are left to the other methods.
  showBoard(kTakenBoard);
}

void QuestLayer::hideNewMark() {
  setShown(mNewQuest, false);
  quests()->setQuestAppear(mQuest, false);
}

void QuestLayer::hideUpdateMark() {
  setShown(mUpdate, false);
  // init picks the board by this flag, so once it is cleared a row built later for an achieved
  // quest gets the taken board. The board on screen stays as it is until setGetBg.
  quests()->setQuestUpdate(mQuest, false);
  SaveData::getInstance()->SaveDataDoIfFlag();
}
