#pragma once

#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"

namespace engine {
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// One row of the quest list: the quest's title, its reward and its marks, on one of three boards (open,
// reward pending, reward taken). Its size is its layout's.
class QuestLayer : public engine::Layer {
 public:
  static constexpr const char* kLayout = "Scene/other/quest/button/brindo2_quest_1.json";

  // Null when the layout cannot be loaded or the quest is outside the table.
  static QuestLayer* create(EQuest quest);
  using engine::Layer::init;
  bool init(EQuest quest);

  EQuest getQuestKind() const { return mQuest; }
  // Read live from the save data: the quest is achieved; its reward is pending.
  bool isClear() const;
  bool isUpdate() const;
  // Only the reward-taken board shows.
  void setGetBg();
  // Hides the new-quest mark and clears the quest's appear flag (written by the next save).
  void hideNewMark();
  // Hides the reward-pending mark, clears the pending flag and saves it, so a taken reward stays taken.
  void hideUpdateMark();

  engine::Node* getBoard(int n) const { return n >= 0 && n < kBoards ? mBoards[n] : nullptr; }
  engine::Node* getNewQuestMark() const { return mNewQuest; }
  engine::Node* getUpdateMark() const { return mUpdate; }
  engine::ui::Widget* getLayout() const { return mLayout; }

 protected:
  QuestLayer() = default;

 private:
  static constexpr int kBoards = 3;
  void showReward();
  void showBoard(int n);

  EQuest mQuest = EQuest_Max;
  engine::Node* mBoards[kBoards] = {};
  engine::Node* mNewQuest = nullptr;
  engine::Node* mUpdate = nullptr;
  engine::ui::Widget* mLayout = nullptr;
};
