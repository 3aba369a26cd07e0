#pragma once

#include <map>
#include <vector>

#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/extras/ExtrasFrame.h"

namespace engine {
class Event;
class Scene;
class Touch;
namespace ui {
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace engine
class QuestDialog;
class QuestLayer;
class QuestTutorial;

// The quest list: the open quests (pending rewards first) or the cleared ones, one row each. A tap on a
// row opens the quest popup, where a pending reward is taken; the list is then rebuilt behind a short
// black flash. The first visit runs the quest tutorial.
class QuestScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/other/quest/main/brindo2_quest_1.json";
  static constexpr const char* kList = "ScrollView_quest";
  static constexpr const char* kOpenTab = "quest_select_00";
  static constexpr const char* kClearedTab = "quest_select_01";
  // The height of the list's window.
  static constexpr float kListHeight = 767;

  // Reports the page view; start goes to the menu bar and shows the overlay button at once.
  static engine::Scene* createScene(bool start);
  // The same behind a white layer that fades out over 0.25 s.
  static engine::Scene* createFadeScene(bool start);
  // Null when the layout or the menu bar cannot be loaded.
  static QuestScene* create(bool start);
  ~QuestScene() override;
  using BaseLayer::init;
  bool initWithStart(bool start);

  // Shows the rows of quests, the first at the top; rows are made once and kept for the screen's life.
  void setQuestList(const std::vector<EQuest>& quests);
  // The black flash after a reward: row takes its reward-taken board and the open list is rebuilt.
  void resetQuestList(QuestLayer* row);
  // Clears the achieved-quest flag and the bar's extras badge once no reward of the open list is
  // pending (the badge stays while a new comic waits).
  void updateQuestFlag();
  // "報酬を受け取った！", then the row's pending mark goes and the list is rebuilt.
  void showGetRewardDialog();
  bool onTouchQuestBegan(engine::Touch* touch, engine::Event* event);
  void onTouchQuestEnded(engine::Touch* touch, engine::Event* event);
  void update(float dt) override;

  bool isClearedListShown() const;
  // The row of quest when it has been made.
  QuestLayer* getRow(EQuest quest) const;
  const std::vector<EQuest>& getShownQuests() const { return mShown; }
  engine::Node* getFiller() const { return mFiller; }
  engine::ui::ScrollView* getList() const { return mList; }
  QuestDialog* getQuestDialog() const { return mQuestDialog; }
  QuestTutorial* getTutorial() const { return mTutorial; }
  ExtrasFrame& getFrame() { return mFrame; }

 protected:
  QuestScene() = default;

 private:
  QuestLayer* rowFor(EQuest quest);
  void showTab(bool cleared);
  // Whether point (in world space) lies inside the list's window.
  bool insideList(const engine::Vec2& point) const;
  void onPopupAnswer(int button);

  ExtrasFrame mFrame;
  engine::ui::Widget* mBack = nullptr;
  engine::ui::ScrollView* mList = nullptr;
  engine::Node* mFiller = nullptr;
  std::map<EQuest, QuestLayer*> mRows;
  std::vector<EQuest> mShown;
  QuestDialog* mQuestDialog = nullptr;
  engine::ui::Widget* mOpenTab = nullptr;
  engine::ui::Widget* mClearedTab = nullptr;
  QuestTutorial* mTutorial = nullptr;
};
